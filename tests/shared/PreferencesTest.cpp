/*
 * Checks the Preferences module. Read loads varentis.pref from the support folder into the
 * p-prefixed globals and falls back to defaults worked out from the main screen area and the
 * desktop palette; Save writes the globals back. SetUp and TearDown reset the globals, the forced
 * keyboard state, the screen area and the palette, so each test starts on the same fake 1440 by
 * 875 area. Read takes a callback for removing the database, which is counted here and must run
 * once when the reset offered at start is accepted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPalette>

#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "platform/KeyboardState.h"
#include "platform/ScreenArea.h"
#include "shared/Preferences.h"

namespace {

using Preferences::PanelFrame;
using Json = Preferences::PreferenceStore::Json;

class PreferencesTest : public FreshSupportFolder {
 protected:
  void SetUp() override {
    FreshSupportFolder::SetUp();
    Preferences::ResetForTesting();
    // No modifier keys are held, so Read offers no reset unless a test sets keys.
    KeyboardState::SetForTesting(Qt::NoModifier);
    // The available area from which the default panel frames are derived, starting 25 pixels down.
    ScreenArea::SetMainAvailableForTesting(QRect(0, 25, 1440, 875));
  }
  void TearDown() override {
    Preferences::ResetForTesting();
    KeyboardState::SetForTesting(std::nullopt);
    ScreenArea::SetMainAvailableForTesting(std::nullopt);
    // Restores the default palette after a test installs a dark one.
    QApplication::setPalette(QPalette());
  }
  void WriteFile(const QByteArray& text) {
    QFile file(SupportPath("varentis.pref"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  Json ReadFile() {
    QFile file(SupportPath("varentis.pref"));
    // A null Json stands for a missing file, so lookups on it find nothing.
    if (!file.open(QIODevice::ReadOnly)) return Json();
    return Json::parse(file.readAll().toStdString());
  }
  void Read() {
    // The callback counts database removals instead of deleting anything.
    Preferences::Read([this] { ++databaseRemovals_; });
  }

  int databaseRemovals_ = 0;
};

TEST_F(PreferencesTest, FirstStartTakesDefaultsFromTheMainScreen) {
  struct Case {
    QRect area;
    PanelFrame info;
    PanelFrame listTool;
  } cases[] = {
      {QRect(0, 25, 1440, 875), {570, 137, 300, 400}, {885, 137, 280, 400}},
      {QRect(0, 25, 1920, 1055), {810, 227, 300, 400}, {1125, 227, 280, 400}},
      {QRect(0, 0, 1001, 500), {350, -50, 300, 400}, {665, -50, 280, 400}},
      {QRect(0, 0, 1001, 501), {350, -49, 300, 400}, {665, -49, 280, 400}},
  };
  // The frames fit x = (width - 300) / 2 and y = (height - 600) / 2, rounded toward zero, with the
  // list tool 315 to the right. For 1001 by 501 that gives x 350 from 350.5 and y -49 from -49.5,
  // while a height of 500 gives -50.
  for (const auto& c : cases) {
    QFile::remove(SupportPath("varentis.pref"));
    Preferences::ResetForTesting();
    ScreenArea::SetMainAvailableForTesting(c.area);
    Read();
    EXPECT_EQ(Preferences::pInfoPanelXYWH, c.info);
    EXPECT_EQ(Preferences::pListToolPanelXYWH, c.listTool);
  }
  EXPECT_EQ(Preferences::pBaseWinWidth, 680);
  EXPECT_EQ(Preferences::pBaseWinHeight, 600);
  EXPECT_EQ(Preferences::pListSize, 11);
  EXPECT_FALSE(Preferences::pUseDarkMode);
  EXPECT_TRUE(Preferences::pIsShowAlwaysDevelop);
  // Read creates no file.
  EXPECT_FALSE(QFile::exists(SupportPath("varentis.pref"))) << "written only at quit";

  Preferences::Save();
  const Json saved = ReadFile();
  std::vector<std::string> keys;
  for (const auto& item : saved.items()) keys.push_back(item.key());
  // Save writes all eleven members in this order.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "BaseWinWidth", "BaseWinHeight", "UseDarkMode", "GlyphsVerInfo",
                      "ListSize", "InfoPanelXYWH", "IsSkipAALT", "ListToolPanelXYWH",
                      "ListToolKind", "IsReflectAllVORG", "IsShowAlwaysDevelop"}));
  // The frames saved are those from the last case, the 1001 by 501 screen.
  EXPECT_EQ(saved["InfoPanelXYWH"], Json::parse("[350, -49, 300, 400]"));
  EXPECT_EQ(saved["IsShowAlwaysDevelop"], true);
}

TEST_F(PreferencesTest, DefaultsFollowADarkDesktop) {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
  // A dark window colour with light text makes Read choose dark mode when there is no file.
  QApplication::setPalette(dark);
  Read();
  EXPECT_TRUE(Preferences::pUseDarkMode);
}

TEST_F(PreferencesTest, ShowAlwaysIsOnAfterEveryStart) {
  // The stored false is overridden on every Read, while other members are still read.
  WriteFile(R"({"IsShowAlwaysDevelop": false, "ListSize": 13})");
  Read();
  EXPECT_TRUE(Preferences::pIsShowAlwaysDevelop);
  EXPECT_EQ(Preferences::pListSize, 13);
  Preferences::Save();
  EXPECT_EQ(ReadFile()["IsShowAlwaysDevelop"], true);

  Preferences::ResetForTesting();
  Read();
  // Only a change made after Read is saved as false.
  Preferences::pIsShowAlwaysDevelop = false;  // the Show Always command
  Preferences::Save();
  EXPECT_EQ(ReadFile()["IsShowAlwaysDevelop"], false);
}

TEST_F(PreferencesTest, AnEmptyFileKeepsTheInitialValues) {
  WriteFile("");
  Read();
  // An empty file counts as loaded, so the frames keep their zero initial values instead of the
  // screen defaults that a missing or invalid file gets.
  EXPECT_EQ(Preferences::pInfoPanelXYWH, (PanelFrame{0, 0, 0, 0}));
  EXPECT_EQ(Preferences::pListToolPanelXYWH, (PanelFrame{0, 0, 0, 0}));
  EXPECT_EQ(Preferences::pBaseWinWidth, 680);
  EXPECT_TRUE(Preferences::pIsShowAlwaysDevelop);
}

TEST_F(PreferencesTest, StoredValuesAreReadByKindAndWrongKindsCountAsAbsent) {
  struct Case {
    const char* json;
    std::function<bool()> holds;
  } cases[] = {
      {R"({"BaseWinWidth": 900, "BaseWinHeight": 700})",
       [] {
         return Preferences::pBaseWinWidth == 900 && Preferences::pBaseWinHeight == 700;
       }},
      {R"({"ListSize": 25})", [] { return Preferences::pListSize == 25; }},
      {R"({"ListSize": 14.7})", [] { return Preferences::pListSize == 14; }},
      {R"({"ListSize": "12"})", [] { return Preferences::pListSize == 11; }},
      {R"({"BaseWinWidth": 1e30})", [] { return Preferences::pBaseWinWidth == 680; }},
      {R"({"BaseWinWidth": 18446744073709551615})",
       [] { return Preferences::pBaseWinWidth == 680; }},
      {R"({"UseDarkMode": true, "IsSkipAALT": true, "IsReflectAllVORG": true})",
       [] {
         return Preferences::pUseDarkMode && Preferences::pIsSkipAALT &&
                Preferences::pIsReflectAllVORG;
       }},
      {R"({"UseDarkMode": 1})", [] { return !Preferences::pUseDarkMode; }},
      {R"({"GlyphsVerInfo": "3.2 b3234"})",
       [] { return Preferences::pGlyphsVerInfo == "3.2 b3234"; }},
      {"{\"GlyphsVerInfo\": \"\xEF\xBB\xBF"
       "3.2\"}",
       [] { return Preferences::pGlyphsVerInfo == QStringView(u"\uFEFF3.2"); }},
      {R"({"GlyphsVerInfo": 3})", [] { return Preferences::pGlyphsVerInfo.isEmpty(); }},
      {R"({"ListToolKind": 2})", [] { return Preferences::pListToolKind == 2; }},
      {R"({"ListToolKind": 3})", [] { return Preferences::pListToolKind == 0; }},
      {R"({"ListToolKind": -1})", [] { return Preferences::pListToolKind == 0; }},
      {R"({"InfoPanelXYWH": [40.9, -100.2, 300, 400]})",
       [] {
         return Preferences::pInfoPanelXYWH == PanelFrame{40, -100, 300, 400};
       }},
      {R"({"InfoPanelXYWH": [40, 100, 300]})",
       [] {
         return Preferences::pInfoPanelXYWH == PanelFrame{0, 0, 0, 0};
       }},
      {R"({"ListToolPanelXYWH": [40, 100, 300, 400, 5]})",
       [] {
         return Preferences::pListToolPanelXYWH == PanelFrame{0, 0, 0, 0};
       }},
      {R"({"ListToolPanelXYWH": [40, "100", 300, 400]})",
       [] {
         return Preferences::pListToolPanelXYWH == PanelFrame{0, 0, 0, 0};
       }},
      {R"({"InfoPanelXYWH": 7})",
       [] {
         return Preferences::pInfoPanelXYWH == PanelFrame{0, 0, 0, 0};
       }},
  };
  // A member is taken only when its JSON kind fits. Numbers are truncated toward zero, so 14.7
  // gives 14 and -100.2 gives -100. Numbers as large as 1e30 or 2^64 - 1 count as absent, as do
  // texts for numbers and numbers for flags. ListToolKind rejects 3 and -1, and a frame needs
  // exactly four numbers. A leading U+FEFF in a text is kept, and an absent member keeps its
  // initial value.
  for (const auto& c : cases) {
    Preferences::ResetForTesting();
    WriteFile(c.json);
    // A wrong kind must not throw out of Read.
    EXPECT_NO_THROW(Read()) << c.json;
    EXPECT_TRUE(c.holds()) << c.json;
    EXPECT_TRUE(Preferences::pIsShowAlwaysDevelop) << c.json;
  }
}

TEST_F(PreferencesTest, InvalidJsonTakesTheDefaults) {
  WriteFile("{\"ListSize\": 14");
  Read();
  // An unparsable file is treated like no file, so the screen defaults apply.
  EXPECT_EQ(Preferences::pInfoPanelXYWH, (PanelFrame{570, 137, 300, 400}));
  EXPECT_EQ(Preferences::pListSize, 11);
}

TEST_F(PreferencesTest, ADeeplyNestedFileTakesTheDefaultsAndIsMendedAtQuit) {
  // Copying or printing a member nested this deep would exhaust the stack.
  constexpr int kLevels = 100000;
  // The file is refused as a whole, so even its ListSize of 14 is not taken.
  WriteFile(R"({"ListSize": 14, "Later": )" + QByteArray(kLevels, '[') +
            QByteArray(kLevels, ']') + "}");
  Read();
  EXPECT_EQ(Preferences::pListSize, 11);
  EXPECT_EQ(Preferences::pInfoPanelXYWH, (PanelFrame{570, 137, 300, 400}));
  Preferences::Save();
  const Json saved = ReadFile();
  // Save drops the refused content and writes the defaults.
  EXPECT_FALSE(saved.contains("Later"));
  EXPECT_EQ(saved["ListSize"], 11);
}

TEST_F(PreferencesTest, UnknownMembersSurviveAStartAndAQuit) {
  WriteFile(R"({"Later": {"x": [1, 2]}, "ListSize": 12})");
  Read();
  Preferences::Save();
  const Json saved = ReadFile();
  EXPECT_EQ(saved["Later"], Json::parse(R"({"x": [1, 2]})"));
  EXPECT_EQ(saved["ListSize"], 12);
  // Unknown members keep their position, so Later stays ahead of the known ones.
  EXPECT_EQ(saved.begin().key(), "Later") << "members keep their place";
}

TEST_F(PreferencesTest, TheResetIsOfferedOnlyWithOptionAndCommandHeld) {
  struct Case {
    Qt::KeyboardModifiers keys;
    bool answer;
    bool offered;
    bool deleted;
  } cases[] = {
      {Qt::NoModifier, true, false, false},
      {Qt::AltModifier, true, false, false},
      {Qt::ControlModifier, true, false, false},
      {Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier, false, true, false},
      {Qt::AltModifier | Qt::ControlModifier, true, true, true},
  };
  // Qt reports Option as AltModifier and, on macOS, Command as ControlModifier. The dialog appears
  // whenever both are held, Shift included. Only a yes answer removes the database and the pref
  // file and applies the screen defaults.
  for (const auto& c : cases) {
    Preferences::ResetForTesting();
    databaseRemovals_ = 0;
    WriteFile(R"({"ListSize": 16})");
    KeyboardState::SetForTesting(c.keys);
    ScriptedDialogs dialogs;
    dialogs.alertAnswers = {c.answer};
    Read();
    const QStringList expected =
        c.offered ? QStringList{"YesNo|The default settings will be deleted. Do you want "
                                "to run it?|The database file will also return to its "
                                "initial state."}
                  : QStringList{};
    EXPECT_EQ(dialogs.AlertLines(), expected) << int(c.keys);
    EXPECT_EQ(databaseRemovals_, c.deleted ? 1 : 0) << int(c.keys);
    // An accepted reset deletes the pref file, and Read does not write it again.
    EXPECT_EQ(QFile::exists(SupportPath("varentis.pref")), !c.deleted) << int(c.keys);
    EXPECT_EQ(Preferences::pListSize, c.deleted ? 11 : 16) << int(c.keys);
    if (c.deleted) {
      EXPECT_EQ(Preferences::pInfoPanelXYWH, (PanelFrame{570, 137, 300, 400}));
    }
  }
}

TEST_F(PreferencesTest, SaveAndSetDefaultNeedAStore) {
  // Without a Read there is no store, so SetDefault leaves the frames at zero and Save writes no
  // file.
  Preferences::SetDefault();
  Preferences::Save();
  EXPECT_EQ(Preferences::pInfoPanelXYWH, (PanelFrame{0, 0, 0, 0}));
  EXPECT_FALSE(QFile::exists(SupportPath("varentis.pref")));
}

}  // namespace
