/*
 * Exercises each search of a document window on the shipped databases and on the CID list files
 * copied from the build resources. The searches cover the supplement and CID list popups, the code
 * point, character, GSUB feature and name fields, the semantic-name diff and the font-size
 * shortcuts. Expected lists are often read straight from the working copy through TableCIDs, so
 * order and content are checked against the table rather than fixed lists. Press sets a field's
 * text and emits pressed. Failing queries are produced by renaming the AJ1 table, and the recorded
 * dialogs show which alerts each search raised.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include "app/AppTestEnvironment.h"
#include "app/MainMenuBar.h"
#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/IVS.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/UnicodeName.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "platform/WindowStack.h"
#include "shared/SearchField.h"

namespace {

// The searches of a document window on the shipped databases and CID lists.
class SearchWindowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ProvideResources(AllDatabases() + QStringList{"tx", "spot"});
    // The list files are copied into the test's resource folder, so a test can delete one without
    // touching the build folder.
    const QString lists = TestFolders::BuildResources() + "/cid-range";
    QDir().mkpath(Resource("cid-range"));
    for (const QString& file : QDir(lists).entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::copy(lists + "/" + file, Resource("cid-range/" + file)));
    }
    StartOnShippedData();
    if (HasFatalFailure()) return;
    window_ = app_->createNewWindow();
  }

  void TearDown() override {
    for (DocumentWindow* w : app_->GetAllWindow1()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppTest::TearDown();
  }

  GlyphList* List() const { return window_->glyphList(); }
  QString Title() const { return window_->windowTitle(); }
  QString Count() const { return window_->countLabel()->text(); }
  // The list holds focus after a search that lists rows, read through the window's focus widget.
  bool ListHasFocus() const { return window_->focusWidget() == List(); }

  QStringList CIDs() const {
    QStringList cids;
    for (int r = 0; r < List()->RowCount(); ++r) cids << List()->RowAt(r).cid;
    return cids;
  }
  QString SelectedCID() const {
    const int row = List()->SelectedRowIndex();
    return row < 0 ? QString() : List()->RowAt(row).cid;
  }

  static void Press(SearchField* field, const QString& text) {
    field->setText(text);
    emit field->pressed();
  }

  // The cids a statement on the working copy answers, in its order.
  static QStringList TableCIDs(const QString& sql, const QString& value = {}) {
    Sqlite::Statement statement(InfoDB::DB(), sql);
    // A null value binds nothing, for statements without a parameter; an empty but non-null value
    // would still be bound.
    if (!value.isNull()) statement.BindText(1, value);
    QStringList cids;
    while (statement.Step() == Sqlite::StepResult::Row) cids << statement.ColumnText(0);
    return cids;
  }
  // Counts every row of AJ1; the shipped table gives 23060, as the tests expect.
  static int TableSize() { return TableCIDs("SELECT cid FROM AJ1").size(); }

  DocumentWindow* window_ = nullptr;
};

TEST_F(SearchWindowTest, SupplementsListTheirRowsInTableOrder) {
  // Each popup row with the WHERE clause that selects the same supplement; row 9 lists every row.
  const struct {
    int row;
    const char* title;
    const char* where;
  } cases[] = {{0, "Supplement 0", " WHERE sup = '0'"},
               {3, "Supplement 3", " WHERE sup = '3'"},
               {7, "Supplement 7", " WHERE sup = '7'"},
               {9, "All", ""}};
  for (const auto& c : cases) {
    window_->supplementPopup()->setCurrentIndex(c.row);
    // Reading a column besides cid scans the table: its rows in table order.
    const QStringList expected =
        TableCIDs(QString("SELECT cid, name FROM AJ1") + c.where);
    EXPECT_EQ(Title(), QString::fromLatin1(c.title));
    EXPECT_EQ(CIDs(), expected) << c.title;  // unsorted: table order
    EXPECT_EQ(Count(), QString::number(expected.size())) << c.title;
    // A supplement lists rows without selecting any and clears the CID list popup.
    EXPECT_EQ(SelectedCID(), QString()) << c.title;
    EXPECT_EQ(window_->supplementPopup()->currentIndex(), c.row);
    EXPECT_EQ(window_->cidListPopup()->currentIndex(), -1);
  }
  EXPECT_EQ(Count(), QStringLiteral("23060"));
}

TEST_F(SearchWindowTest, KanjiListsTheFileInFileOrderAndThePopupsTakeTurns) {
  window_->supplementPopup()->setCurrentIndex(2);
  window_->cidListPopup()->setCurrentIndex(0);
  EXPECT_EQ(Title(), QStringLiteral("Kanji"));
  QFile file(Resource("cid-range/Kanji.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file's lines, trimmed of the final newline, give the CIDs in file order, unsorted.
  const QStringList lines = QString::fromLatin1(file.readAll()).trimmed().split('\n');
  EXPECT_EQ(CIDs(), lines);
  EXPECT_EQ(Count(), QStringLiteral("14664"));
  EXPECT_EQ(SelectedCID(), QString());
  EXPECT_TRUE(ListHasFocus());
  EXPECT_EQ(window_->supplementPopup()->currentIndex(), -1);
  EXPECT_EQ(window_->cidListPopup()->currentIndex(), 0);

  // Choosing a supplement clears the CID list popup in turn, and a field search clears the
  // supplement popup as well.
  window_->supplementPopup()->setCurrentIndex(1);
  EXPECT_EQ(window_->cidListPopup()->currentIndex(), -1);
  EXPECT_EQ(Title(), QStringLiteral("Supplement 1"));
  Press(window_->cidField(), "1125");
  EXPECT_EQ(window_->supplementPopup()->currentIndex(), -1);
}

// The result shown stays until the user chooses a row from an open popup:
// the wheel over a closed popup, its arrow and paging keys and typed letters
// neither change its row nor start a search.
TEST_F(SearchWindowTest, AClosedPopupKeepsItsRowUntilARowIsChosen) {
  window_->PressedSearchFieldCID(QStringLiteral("1"));
  const QStringList shown = CIDs();
  ASSERT_FALSE(shown.isEmpty());
  const QString title = Title();
  for (QComboBox* popup : {window_->supplementPopup(), window_->cidListPopup()}) {
    SCOPED_TRACE(popup->objectName().toStdString());
    const QPoint middle = popup->rect().center();
    // One wheel notch each way and back; none may change the row.
    for (const int delta : {-120, 120, -120}) {
      QWheelEvent wheel(middle, popup->mapToGlobal(middle), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(popup, &wheel);
    }
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End,
                              Qt::Key_Home, Qt::Key_K, Qt::Key_S}) {
      QTest::keyClick(popup, key);
      popup->hidePopup();  // Up and Down open the list of rows
    }
    EXPECT_EQ(popup->currentIndex(), -1);
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(CIDs().join(" "), shown.join(" "));
  }

  // Down opens the list; Return there chooses its highlighted row.
  QComboBox* popup = window_->supplementPopup();
  QTest::keyClick(popup, Qt::Key_Down);
  ASSERT_TRUE(popup->view()->isVisible());
  // Highlighting row 1 in the open view and pressing Return chooses it, which runs the search.
  popup->view()->setCurrentIndex(popup->model()->index(1, 0));
  QTest::keyClick(popup->view(), Qt::Key_Return);
  EXPECT_FALSE(popup->view()->isVisible());
  EXPECT_EQ(popup->currentIndex(), 1);
  EXPECT_EQ(Title(), QStringLiteral("Supplement 1"));
}

// Ctrl+= enlarges the list like Ctrl++, whose "+" needs Shift on most
// keyboards; Ctrl+- makes it smaller.
TEST_F(SearchWindowTest, CtrlEqualsEnlargesTheListLikeCtrlPlus) {
  WindowStack::Instance().ShowInFront(window_);
  QCoreApplication::processEvents();
  ASSERT_EQ(List()->FontSize(), 11);
  // Equal without Shift enlarges like Plus: 11 goes to 12 and 13, Minus brings it to 12, Equal to
  // 13 again.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int size;
  } presses[] = {{Qt::Key_Equal, Qt::ControlModifier, 12},
                 {Qt::Key_Plus, Qt::ControlModifier, 13},
                 {Qt::Key_Minus, Qt::ControlModifier, 12},
                 {Qt::Key_Equal, Qt::ControlModifier, 13}};
  for (const auto& p : presses) {
    QTest::keyClick(window_, p.key, p.modifiers);
    EXPECT_EQ(List()->FontSize(), p.size) << p.key;
  }
}

TEST_F(SearchWindowTest, AListWithoutRowsStillTitlesTheWindow) {
  // Deleting Space.txt makes row 32 a list whose file is missing.
  ASSERT_TRUE(QFile::remove(Resource("cid-range/Space.txt")));
  const struct {
    int row;
    const char* title;
    const char* count;
  } cases[] = {
      {32, "Space", ""},       // file missing: nothing read, no count
      {21, "Zero-Width", ""},  // empty file
      {2, "-", ""},            // a separator reads no file
      {34, "Greek", "69"},
  };
  for (const auto& c : cases) {
    window_->cidListPopup()->setCurrentIndex(c.row);
    EXPECT_EQ(Title(), QString::fromLatin1(c.title));
    EXPECT_EQ(Count(), QString::fromLatin1(c.count)) << c.title;
    // An empty count reads as 0 rows through toInt.
    EXPECT_EQ(List()->RowCount(), QString::fromLatin1(c.count).toInt()) << c.title;
    // Each case starts again from no chosen row.
    window_->cidListPopup()->setCurrentIndex(-1);
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(SearchWindowTest, CodePointAndCharacterSearchesTitleCountAndSelect) {
  // Code points are hex in either case, and the escaped characters are accepted too; a U+ prefix,
  // a non-hex character or a value with no row titles the window but lists nothing. The character
  // field searches the first character of its text, surrogate pairs included, so a leading space
  // finds U+0020.
  const struct {
    SearchField* field;
    const char* input;
    const char* title;
    const char* selected;
  } cases[] = {
      {window_->codePointField(), "3042", "Code Point - U+3042", "843"},
      {window_->codePointField(), " \xEF\xBC\x93\xEF\xBC\x90\xEF\xBC\x94\xEF\xBC\x92 ",
       "Code Point - U+3042", "843"},
      {window_->codePointField(), "2000b", "Code Point - U+2000B", "13839"},
      {window_->codePointField(), "u+3042", "Code Point - U+U+3042", ""},
      {window_->codePointField(), "FFFFF", "Code Point - U+FFFFF", ""},
      {window_->codePointField(), "'", "Code Point - U+'", ""},
      {window_->characterField(), "\xE6\xBC\xA2\xE5\xAD\x97",
       "Character - [\xE6\xBC\xA2] U+6F22", "1533"},
      {window_->characterField(), "\xF0\xA0\x80\x8B",
       "Character - [\xF0\xA0\x80\x8B] U+2000B", "13839"},
      {window_->characterField(), " a", "Character - [ ] U+0020", "1"},
      {window_->characterField(), "'", "Character - ['] U+0027", "8"},
  };
  for (const auto& c : cases) {
    Press(c.field, QString::fromUtf8(c.input));
    EXPECT_EQ(Title(), QString::fromUtf8(c.title)) << c.input;
    EXPECT_EQ(SelectedCID(), QString::fromLatin1(c.selected)) << c.input;
    EXPECT_EQ(Count(), QString::number(List()->RowCount())) << c.input;
    // A row is selected exactly when rows are listed.
    EXPECT_EQ(List()->RowCount() == 0, QString(c.selected).isEmpty()) << c.input;
    if (List()->RowCount() > 0) EXPECT_TRUE(ListHasFocus()) << c.input;
  }
  for (SearchField* field : {window_->codePointField(), window_->characterField()}) {
    // An empty field resets the window to Unsearched with no count.
    Press(field, QString());
    EXPECT_EQ(Title(), QStringLiteral("Unsearched"));
    EXPECT_EQ(Count(), QString());
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(SearchWindowTest, GsubFeatureListsSortedWithoutSelection) {
  // The spaces around the tag are trimmed; the shipped data gives 213 CIDs for hkna, listed in
  // numeric order with none selected.
  Press(window_->gsubField(), " hkna ");
  EXPECT_EQ(Title(), QStringLiteral("GSUB Feature - hkna"));
  const QStringList cids = CIDs();
  EXPECT_EQ(cids.size(), 213);
  for (qsizetype i = 1; i < cids.size(); ++i)
    EXPECT_LT(cids[i - 1].toInt(), cids[i].toInt());
  EXPECT_EQ(Count(), QStringLiteral("213"));
  EXPECT_EQ(SelectedCID(), QString());
  EXPECT_TRUE(ListHasFocus());

  // An unknown tag lists nothing and leaves the window Unsearched, unlike an unknown code point,
  // which is still titled.
  Press(window_->gsubField(), "zzzz");
  EXPECT_EQ(Title(), QStringLiteral("Unsearched"));
  EXPECT_EQ(Count(), QString());
}

TEST_F(SearchWindowTest, NameSearchSelectsTheRowNamedByTheText) {
  Press(window_->nameField(), "Kana.Hiragana.a");
  EXPECT_EQ(Title(), QStringLiteral("Name - Kana.Hiragana.a"));
  EXPECT_EQ(SelectedCID(), QStringLiteral("843"));
  // The name search matches anywhere in the name, in table order, and selects the row whose name
  // equals the text.
  EXPECT_EQ(CIDs(), TableCIDs("SELECT cid FROM AJ1 WHERE name LIKE '%Kana.Hiragana.a%'"));
  EXPECT_EQ(Count(), QString::number(List()->RowCount()));
  EXPECT_TRUE(ListHasFocus());

  // "+Glyphs" widens the search to Glyphs names and selects by either name.
  ASSERT_TRUE(InfoDB::DB().Exec("UPDATE AJ1 SET glyphs = 'uni3042' WHERE cid = '843'"));
  Press(window_->nameField(), "uni3042");
  EXPECT_EQ(Title(), QStringLiteral("Unsearched"));
  window_->addGlyphsBox()->setChecked(true);
  // Upper case still finds and selects the row, so the Glyphs name is compared without regard to
  // case.
  Press(window_->nameField(), "UNI3042");
  EXPECT_EQ(Title(), QStringLiteral("Name - UNI3042"));
  EXPECT_EQ(CIDs(), QStringList({"843"}));
  EXPECT_EQ(SelectedCID(), QStringLiteral("843"));

  // Rows found, none named exactly: titled and counted, nothing selected.
  Press(window_->nameField(), "Hiragana.a");
  EXPECT_GT(List()->RowCount(), 1);
  EXPECT_EQ(SelectedCID(), QString());
  EXPECT_EQ(Title(), QStringLiteral("Name - Hiragana.a"));
}

// Text that would end a statement typed into every field matches literally or
// finds nothing: no alert, no quit, the table unchanged.
TEST_F(SearchWindowTest, QuotesInEveryFieldAreHarmless) {
  window_->addGlyphsBox()->setChecked(true);
  // Quote, statement-ending, always-true and comment inputs go to every field, with +Glyphs on so
  // the name search reaches the Glyphs column too.
  for (const char* input : {"'", "';DELETE FROM AJ1;--", "x' OR '1'='1", "%'--"}) {
    for (SearchField* field :
         {window_->cidField(), window_->codePointField(), window_->characterField(),
          window_->gsubField(), window_->nameField()}) {
      Press(field, QString::fromLatin1(input));
      EXPECT_FALSE(General::QuitRequested()) << input;
    }
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  // The unchanged row count shows no input altered the table.
  EXPECT_EQ(TableSize(), 23060);
}

TEST_F(SearchWindowTest, NameDiffListsDifferingRowsWhileAVersionIsRecorded) {
  MainMenuBar& bar = MainMenuBar::Instance();
  QAction* diff = bar.Item("SemanticNameDiff");
  ASSERT_NE(diff, nullptr);
  // The diff is enabled only while a Glyphs version is recorded in the preferences, and the
  // enabling pass must run again to see the change.
  bar.RunEnablingPass();
  EXPECT_FALSE(diff->isEnabled());
  Preferences::pGlyphsVerInfo = QStringLiteral("3.2 (3200)");
  bar.RunEnablingPass();
  EXPECT_TRUE(diff->isEnabled());

  // Every row but three gets glyphs equal to its name, so only those three differ and are listed,
  // in table order, with no title, count or selection.
  ASSERT_TRUE(InfoDB::DB().Exec(
      "UPDATE AJ1 SET glyphs = name WHERE cid NOT IN ('1125', '843', '12')"));
  window_->supplementPopup()->setCurrentIndex(1);
  diff->trigger();
  EXPECT_EQ(CIDs(), QStringList({"12", "843", "1125"}));  // table order
  EXPECT_EQ(Title(), QStringLiteral("Unsearched"));
  EXPECT_EQ(Count(), QString());
  EXPECT_EQ(SelectedCID(), QString());
  EXPECT_EQ(window_->supplementPopup()->currentIndex(), -1);

  // With no differing row the diff lists nothing.
  ASSERT_TRUE(InfoDB::DB().Exec("UPDATE AJ1 SET glyphs = name"));
  diff->trigger();
  EXPECT_EQ(List()->RowCount(), 0);
  EXPECT_EQ(Title(), QStringLiteral("Unsearched"));
}

// A lookup that fails inside a walk over many CIDs alerts once and ends the
// walk; a failing list query alerts too. No search ends the application.
TEST_F(SearchWindowTest, FailingQueriesAlertAndNoSearchEndsTheApplication) {
  // Renaming the table makes every AJ1 query fail while the connection stays open.
  ASSERT_TRUE(InfoDB::DB().Exec("ALTER TABLE AJ1 RENAME TO Moved"));
  Press(window_->gsubField(), "hkna");
  window_->cidListPopup()->setCurrentIndex(0);
  EXPECT_EQ(Title(), QStringLiteral("Kanji"));
  // The GSUB search and the Kanji list each raise one alert; the list is still titled Kanji, with
  // a count of 0.
  EXPECT_EQ(Count(), QStringLiteral("0"));
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList({"OK|Error|DB Error: no such table: AJ1",
                         "OK|Error|DB Error: no such table: AJ1"}));
  EXPECT_FALSE(General::QuitRequested());

  dialogs_.alerts.clear();
  // The supplement and the name search each raise one alert.
  window_->supplementPopup()->setCurrentIndex(3);
  Press(window_->nameField(), "Kana.Hiragana.a");
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList(2, "OK|Error|DB Error: no such table: AJ1"));
  EXPECT_FALSE(General::QuitRequested());

  // Restoring the table's name lets searches work again on the same connection.
  ASSERT_TRUE(InfoDB::DB().Exec("ALTER TABLE Moved RENAME TO AJ1"));
  Press(window_->nameField(), "Kana.Hiragana.a");
  EXPECT_EQ(SelectedCID(), QStringLiteral("843"));
}

}  // namespace
