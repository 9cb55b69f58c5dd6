/*
 * Tests the semantic-name edit sheet that a DocumentWindow opens with its SemanticNameEdit
 * command. SheetHost overrides only the sheet factory, so the command builds a real NameEditSheet.
 * SetUp writes rows 843 and 844 to a temporary table and opens it as InfoDB's database. Tests type
 * into the sheet with key events and press its buttons. They then read the name back from the
 * table through a separate connection and from every list row in each window, so a save must reach
 * both places and a cancel or failure neither.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/FakeDocumentHost.h"
#include "common/ScriptedDialogs.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "panels/NameEditSheet.h"
#include "shared/Preferences.h"
#include "shared/TextArea.h"

namespace {

// The application's host as far as the sheet is concerned.
class SheetHost : public FakeDocumentHost {
 public:
  QDialog* NewNameEditSheet(DocumentWindow& window, const QString& cid,
                            const QString& name) override {
    // Building the real sheet here is what lets OpenSheet's cast of EditWin succeed.
    return new NameEditSheet(window, cid, name);
  }
};

// All rows share sup, sizes, cmap and glyphs, so rows differ only by cid and name, and ListNames
// can check that the glyphs column stays a-hira.
GlyphRow Row(const QString& cid, const QString& name) {
  GlyphRow row;
  row.cid = cid;
  row.sup = QStringLiteral("0");
  row.w = QStringLiteral("full");
  row.h = QStringLiteral("full");
  row.cmap = QStringLiteral("3042");
  row.name = name;
  row.glyphs = QStringLiteral("a-hira");
  return row;
}

// Press and release are both sent straight to the widget with sendEvent, so the target need not
// hold focus.
void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

void Type(QWidget* widget, const QString& text) {
  // Each character goes out as a key event with key code 0 and the character as its text, so only
  // the text is typed.
  for (const QChar c : text) Press(widget, 0, Qt::NoModifier, QString(c));
}

class NameEditSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::ResetForTesting();
    ASSERT_TRUE(folder_.isValid());
    path_ = folder_.filePath(QStringLiteral("AJ1.sqlite"));
    Sqlite::Connection db;
    ASSERT_TRUE(db.Open(path_, Sqlite::OpenMode::Create));
    ASSERT_TRUE(db.Exec(WholeTable::CreateTableStatement()));
    // vrt2org is fixed as empty in the SQL, while the other seven columns are bound in column
    // order from the row.
    for (const GlyphRow& row :
         {Row("843", "Kana.Hiragana.a"), Row("844", "Kana.Hiragana.i")}) {
      Sqlite::Statement insert(
          db,
          QStringLiteral("INSERT INTO AJ1 (cid, sup, w, h, cmap, name, glyphs, vrt2org) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '')"));
      int index = 1;
      for (const QString& value :
           {row.cid, row.sup, row.w, row.h, row.cmap, row.name, row.glyphs}) {
        insert.BindText(index++, value);
      }
      // On failure the statement's error text is printed with the assertion.
      ASSERT_TRUE(insert.Run()) << insert.Error().toStdString();
    }
    // Closed before InfoDB opens the same file read-write.
    db.Close();
    ASSERT_TRUE(InfoDB::DB().Open(path_, Sqlite::OpenMode::ReadWrite));
  }

  void TearDown() override {
    InfoDB::ResetForTesting();
    Preferences::ResetForTesting();
  }

  // A window listing rows (in that order) with the first row of selectCid selected.
  DocumentWindow* WindowWith(const QList<GlyphRow>& rows, const QString& selectCid = {}) {
    DocumentWindow* window = host_.CreateNewWindow();
    ResultView view;
    // An empty selectCid leaves view.select unset, so the window opens with no row selected.
    if (!selectCid.isEmpty()) {
      view.select = [selectCid](const GlyphRow& row) { return row.cid == selectCid; };
    }
    window->ShowResult(rows, view);
    return window;
  }

  // Ctrl+E: the window's command, as the menu runs it.
  NameEditSheet* OpenSheet(DocumentWindow* window) {
    const std::optional<bool> handled =
        window->MenuHandlerTable().Invoke(QStringLiteral("SemanticNameEdit"), 0);
    // EXPECT rather than ASSERT, so each caller checks the returned sheet for null itself.
    EXPECT_EQ(handled, std::optional<bool>(true));
    return qobject_cast<NameEditSheet*>(window->EditWin());
  }

  static TextArea* Text(NameEditSheet* sheet) {
    return sheet->findChild<TextArea*>(QStringLiteral("TextArea1"));
  }
  static QPushButton* Button(NameEditSheet* sheet, const char* name) {
    return sheet->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static QPushButton* Save(NameEditSheet* sheet) { return Button(sheet, "PushButton1"); }

  // The semantic name of cid in the table, read through a connection of its own.
  QString TableName(const QString& cid) const {
    Sqlite::Connection db;
    // Failures come back as marker strings, so a missing file or row shows up in the compared
    // value.
    if (!db.Open(path_, Sqlite::OpenMode::ReadOnly)) return QStringLiteral("<no db>");
    Sqlite::Statement query(db, QStringLiteral("SELECT name FROM AJ1 WHERE cid = ?1"));
    query.BindText(1, cid);
    if (query.Step() != Sqlite::StepResult::Row) return QStringLiteral("<no row>");
    return query.ColumnText(0);
  }

  // "cid|name" of every list row, cells and typed rows checked to agree.
  static QStringList ListNames(DocumentWindow* window) {
    const GlyphList* list = window->glyphList();
    QStringList names;
    for (int row = 0; row < list->RowCount(); ++row) {
      const QString cell = list->CellTextAt(row, GlyphList::SemanticName);
      // The row's stored name and its displayed cell must agree, catching an update that touches
      // only one of them.
      EXPECT_EQ(list->RowAt(row).name, cell);
      EXPECT_EQ(list->CellTextAt(row, GlyphList::GlyphsName), QStringLiteral("a-hira"));
      names << list->CellTextAt(row, GlyphList::CID) + u'|' + cell;
    }
    return names;
  }

  QTemporaryDir folder_;
  QString path_;
  ScriptedDialogs dialogs_;
  SheetHost host_;
};

TEST_F(NameEditSheetTest, OpensOverTheSelectedRowWithSaveDisabled) {
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")});
  // With nothing selected the command is disabled, and invoking it returns false without creating
  // a sheet.
  window->EnableMenuItems();
  EXPECT_FALSE(host_.MenuItem(QStringLiteral("SemanticNameEdit"))->isEnabled());
  EXPECT_EQ(window->MenuHandlerTable().Invoke(QStringLiteral("SemanticNameEdit"), 0),
            std::optional<bool>(false));
  EXPECT_EQ(window->EditWin(), nullptr);

  // Selecting row 0 is enough to enable the command.
  window->glyphList()->SetSelectedRowIndex(0);
  window->EnableMenuItems();
  EXPECT_TRUE(host_.MenuItem(QStringLiteral("SemanticNameEdit"))->isEnabled());
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(sheet->parentWidget(), window);
  EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
  EXPECT_EQ(sheet->size(), QSize(650, 172));
  // Equal minimum and maximum sizes make the sheet fixed-size.
  EXPECT_EQ(sheet->minimumSize(), sheet->maximumSize());
  EXPECT_EQ(sheet->windowTitle(), QString());
  EXPECT_EQ(sheet->w(), window);
  EXPECT_EQ(sheet->CID(), QStringLiteral("843"));
  EXPECT_EQ(sheet->NameORG(), QStringLiteral("Kana.Hiragana.a"));

  TextArea* text = Text(sheet);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->SolvedText(), QStringLiteral("Kana.Hiragana.a"));
  EXPECT_EQ(text->font().pixelSize(), 27);
  EXPECT_FALSE(text->LineWraps());
  EXPECT_EQ(Save(sheet)->text(), QStringLiteral("Save"));
  // Save starts off because the text still equals the name the sheet opened with.
  EXPECT_FALSE(Save(sheet)->isEnabled());
  EXPECT_FALSE(Save(sheet)->isDefault());
  EXPECT_EQ(Button(sheet, "PushButton2")->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(Button(sheet, "PushButton3")->text(), QStringLiteral("Remove Unusable"));
  EXPECT_TRUE(Button(sheet, "PushButton3")->isEnabled());
}

TEST_F(NameEditSheetTest, SaveFollowsTheTextAndEscapeCancels) {
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);
  TextArea* text = Text(sheet);

  // Save is on only while the text differs from the opening name; a case-only difference counts.
  Type(text, "a");  // "Kana.Hiragana.aa"
  EXPECT_TRUE(Save(sheet)->isEnabled());
  Press(text, Qt::Key_Backspace);  // the name of the opening again
  EXPECT_FALSE(Save(sheet)->isEnabled());
  Press(text, Qt::Key_Backspace);
  Type(text, "A");  // only the letter case differs
  EXPECT_TRUE(Save(sheet)->isEnabled());
  // The line break goes into the text, and Save turns off even though the text still differs from
  // the opening name.
  Press(text, Qt::Key_Return);  // a line break, not Save
  EXPECT_EQ(text->SolvedText(), QStringLiteral("Kana.Hiragana.A\n"));
  EXPECT_FALSE(Save(sheet)->isEnabled());
  EXPECT_TRUE(sheet->isVisible());

  // Escape cancels: the window's EditWin is cleared at once, and neither the table nor the list
  // changes.
  Press(text, Qt::Key_Escape);
  EXPECT_EQ(window->EditWin(), nullptr);
  EXPECT_EQ(TableName("843"), QStringLiteral("Kana.Hiragana.a"));
  EXPECT_EQ(ListNames(window), QStringList{"843|Kana.Hiragana.a"});
}

TEST_F(NameEditSheetTest, RemoveUnusableIsOneStepThatUndoTakesBack) {
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);
  TextArea* text = Text(sheet);
  QPushButton* removeUnusable = Button(sheet, "PushButton3");

  // Replaces the whole name with one holding a space, a slash and a non-ASCII character, for which
  // Save stays off.
  text->selectAll();
  Type(text, "Kana Hira/gana.\u3042b");
  EXPECT_FALSE(Save(sheet)->isEnabled());
  removeUnusable->click();
  // One click removes the space, slash and non-ASCII character; the single Ctrl+Z that follows
  // restores them all, so the clean-up is one undo step.
  EXPECT_EQ(text->SolvedText(), QStringLiteral("KanaHiragana.b"));
  EXPECT_TRUE(Save(sheet)->isEnabled());
  Press(text, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->SolvedText(), QStringLiteral("Kana Hira/gana.\u3042b"));
  EXPECT_FALSE(Save(sheet)->isEnabled());

  // Only characters go: what breaks the other rules stays, and so does Save's state.
  text->selectAll();
  Type(text, "1a. .b_");
  removeUnusable->click();
  // From 1a. .b_ only the space goes, and Save stays off for the result.
  EXPECT_EQ(text->SolvedText(), QStringLiteral("1a..b_"));
  EXPECT_FALSE(Save(sheet)->isEnabled());
}

// A click on the button leaves the keyboard in the text, so the next Ctrl+Z
// takes the clean-up back.
TEST_F(NameEditSheetTest, ClickingRemoveUnusableKeepsTheKeyboardInTheText) {
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);
  QApplication::setActiveWindow(sheet);
  TextArea* text = Text(sheet);
  text->selectAll();
  Type(text, "Kana Hira/gana");

  // A real press and release on the button, which could move focus to it; the assertion below
  // checks it did not.
  QTest::mouseClick(Button(sheet, "PushButton3"), Qt::LeftButton);
  EXPECT_EQ(text->SolvedText(), QStringLiteral("KanaHiragana"));
  ASSERT_EQ(sheet->focusWidget(), text);
  // Ctrl+Z goes to whatever holds focus, so it undoes the clean-up only if focus is back in the
  // text.
  Press(sheet->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->SolvedText(), QStringLiteral("Kana Hira/gana"));
}

// While a sheet is open on a window, its Edit command is off and does not
// stack a second sheet; closing the sheet turns the command back on.
TEST_F(NameEditSheetTest, OneSheetAtATimeOnAWindow) {
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  QAction* edit = host_.MenuItem(QStringLiteral("SemanticNameEdit"));
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);

  window->EnableMenuItems();
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_EQ(window->MenuHandlerTable().Invoke(QStringLiteral("SemanticNameEdit"), 0),
            std::optional<bool>(false));
  EXPECT_EQ(window->EditWin(), sheet);
  // Invoking again neither replaces the open sheet nor adds a second child.
  EXPECT_EQ(window->findChildren<NameEditSheet*>().size(), 1);

  Press(Text(sheet), Qt::Key_Escape);
  // The sheet is deleted later, so deferred deletes are flushed before the command's state is
  // checked again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->EditWin(), nullptr);
  window->EnableMenuItems();
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_NE(OpenSheet(window), nullptr);
}

// Closing the window closes its sheet at once, as Cancel does, rather than
// leaving it to go whenever the window's object goes: nothing is saved.
TEST_F(NameEditSheetTest, ClosingTheWindowCancelsItsSheet) {
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  DocumentWindow* other = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  QPointer<NameEditSheet> sheet = OpenSheet(window);
  ASSERT_FALSE(sheet.isNull());
  Type(Text(sheet), "a");
  ASSERT_TRUE(Save(sheet)->isEnabled());
  QList<int> results;
  // finished must fire once, with Rejected, the same result as Cancel.
  QObject::connect(sheet, &QDialog::finished, [&](int result) { results << result; });

  // close returns true: a sheet holding unsaved text does not stop the window from closing.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(results, QList<int>{QDialog::Rejected});
  EXPECT_EQ(window->EditWin(), nullptr);
  EXPECT_TRUE(sheet->isHidden());
  // The hidden sheet goes with the deferred deletes, which the QPointer shows as null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_EQ(TableName("843"), QStringLiteral("Kana.Hiragana.a"));
  EXPECT_EQ(ListNames(other), QStringList{"843|Kana.Hiragana.a"});
}

// Every open window that lists the CID shows the new name in each of its
// rows of that CID; other rows, other columns and the labels stay.
TEST_F(NameEditSheetTest, SaveWritesTheTableAndEveryListRowOfTheCID) {
  // The first window lists 843 twice, so both copies must change; the second lists 843 with
  // nothing selected; the third lists only 844 and must stay as it is.
  DocumentWindow* first =
      WindowWith({Row("843", "Kana.Hiragana.a"), Row("844", "Kana.Hiragana.i"),
                  Row("843", "Kana.Hiragana.a")},
                 "843");
  DocumentWindow* second = WindowWith({Row("843", "Kana.Hiragana.a")});
  DocumentWindow* third = WindowWith({Row("844", "Kana.Hiragana.i")});
  const QString label = first->nameLabel()->text();

  NameEditSheet* sheet = OpenSheet(first);
  ASSERT_NE(sheet, nullptr);
  Type(Text(sheet), "a");
  // A successful save closes the sheet with no alert and no message.
  Save(sheet)->click();

  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  EXPECT_EQ(first->EditWin(), nullptr);
  EXPECT_EQ(TableName("843"), QStringLiteral("Kana.Hiragana.aa"));
  EXPECT_EQ(TableName("844"), QStringLiteral("Kana.Hiragana.i"));
  EXPECT_EQ(ListNames(first), (QStringList{"843|Kana.Hiragana.aa", "844|Kana.Hiragana.i",
                                           "843|Kana.Hiragana.aa"}));
  EXPECT_EQ(ListNames(second), QStringList{"843|Kana.Hiragana.aa"});
  EXPECT_EQ(ListNames(third), QStringList{"844|Kana.Hiragana.i"});
  EXPECT_EQ(first->nameLabel()->text(), label);
}

TEST_F(NameEditSheetTest, ANameOfAnotherCIDKeepsTheSheetOpen) {
  DocumentWindow* window =
      WindowWith({Row("843", "Kana.Hiragana.a"), Row("844", "Kana.Hiragana.i")}, "843");
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);
  Text(sheet)->selectAll();
  // The typed name is CID 844's name in the table, so Save is refused with an alert, parented to
  // the sheet, that names that CID; the sheet, its text and Save's state stay for another try.
  Type(Text(sheet), "Kana.Hiragana.i");
  Save(sheet)->click();

  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"OK|The name is used by other CID.|CID+844"});
  EXPECT_EQ(dialogs_.alerts.value(0).parent, sheet);
  EXPECT_EQ(window->EditWin(), sheet);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(Text(sheet)->SolvedText(), QStringLiteral("Kana.Hiragana.i"));
  EXPECT_TRUE(Save(sheet)->isEnabled());
  EXPECT_EQ(TableName("843"), QStringLiteral("Kana.Hiragana.a"));
  EXPECT_EQ(ListNames(window),
            (QStringList{"843|Kana.Hiragana.a", "844|Kana.Hiragana.i"}));
}

TEST_F(NameEditSheetTest, ADatabaseErrorClosesTheSheetAndChangesNothing) {
  // A trigger aborts every update on AJ1 with its own text, which must reach the message after "DB
  // Error: ".
  ASSERT_TRUE(InfoDB::DB().Exec(QStringLiteral(
      "CREATE TRIGGER keep BEFORE UPDATE ON AJ1 BEGIN SELECT RAISE(ABORT, 'names are "
      "frozen'); END")));
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);
  Type(Text(sheet), "a");
  Save(sheet)->click();

  // A database failure is reported through the plain message dialog rather than an alert, and the
  // sheet closes anyway.
  EXPECT_EQ(dialogs_.messages, QStringList{"DB Error: names are frozen"});
  EXPECT_EQ(window->EditWin(), nullptr);
  EXPECT_EQ(TableName("843"), QStringLiteral("Kana.Hiragana.a"));
  EXPECT_EQ(ListNames(window), QStringList{"843|Kana.Hiragana.a"});
}

// The list is older than the table, which already holds the typed name for
// this CID: that is no other glyph's name.
TEST_F(NameEditSheetTest, AListOlderThanTheTableIsBroughtUpToDate) {
  DocumentWindow* window = WindowWith({Row("843", "Kana.Hiragana.a")}, "843");
  // The table is renamed behind the window, so the list still shows the old name while the table
  // already holds the one about to be typed.
  Sqlite::Statement rename(
      InfoDB::DB(),
      QStringLiteral("UPDATE AJ1 SET name = 'Kana.Hiragana.aa' WHERE cid = '843'"));
  ASSERT_TRUE(rename.Run());
  NameEditSheet* sheet = OpenSheet(window);
  ASSERT_NE(sheet, nullptr);
  Type(Text(sheet), "a");
  Save(sheet)->click();

  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_EQ(window->EditWin(), nullptr);
  // Saving with no alert brings the list up to the table's name.
  EXPECT_EQ(ListNames(window), QStringList{"843|Kana.Hiragana.aa"});
}

}  // namespace
