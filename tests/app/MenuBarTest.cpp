/*
 * Pins the main menu bar to kTree: item order, parents, English texts, localisation keys,
 * shortcuts and flags. It then checks how the bar fills a QMenuBar, finds items by name and index,
 * turns Cmd shortcuts into Ctrl keys and swaps in Japanese texts. Has reads one flag letter from a
 * row. JapaneseTexts reads the translation files directly, so the expected texts do not come from
 * the lookup being tested. The fixture resets the MainMenuBar singleton before and after each test
 * and restores the language and the resources folder. Each test's first Instance call therefore
 * builds the bar under that test's settings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>

#include "app/MainMenuBar.h"
#include "common/TestFolders.h"
#include "shared/AppPaths.h"
#include "shared/Localization.h"

namespace {

// One row of the expected tree: name, parent, text in English, the key of a
// localised text ("" for a literal), shortcut, and the flags that differ from
// the defaults ("a" automatic enabling off, "h" hidden, "s" system action,
// "t" text editing, "m" submenu, "A" application-menu item, "Q" quit).
struct Row {
  const char* name;
  const char* parent;
  const char* english;
  // An empty key marks a literal text, and the Japanese test expects a literal to stay in English.
  const char* key;
  const char* shortcut;
  // Letters combine; for example, FileClose's "as" means automatic enabling off and a system
  // action.
  const char* flags;
};

// There are 94 rows in build order. The ten DefaultSize rows share one name and are told apart by
// their index, 0 to 9, with texts 11 to 20. A separator's text is "-".
const Row kTree[] = {
    {"FileMenu", "", "File", "LocalizedMenu.kFile", "", "m"},
    {"FileNew", "FileMenu", "New", "LocalizedMenu.kNew", "Cmd+N", ""},
    {"FileClose", "FileMenu", "Close", "LocalizedMenu.kFileClose", "Cmd+W", "as"},
    {"UntitledSeparator0", "FileMenu", "-", "", "", ""},
    {"FileExportPNG", "FileMenu", "Export PNG...", "LocalizedMenu.kExportPNG", "", "a"},
    {"UntitledSeparator14", "FileMenu", "-", "", "", ""},
    {"FileGlyphList", "FileMenu", "Glyph List", "LocalizedMenu.kGlyphList", "", "m"},
    {"GlyphListExportCIDOnly", "FileGlyphList", "Export CID Only...",
     "LocalizedMenu.kExport_CID_Only", "", "a"},
    {"GlyphListExportAllColumns", "FileGlyphList", "Export All Columns...",
     "LocalizedMenu.kExport_All_Columns", "", "a"},
    {"FileGlyphsName", "FileMenu", "Glyphs Name", "LocalizedMenu.kGlyphsName", "", "m"},
    {"FileImportGlyphs", "FileGlyphsName", "Impor Glyphs App...",
     "LocalizedMenu.kImportGlyphsApp", "", ""},
    {"FileRemoveGlyphsName", "FileGlyphsName", "Remove All Glyphs Name",
     "LocalizedMenu.kRemoveAllGlyphsName", "", ""},
    {"UntitledSeparator6", "FileMenu", "-", "", "", ""},
    {"FileShowDatabaseFileinFinder", "FileMenu", "Show Database File in Finder",
     "LocalizedMenu.Show_Database_File_in_Finder", "", "a"},
    {"FileResetDatabaseFiletoOriginal", "FileMenu", "Reset Database File to Original",
     "Localized.Reset_Database_File_to_Original", "", ""},
    {"FileDevelop", "FileMenu", "Develop", "", "", "mh"},
    {"FileSemanticName", "FileDevelop", "Semantic Name", "", "", "m"},
    {"SemanticNameEdit", "FileSemanticName", "Edit", "", "Cmd+E", "a"},
    {"UntitledSeparator4", "FileSemanticName", "-", "", "", ""},
    {"SemanticNameExport", "FileSemanticName", "Export...", "", "", ""},
    {"SemanticNameImport", "FileSemanticName", "Import...", "", "", ""},
    {"UntitledSeparator5", "FileSemanticName", "-", "", "", ""},
    {"SemanticNameDiff", "FileSemanticName", "Name Diff", "", "", "a"},
    {"UntitledSeparator10", "FileDevelop", "-", "", "", ""},
    {"DevelopExportW", "FileDevelop", "Export W", "", "", ""},
    {"DevelopImportW", "FileDevelop", "Import W", "", "", ""},
    {"UntitledSeparator11", "FileDevelop", "-", "", "", ""},
    {"DevelopExportH", "FileDevelop", "Export H", "", "", ""},
    {"DevelopImportH", "FileDevelop", "Import H", "", "", ""},
    {"UntitledSeparator12", "FileDevelop", "-", "", "", ""},
    {"DevelopExportCMap", "FileDevelop", "Export CMap", "", "", ""},
    {"DevelopImportCMap", "FileDevelop", "Import CMap", "", "", ""},
    {"UntitledSeparator8", "FileDevelop", "-", "", "", ""},
    {"DevelopExportVrt2org", "FileDevelop", "Export Vrt2Org", "", "", ""},
    {"DevelopImportVrt2org", "FileDevelop", "Import Vrt2Org", "", "", ""},
    {"UntitledSeparator9", "FileDevelop", "-", "", "", ""},
    {"DevelopExportAll", "FileDevelop", "Export All", "", "", ""},
    {"DevelopImportAll", "FileDevelop", "Import All", "", "", ""},
    {"UntitledSeparator13", "FileDevelop", "-", "", "", ""},
    {"DevelopShowOriginalDBFileinFinder", "FileDevelop",
     "Show Original DB File in Finder", "", "", ""},
    {"DevelopCheckVerOrgDB", "FileDevelop", "Check Version of Original Database File", "",
     "", ""},
    {"UntitledSeparator15", "FileDevelop", "-", "", "", "h"},
    {"DevelopShowAlways", "FileDevelop", "Show Always", "", "", "h"},
    {"UntitledSeparator7", "FileMenu", "-", "", "", ""},
    {"AppAbout", "FileMenu", "About", "", "", "A"},
    {"FileSourceVersions", "FileMenu", "Source Versions", "Localized.Source_Versions", "",
     "A"},
    {"FileSeparator1", "FileMenu", "-", "", "", "A"},
    {"FileQuit", "FileMenu", "Quit", "", "Cmd+Q", "Q"},
    {"EditMenu", "", "Edit", "LocalizedMenu.kEdit", "", "m"},
    {"EditUndo", "EditMenu", "&Undo", "", "Cmd+Z", "s"},
    {"EditRedo", "EditMenu", "Redo", "", "Cmd+Shift+Z", "s"},
    {"EditSeparator1", "EditMenu", "-", "", "", ""},
    {"EditCut", "EditMenu", "Cut", "LocalizedMenu.kCut", "Cmd+X", "t"},
    {"EditCopy", "EditMenu", "Copy", "LocalizedMenu.kCopy", "Cmd+C", "t"},
    {"EditPaste", "EditMenu", "Paste", "LocalizedMenu.kPaste", "Cmd+V", "t"},
    {"EditClear", "EditMenu", "Delete", "LocalizedMenu.kDelete", "", "t"},
    {"EditSelectAll", "EditMenu", "Select All", "LocalizedMenu.kSelectAll", "Cmd+A", "s"},
    {"UntitledSeparator", "EditMenu", "-", "", "", ""},
    {"EditFind", "EditMenu", "Find...", "LocalizedMenu.kFind", "Cmd+F", "s"},
    {"ViewMenu", "", "View", "LocalizedMenu.kView", "", "m"},
    {"ViewSwitchDarkMode", "ViewMenu", "Switch Dark Mode",
     "LocalizedMenu.kSwitch_Dark_Mode", "Cmd+D", ""},
    {"ViewListSize", "ViewMenu", "List Size", "LocalizedMenu.kListSize", "", "m"},
    {"ListSizeNow", "ViewListSize", "pt", "", "", "a"},
    {"ListBigger", "ViewListSize", "Bigger", "LocalizedMenu.kBigger", "Cmd++", "a"},
    {"ListSmaller", "ViewListSize", "Smaller", "LocalizedMenu.kSmaller", "Cmd+-", "a"},
    {"ListSizeDefault", "ViewListSize", "Default", "LocalizedMenu.kDefault", "", "m"},
    {"DefaultSize", "ListSizeDefault", "11", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "12", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "13", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "14", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "15", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "16", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "17", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "18", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "19", "", "", ""},
    {"DefaultSize", "ListSizeDefault", "20", "", "", ""},
    {"UntitledSeparator1", "ViewMenu", "-", "", "", ""},
    {"UntitledSeparator2", "ViewMenu", "-", "", "", ""},
    {"WindowMenu", "", "Window", "LocalizedMenu.kWindow", "", "m"},
    {"WindowMinimize", "WindowMenu", "Minimize", "LocalizedMenu.kMinimize", "Cmd+M",
     "as"},
    {"WindowZoom", "WindowMenu", "Zoom", "LocalizedMenu.kZoom", "", "as"},
    {"WindowSeparator1", "WindowMenu", "-", "", "", ""},
    {"WindowBringAlltoFront", "WindowMenu", "Bring All to Front",
     "LocalizedMenu.kBringAllToFront", "", "as"},
    {"WindowSeparator2", "WindowMenu", "-", "", "", ""},
    {"WindowkAdjustPosition", "WindowMenu", "Adjust Position",
     "LocalizedMenu.kAdjustPosition", "", ""},
    {"UntitledSeparator17", "WindowMenu", "-", "", "", ""},
    {"WindowInfoPanel", "WindowMenu", "Info Panel", "LocalizedMenu.kInfoPanel", "Cmd+I",
     ""},
    {"WindowListToolPanel", "WindowMenu", "List Tool Panel",
     "LocalizedMenu.kListToolPanel", "Cmd+L", ""},
    {"UntitledSeparator3", "WindowMenu", "-", "", "", ""},
    {"HelpMenu", "", "Help", "LocalizedMenu.kHelp", "", "m"},
    {"HelpChangeLog", "HelpMenu", "Change Log", "Localized.kChangeLog", "", ""},
    {"UntitledSeparator16", "HelpMenu", "-", "", "", ""},
    {"HelpAJ1", "HelpMenu", "Adobe-Japan1", "", "", ""},
    {"HelpCMap", "HelpMenu", "cmap resources", "", "", ""},
};

// The C string is wrapped in a QByteArray, so an empty flags string simply contains no letter.
bool Has(const Row& row, char flag) { return QByteArray(row.flags).contains(flag); }

// The Japanese texts as the translation files hold them, read apart from the
// lookup the bar uses.
QHash<QString, QString> JapaneseTexts() {
  QHash<QString, QString> texts;
  for (const char* file : {"shared.json", "app.json"}) {
    QFile f(TestFolders::BuildResources() + "/translations/ja/" + file);
    // A file that cannot be opened is skipped, so its keys are missing and the Japanese test fails
    // on the contains check rather than here.
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QJsonObject object = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
      // Files are read in the order shown, so for a key in both, app.json's text replaces
      // shared.json's.
      texts.insert(it.key(), it.value().toString());
    }
  }
  return texts;
}

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override { MainMenuBar::Reset(); }
  void TearDown() override {
    MainMenuBar::Reset();
    Localization::SetUserLanguageForTesting(QStringLiteral("en"));
    AppPaths::SetResourcesFolderForTesting(resources_);
  }
  // Captured when the fixture is constructed, before any test changes it, so TearDown can put the
  // original folder back.
  QString resources_ = AppPaths::ResourcesFolder();
};

TEST_F(MenuBarTest, EveryItemInOrderWithItsEnglishTextShortcutAndSettings) {
  MainMenuBar& bar = MainMenuBar::Instance();
  const std::vector<MenuItemSpec>& specs = bar.Specs();
  // The sizes are asserted equal before the loop so that kTree[i] never reads past the end.
  ASSERT_EQ(specs.size(), std::size(kTree));
  EXPECT_EQ(specs.size(), 94u);
  int index = 0;
  for (size_t i = 0; i < specs.size(); ++i) {
    const Row& row = kTree[i];
    const MenuItemSpec& spec = specs[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(spec.name, row.name);
    EXPECT_EQ(spec.parent, row.parent);
    EXPECT_EQ(spec.text, row.english);
    EXPECT_EQ(spec.shortcut, row.shortcut);
    EXPECT_EQ(spec.autoEnabled, !Has(row, 'a'));
    EXPECT_EQ(spec.visible, !Has(row, 'h'));
    EXPECT_EQ(spec.isMenu, Has(row, 'm'));
    EXPECT_EQ(spec.textEditing, Has(row, 't'));
    EXPECT_EQ(spec.itemClass == MenuItemClass::SystemAction, Has(row, 's'));
    EXPECT_EQ(spec.itemClass == MenuItemClass::ApplicationMenuItem, Has(row, 'A'));
    EXPECT_EQ(spec.itemClass == MenuItemClass::QuitMenuItem, Has(row, 'Q'));
    const bool isSize = QByteArray(row.name) == "DefaultSize";
    // Only DefaultSize rows take an index, counted in row order: the first is 0 and the tenth is
    // 9. Every other spec must have -1.
    EXPECT_EQ(spec.index, isSize ? index++ : -1);
  }
}

TEST_F(MenuBarTest, MenusShowTheirChildrenInBuildOrder) {
  MainMenuBar& bar = MainMenuBar::Instance();
  QMenuBar qtBar;
  // The bar fills a fresh QMenuBar here, and the top-level actions must be the five menus in
  // kTree's order.
  bar.AttachTo(&qtBar);
  QStringList topLevel;
  for (QAction* a : qtBar.actions()) topLevel << MainMenuBar::NameOf(a);
  EXPECT_EQ(topLevel,
            QStringList({"FileMenu", "EditMenu", "ViewMenu", "WindowMenu", "HelpMenu"}));
  // Each row is the next child of its parent's menu.
  QHash<QString, int> next;
  for (const Row& row : kTree) {
    if (QByteArray(row.parent).isEmpty()) continue;
    QMenu* parent = bar.Menu(row.parent);
    ASSERT_NE(parent, nullptr) << row.parent;
    const int position = next[row.parent]++;
    ASSERT_LT(position, parent->actions().size()) << row.name;
    EXPECT_EQ(MainMenuBar::NameOf(parent->actions().at(position)), row.name);
  }
  // The Window menu has exactly its ten fixed items before any window opens.
  EXPECT_EQ(bar.Menu("WindowMenu")->actions().size(), 10);
  // Nothing is appended to the View menu after its last row in kTree.
  EXPECT_EQ(MainMenuBar::NameOf(bar.Menu("ViewMenu")->actions().last()),
            "UntitledSeparator2");
}

TEST_F(MenuBarTest, ItemsAreFoundByNameAndIndex) {
  MainMenuBar& bar = MainMenuBar::Instance();
  EXPECT_EQ(&bar, &MainMenuBar::Instance());
  for (int i = 0; i < 10; ++i) {
    // Item takes a name and an index. The index selects among items sharing a name, and the item's
    // text is the index plus 11.
    QAction* size = bar.Item("DefaultSize", i);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->text(), QString::number(i + 11));
    EXPECT_EQ(MainMenuBar::IndexOf(size), i);
  }
  // Without an index, Item returns the first item of that name. Index 10 is past the ten size
  // items, so it yields null, as an unknown name does.
  EXPECT_EQ(bar.Item("DefaultSize"), bar.Item("DefaultSize", 0));
  EXPECT_EQ(bar.Item("DefaultSize", 10), nullptr);
  EXPECT_EQ(bar.Item("NoSuchItem"), nullptr);
  // FileDevelop is flagged hidden while its child FileSemanticName is not; QAction::isVisible
  // reports each action's own flag.
  EXPECT_FALSE(bar.Item("FileDevelop")->isVisible());
  EXPECT_TRUE(bar.Item("FileSemanticName")->isVisible());
  // ListSizeNow starts out disabled.
  EXPECT_FALSE(bar.Item("ListSizeNow")->isEnabled());
  EXPECT_TRUE(bar.Item("UntitledSeparator0")->isSeparator());
}

TEST_F(MenuBarTest, ShortcutsUseCtrlForCommand) {
  const struct {
    const char* shortcut;
    QKeyCombination keys;
  } cases[] = {
      {"Cmd+N", QKeyCombination(Qt::ControlModifier, Qt::Key_N)},
      {"Cmd+Shift+Z",
       QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)},
      {"Cmd++", QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)},
      {"Cmd+-", QKeyCombination(Qt::ControlModifier, Qt::Key_Minus)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shortcut);
    // Cmd maps to Ctrl. In "Cmd++" the last plus is the key itself, so the result is Ctrl with
    // Key_Plus.
    const QKeySequence keys = MainMenuBar::KeysFromShortcut(c.shortcut);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys[0], c.keys);
  }
  // An empty shortcut text gives an empty key sequence, which is what rows without a shortcut
  // carry.
  EXPECT_TRUE(MainMenuBar::KeysFromShortcut("").isEmpty());
  EXPECT_EQ(MainMenuBar::Instance().Item("ListBigger")->shortcut(),
            QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)));
}

TEST_F(MenuBarTest, JapaneseTextsFollowTheLanguageOfStartUpLiteralsStay) {
  // The translations are read from the build resources, and the language is set before Instance
  // builds the bar.
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  const QHash<QString, QString> japanese = JapaneseTexts();
  MainMenuBar& bar = MainMenuBar::Instance();
  for (size_t i = 0; i < std::size(kTree); ++i) {
    const Row& row = kTree[i];
    SCOPED_TRACE(row.name);
    const QString text = bar.Specs()[i].text;
    // A row without a key keeps its English text even under Japanese.
    if (QByteArray(row.key).isEmpty()) {
      EXPECT_EQ(text, row.english);
      continue;
    }
    ASSERT_TRUE(japanese.contains(row.key)) << row.key;
    EXPECT_EQ(text, japanese.value(row.key));
    // Each translated text must also differ from the English, so a key whose lookup fell back to
    // English fails here.
    EXPECT_NE(text, row.english);
  }
  // This is checked on the QAction itself, not only on the spec.
  EXPECT_EQ(bar.Item("EditClear")->text(), QString::fromUtf8("削除"));
  // EditUndo has no key, so its action keeps the literal text with its ampersand.
  EXPECT_EQ(bar.Item("EditUndo")->text(), "&Undo");
}

}  // namespace
