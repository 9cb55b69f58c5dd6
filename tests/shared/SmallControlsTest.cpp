/*
 * Exercises the search field, the settings button and the small-size check box by sending them
 * synthetic Qt events, then reading back their text, menus, signals and grabbed pixels. The
 * search-field tests deliver drops through the Drop helper, or emit returnPressed and then walk
 * the action list that BuildRecentMenu returns. The settings-button fixture writes one-colour PDF
 * pictures into the resources folder before each test and removes them afterwards. It resets the
 * SettingPictures cache at both points, so each test reads the files afresh. Tests that switch the
 * resources folder or the user language restore both before their first assertion, so a failed
 * ASSERT cannot leave them changed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "common/TestFolders.h"
#include "shared/AppPaths.h"
#include "shared/ControlSize.h"
#include "shared/Localization.h"
#include "shared/SearchField.h"
#include "shared/SettingButton.h"
#include "shared/SettingPictures.h"

namespace {

// Sends a drop of the mime data onto the widget's centre.
bool Drop(QWidget* target, QMimeData* data) {
  // QDropEvent takes a floating-point position and QDragEnterEvent an integer one, so the centre
  // is kept as a QPointF and rounded only for the enter event.
  const QPointF at = QRectF(target->rect()).center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // A widget that refuses the enter event would never receive the drop from a real drag, so the
  // drop is not sent; a refusal at either step returns false.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

TEST(mySearchFieldTest, ADroppedTextReplacesTheTextAndTakesTheFocusWithoutSearching) {
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* field = new SearchField(&window);
  window.show();
  // hasFocus can only become true in the active window, so the test window is made active before
  // focus is moved and checked.
  QApplication::setActiveWindow(&window);
  // Focus starts on the other edit, so the hasFocus check below shows that the drop itself moved
  // focus to the field.
  other->setFocus();
  // An existing text shows that a drop replaces the whole text rather than inserting at the drop
  // point.
  field->setText("old text");
  int searches = 0;
  // Each pressed signal counts as one search; a drop must leave the count at zero.
  QObject::connect(field, &SearchField::pressed, [&] { ++searches; });

  QMimeData text;
  text.setText("1125");
  EXPECT_TRUE(Drop(field, &text));
  EXPECT_EQ(field->text(), "1125");
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(searches, 0);

  QMimeData image;
  // Image data carries no text, so the field refuses this drop and keeps the text dropped before.
  image.setImageData(QImage(2, 2, QImage::Format_RGB32));
  EXPECT_FALSE(Drop(field, &image));
  EXPECT_EQ(field->text(), "1125");
}

// Lines dragged out of a text that moves them by default: the field takes
// them as a copy, whatever the drag proposed, so the source keeps them.
TEST(mySearchFieldTest, ADropIsAlwaysACopy) {
  SearchField field;
  QMimeData data;
  data.setText("1125");
  const QPointF at = QRectF(field.rect()).center();
  // Both actions are offered, as in a drag out of a text whose default is to move.
  const Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction;
  // Shift asks for a move, no modifier for the platform's default.
  for (const Qt::KeyboardModifiers modifiers : {Qt::ShiftModifier, Qt::NoModifier}) {
    QDragEnterEvent enter(at.toPoint(), possible, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&field, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The field already turns the enter event's action into a copy, before any drop arrives.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    QDropEvent drop(at, possible, &data, Qt::LeftButton, modifiers);
    // With Shift and both actions possible the event proposes a move, so the copy checked below
    // comes from the field and not from the event.
    if (modifiers == Qt::ShiftModifier) ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(&field, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(field.text(), "1125");
  }
}

TEST(mySearchFieldTest, TheRecentSearchesMenuFollowsTheUserLanguage) {
  // The build's resources folder holds the translations; it and the Japanese language stay in
  // effect only while the menu is built.
  const QString previous = AppPaths::ResourcesFolder();
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  SearchField field;
  field.Recent().Add("1125");
  // The item texts are fixed when the menu is built, so switching back to English afterwards does
  // not change them.
  std::unique_ptr<QMenu> menu(field.BuildRecentMenu(nullptr));
  Localization::SetUserLanguageForTesting(QStringLiteral("en"));
  AppPaths::SetResourcesFolderForTesting(previous);

  const QList<QAction*> items = menu->actions();
  // Four items: the heading, the one entry, a separator and Clear, the same layout that gives 23
  // items for twenty entries below.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items.first()->text(), QString::fromUtf8("最近の検索"));
  EXPECT_EQ(items.last()->text(), QString::fromUtf8("消去"));
}

TEST(mySearchFieldTest, ReturnRemembersRecentSearchesNewestFirst) {
  SearchField field;
  QStringList searched;
  QObject::connect(&field, &SearchField::pressed, [&] { searched << field.text(); });
  // Blank searches still search (and reset the window) but leave no entry
  // that would show as an empty line.
  for (const char* text : {"1", "2", "1", "", "   ", "\u3000\t"}) {
    field.setText(QString::fromUtf8(text));
    emit field.returnPressed();
  }
  // All six presses search, but only the two non-blank texts stay; the blank ones include an
  // ideographic space with a tab. Trace: "1" gives [1], "2" gives [2, 1], and "1" again moves to
  // the front, giving [1, 2].
  EXPECT_EQ(searched.size(), 6);
  EXPECT_EQ(field.Recent().Texts(), (QStringList{"1", "2"}));

  // Twenty-five more entries, 0 to 24, pass the limit of twenty: the oldest fall off and "24", the
  // newest, comes first.
  for (int i = 0; i < 25; ++i) field.Recent().Add(QString::number(i));
  EXPECT_EQ(field.Recent().Texts().size(), 20);
  EXPECT_EQ(field.Recent().Texts().first(), "24");

  std::unique_ptr<QMenu> menu(field.BuildRecentMenu(nullptr));
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 23);  // heading, 20 entries, separator, Clear
  EXPECT_EQ(items.first()->text(), "Recent Searches");
  EXPECT_FALSE(items.first()->isEnabled());
  // Index 0 is the heading and 1 is "24", so 2 is "23"; triggering it sets the text and emits a
  // search.
  items.at(2)->trigger();  // the second newest
  EXPECT_EQ(field.text(), "23");
  EXPECT_EQ(searched.last(), "23");
  EXPECT_EQ(items.last()->text(), "Clear");
  items.last()->trigger();
  EXPECT_TRUE(field.Recent().Texts().isEmpty());
}

// A pasted number of 300 digits, searched: its entry keeps the menu readable
// (the shortcut column of other menus on screen), and choosing it searches
// the whole text again.
TEST(mySearchFieldTest, ALongSearchIsElidedInTheMenuAndSearchedWhole) {
  SearchField field;
  QStringList searched;
  QObject::connect(&field, &SearchField::pressed, [&] { searched << field.text(); });
  // Thirty copies of ten digits make a 300-character search.
  const QString digits = QString::fromLatin1("1234567890").repeated(30);
  field.setText(digits);
  emit field.returnPressed();
  // In action text a single & marks a mnemonic, so the entry for "R&D" must show it doubled.
  field.setText("R&D");
  emit field.returnPressed();

  std::unique_ptr<QMenu> menu(field.BuildRecentMenu(nullptr));
  const QList<QAction*> items = menu->actions();
  // Heading, "R&D" as the newest, the digits, a separator and Clear.
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items.at(1)->text(), "R&&D");
  QAction* entry = items.at(2);
  // The label keeps the first 30 characters, an ellipsis (U+2026) and the last 29: 60 characters
  // shown for 300.
  EXPECT_EQ(entry->text(), digits.left(30) + QChar(0x2026) + digits.right(29));
  EXPECT_EQ(entry->toolTip(), digits);
  EXPECT_LT(menu->sizeHint().width(), 800);
  // Triggering searches the full text, not the label, and moves it back to the front of the list,
  // ahead of "R&D".
  entry->trigger();
  EXPECT_EQ(field.text(), digits);
  EXPECT_EQ(searched.last(), digits);
  EXPECT_EQ(field.Recent().Texts().first(), digits);
}

// The tooltip of an elided entry shows the search as typed, never as HTML.
TEST(mySearchFieldTest, AnElidedEntrysTooltipShowsMarkupAsTyped) {
  SearchField field;
  // Eighty digits between literal bold tags make an 87-character search.
  const QString typed = "<b>" + QString::fromLatin1("1234567890").repeated(8) + "</b>";
  field.setText(typed);
  emit field.returnPressed();
  std::unique_ptr<QMenu> menu(field.BuildRecentMenu(nullptr));
  const QString tip = menu->actions().at(1)->toolTip();
  // Qt would render this tooltip as rich text, so parsing it as HTML must give back the typed tags
  // as characters, which means they were escaped.
  ASSERT_TRUE(Qt::mightBeRichText(tip));
  QTextDocument shown;
  shown.setHtml(tip);
  EXPECT_EQ(shown.toPlainText(), typed);
}

class SettingButtonTest : public ::testing::Test {
 protected:
  // The cache is reset before the pictures are written, so the first draw reads these files.
  void SetUp() override {
    SettingPictures::ResetForTesting();
    WritePdf("Setting.pdf", Qt::black);
    WritePdf("DMSetting.pdf", Qt::white);
  }
  void TearDown() override {
    QFile::remove(AppPaths::Resource("Setting.pdf"));
    QFile::remove(AppPaths::Resource("DMSetting.pdf"));
    SettingPictures::ResetForTesting();
    // Restores the application palette, which one test switches to dark.
    QApplication::setPalette(QPalette());
  }
  // A 20 by 20 point page filled with one colour.
  static void WritePdf(const QString& name, const QColor& colour) {
    QPdfWriter writer(AppPaths::Resource(name));
    writer.setPageSize(QPageSize(QSizeF(20, 20), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 20, 20), colour);
  }
  static QColor Centre(SettingButton& button) {
    // Pixel (10, 10) is the centre of the 20 by 20 button.
    return button.grab().toImage().pixelColor(10, 10);
  }
};

TEST_F(SettingButtonTest, CtrlClickRaisesCommandkeyActionAndAPlainClickAction) {
  SettingButton button;
  QStringList raised;
  QObject::connect(&button, &SettingButton::Action, [&](int x, int y) {
    raised << QString("Action %1,%2").arg(x).arg(y);
  });
  QObject::connect(&button, &SettingButton::CommandkeyAction, [&](int x, int y) {
    raised << QString("CommandkeyAction %1,%2").arg(x).arg(y);
  });
  // Presses with no modifier, with Control and with Shift: only Control raises CommandkeyAction,
  // Shift still raises Action, and both pass the press position through.
  for (const auto modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
        Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 7), QPointF(5, 7),
                      Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&button, &press);
  }
  EXPECT_EQ(raised, (QStringList{"Action 5,7", "CommandkeyAction 5,7", "Action 5,7"}));
  EXPECT_EQ(button.size(), QSize(20, 20));
}

TEST_F(SettingButtonTest, DrawsThePictureOfTheAppearanceReadingEachFileOnce) {
  SettingButton button;
  EXPECT_EQ(Centre(button), QColor(Qt::black));
  QFile::remove(AppPaths::Resource("Setting.pdf"));
  EXPECT_EQ(Centre(button), QColor(Qt::black)) << "the bytes were read once and kept";

  // A dark window colour with white text selects the white DMSetting.pdf; processEvents delivers
  // the palette change before the next grab.
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, Qt::white);
  QApplication::setPalette(dark);
  QApplication::processEvents();
  EXPECT_EQ(Centre(button), QColor(Qt::white));
}

TEST_F(SettingButtonTest, AMissingOrBrokenPictureDrawsNothing) {
  // Removed before the button exists, so the first read fails and only the window background
  // shows.
  QFile::remove(AppPaths::Resource("Setting.pdf"));
  SettingButton button;
  const QColor background = button.palette().color(QPalette::Window);
  EXPECT_EQ(Centre(button), background);
  EXPECT_TRUE(SettingPictures::Setting().isEmpty());

  // Writing the file again afterwards does not help: the failed read stays cached.
  WritePdf("Setting.pdf", Qt::black);
  EXPECT_TRUE(SettingPictures::Setting().isEmpty()) << "a failed read is not retried";

  // An empty array, plain text and a truncated PDF header each render to a null image.
  for (const QByteArray& bytes :
       {QByteArray(), QByteArray("not a pdf"), QByteArray("%PDF-1.4 truncated")})
    EXPECT_TRUE(SettingButton::RenderPicture(bytes, 1.0).isNull()) << bytes.constData();
}

TEST(ControlSizeTest, TheSmallCheckBoxIsSmallFromTheStart) {
  ControlSize::CheckBoxSmall box("Reflect All VORG");
  // The attribute is set as the box is constructed; setControlSize turns it on and off on a plain
  // check box.
  EXPECT_TRUE(box.testAttribute(Qt::WA_MacSmallSize));
  QCheckBox plain;
  ControlSize::setControlSize(&plain, ControlSize::NSControlSize::Small);
  EXPECT_TRUE(plain.testAttribute(Qt::WA_MacSmallSize));
  ControlSize::setControlSize(&plain, ControlSize::NSControlSize::Regular);
  EXPECT_FALSE(plain.testAttribute(Qt::WA_MacSmallSize));
}

}  // namespace
