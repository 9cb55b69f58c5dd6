/*
 * Checks the localised constants of the shared texts. Each constant is a function that takes an
 * optional language and returns its text from the translations in the resources folder.
 * LanguageTest points that folder either at the built translations or at a temporary folder
 * holding one Japanese JSON file, and TearDown restores the previous folder and English so
 * language state does not leak between tests. The tests cover the find list's layout, that every
 * constant has its own Japanese text, exact English defaults, per-key fallback, and an explicit
 * language overriding the user's.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/TestFolders.h"
#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Localization.h"
#include "shared/Localized.h"
#include "shared/LocalizedMenu.h"
#include "shared/Regex.h"
#include "shared/SearchField.h"
#include "shared/WindowChangeLogText.h"

namespace {

using Constant = QString (*)(const QString&);

// Pairs a constant's source name with its function so that a failure names the constant that
// broke.
struct Named {
  const char* name;
  Constant text;
};

// #fn turns the qualified name into the failure label, so NAMED(Localized::kSave) gives
// {"Localized::kSave", &Localized::kSave}.
#define NAMED(fn) \
  { #fn, &fn }

// Every localised constant of the shared texts.
const Named kAllConstants[] = {
    NAMED(Localized::Select_a_Glyphs_App),
    NAMED(Localized::It_was_imported_into_the_database),
    NAMED(Localized::It_will_be_reflected_in_the_next_search),
    NAMED(Localized::AJ1_sqlite_is_missing),
    NAMED(Localized::Not_a_Glyphs_app),
    NAMED(Localized::The_font_Kozuka_Mincho_Pr6N_R_is_not_installed),
    NAMED(Localized::Required_as_a_standard_font_for_AJ1),
    NAMED(Localized::The_database_file_could_not_be_copied_Check_the_access_authority),
    NAMED(Localized::The_database_file_will_also_return_to_its_initial_state),
    NAMED(Localized::The_default_settings_will_be_deleted_Do_you_want_to_run_it),
    NAMED(Localized::UnicodeName_sqlite_is_missing),
    NAMED(Localized::EAW_sqlite_is_missing),
    NAMED(Localized::kInfo),
    NAMED(Localized::Skip_aalt),
    NAMED(Localized::kFindList),
    NAMED(Localized::kCancel),
    NAMED(Localized::kSave),
    NAMED(Localized::kLang),
    NAMED(Localized::Remove_Unusable),
    NAMED(Localized::kLock),
    NAMED(Localized::Find_with_List_Tool),
    NAMED(Localized::List_Tool),
    NAMED(Localized::Read_File),
    NAMED(Localized::Ascending_Sort),
    NAMED(Localized::Generate_Sequential_Number),
    NAMED(Localized::Remove_Duplicates),
    NAMED(Localized::kUnsearched),
    NAMED(Localized::kSearch),
    NAMED(Localized::Removed_all_Glyphs_names),
    NAMED(Localized::The_name_is_used_by_other_CIDs),
    NAMED(Localized::IVS_sqlite_is_missing),
    NAMED(Localized::GSUB_sqlite_is_missing),
    NAMED(Localized::kReflectAllVORG),
    NAMED(Localized::Reset_Database_File_to_Original),
    NAMED(Localized::kChangeLog),
    NAMED(Localized::Source_Versions),
    NAMED(LocalizedMenu::kFile),
    NAMED(LocalizedMenu::kNew),
    NAMED(LocalizedMenu::kFileClose),
    NAMED(LocalizedMenu::kExportPNG),
    NAMED(LocalizedMenu::kGlyphList),
    NAMED(LocalizedMenu::kExport_CID_Only),
    NAMED(LocalizedMenu::kExport_All_Columns),
    NAMED(LocalizedMenu::kGlyphsName),
    NAMED(LocalizedMenu::kImportGlyphsApp),
    NAMED(LocalizedMenu::kRemoveAllGlyphsName),
    NAMED(LocalizedMenu::Show_Database_File_in_Finder),
    NAMED(LocalizedMenu::kEdit),
    NAMED(LocalizedMenu::kCut),
    NAMED(LocalizedMenu::kCopy),
    NAMED(LocalizedMenu::kPaste),
    NAMED(LocalizedMenu::kDelete),
    NAMED(LocalizedMenu::kSelectAll),
    NAMED(LocalizedMenu::kFind),
    NAMED(LocalizedMenu::kView),
    NAMED(LocalizedMenu::kSwitch_Dark_Mode),
    NAMED(LocalizedMenu::kListSize),
    NAMED(LocalizedMenu::kBigger),
    NAMED(LocalizedMenu::kSmaller),
    NAMED(LocalizedMenu::kDefault),
    NAMED(LocalizedMenu::kWindow),
    NAMED(LocalizedMenu::kMinimize),
    NAMED(LocalizedMenu::kZoom),
    NAMED(LocalizedMenu::kBringAllToFront),
    NAMED(LocalizedMenu::kAdjustPosition),
    NAMED(LocalizedMenu::kInfoPanel),
    NAMED(LocalizedMenu::kListToolPanel),
    NAMED(LocalizedMenu::kHelp),
    NAMED(LocalizedMenu::kLocal),
    NAMED(General::kQuit),
    NAMED(Regex::kAlert_Metacharacters),
    NAMED(SearchField::kRecent_Searches),
    NAMED(SearchField::kClear),
    NAMED(WindowChangeLogText::kChange_Log),
};

// Points the resources folder somewhere and restores it and English after.
class LanguageTest : public ::testing::Test {
 protected:
  // Only the folder is saved here; each test chooses its folder through one of the helpers below.
  void SetUp() override { previous_ = AppPaths::ResourcesFolder(); }
  void TearDown() override {
    Localization::SetUserLanguageForTesting(QStringLiteral("en"));
    AppPaths::SetResourcesFolderForTesting(previous_);
  }
  // Uses the translations shipped with the build rather than a hand-made file.
  void UseBuiltTranslations() {
    AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  }
  // A resources folder whose Japanese translations are just this JSON.
  void UseJapanese(const QByteArray& json) {
    // An ASSERT in a void helper returns only from the helper, so the test body keeps running with
    // whatever folder was set before.
    ASSERT_TRUE(own_.isValid());
    QDir(own_.path()).mkpath(QStringLiteral("translations/ja"));
    QFile file(own_.filePath(QStringLiteral("translations/ja/shared.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    // The folder is switched only after its file is written and closed.
    AppPaths::SetResourcesFolderForTesting(own_.path());
  }

  QString previous_;
  QTemporaryDir own_;
};

// Returns the indices of rows that are exactly "-", which are the find list's separators; {"a",
// "-", "b"} gives {1}.
QList<int> SeparatorRows(const QStringList& rows) {
  QList<int> separators;
  for (int i = 0; i < rows.size(); ++i) {
    if (rows.at(i) == QLatin1String("-")) separators.append(i);
  }
  return separators;
}

TEST_F(LanguageTest, FindListKeepsItsRowsInBothLanguages) {
  UseBuiltTranslations();
  // Separators must fall on the same rows in both languages, so a translation may change row texts
  // but may not add, drop or move rows.
  const QList<int> expectedSeparators{2, 12, 23, 26, 31, 33, 35};
  for (const char* lang : {"en", "ja"}) {
    Localization::SetUserLanguageForTesting(QString::fromLatin1(lang));
    const QString text = Localized::kFindList();
    const QStringList rows = text.split(QLatin1Char('\n'));
    // 37 rows with 7 separators leaves 30 entries.
    EXPECT_EQ(rows.size(), 37) << lang;
    EXPECT_EQ(SeparatorRows(rows), expectedSeparators) << lang;
    // An empty row would come from a doubled or trailing newline.
    EXPECT_FALSE(rows.contains(QString())) << lang;
    EXPECT_EQ(rows.last(), QStringLiteral("vrt2")) << lang;
  }
  const QString english = Localized::kFindList(QStringLiteral("en"));
  // The UTF-8 byte count pins the exact English content, not just its shape.
  EXPECT_EQ(english.toUtf8().size(), 424);
  EXPECT_TRUE(english.startsWith(QStringLiteral("Kanji\nNon Kanji\n-\n")));
}

TEST_F(LanguageTest, EveryConstantHasAJapaneseText) {
  UseBuiltTranslations();
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  for (const Named& constant : kAllConstants) {
    // Passing {} gives the user's language, Japanese here. The result must differ from the
    // explicit English text, so a key that was left untranslated is caught.
    const QString japanese = constant.text({});
    EXPECT_FALSE(japanese.isEmpty()) << constant.name;
    EXPECT_NE(japanese, constant.text(QStringLiteral("en"))) << constant.name;
  }
  // kLang and kLocal return the language code itself, so they read back as ja when the Japanese
  // file is in use.
  EXPECT_EQ(Localized::kLang(), QStringLiteral("ja"));
  EXPECT_EQ(LocalizedMenu::kLocal(), QStringLiteral("ja"));
}

TEST_F(LanguageTest, EnglishDefaultsKeepTheirExactCharacters) {
  UseBuiltTranslations();
  // With fr there is no translation, so every call returns its built-in English default.
  Localization::SetUserLanguageForTesting(QStringLiteral("fr"));  // no translations
  const struct {
    QString actual;
    QString expected;
  } cases[] = {
      {Localized::The_font_Kozuka_Mincho_Pr6N_R_is_not_installed(),
       QString::fromUtf8("The font \xE2\x80\x9CKozuka Mincho Pr6N R\xE2\x80\x9D is not "
                         "installed.")},
      {Regex::kAlert_Metacharacters(),
       QStringLiteral("Metacharacters ^ $ \\b cannot be used alone.")},
      {Localized::The_name_is_used_by_other_CIDs(),
       QStringLiteral("The name is used by other CID.")},
      {Localized::Read_File(), QStringLiteral("Read File...")},
      {LocalizedMenu::kImportGlyphsApp(), QStringLiteral("Impor Glyphs App...")},
      {LocalizedMenu::kDelete(), QStringLiteral("Delete")},
      {Localized::kLang(), QStringLiteral("en")},
      {LocalizedMenu::kLocal(), QStringLiteral("en")},
      {General::kQuit(), QStringLiteral("Quit")},
      {WindowChangeLogText::kChange_Log(), QStringLiteral("Change Log")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST_F(LanguageTest, MissingKeyFallsBackAloneAndKeysStaySeparate) {
  // Only two keys are translated here, so every other constant falls back on its own.
  UseJapanese(R"({"Localized.kSave": "保存", "Localized.kChangeLog": "変更履歴"})");
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  EXPECT_EQ(Localized::kSave(), QString::fromUtf8("保存"));
  EXPECT_EQ(Localized::kCancel(), QStringLiteral("Cancel"));
  // kLang has no entry in this file, so it stays en even though the language is ja: the language
  // code is a translated text like any other.
  EXPECT_EQ(Localized::kLang(), QStringLiteral("en"));
  EXPECT_EQ(Localized::kChangeLog(), QString::fromUtf8("変更履歴"));
  // This constant reads the same in English as kChangeLog but uses a separate key, so translating
  // one leaves the other in English.
  EXPECT_EQ(WindowChangeLogText::kChange_Log(), QStringLiteral("Change Log"));
}

TEST_F(LanguageTest, ExplicitLanguageWinsOverTheUsersLanguage) {
  UseBuiltTranslations();
  Localization::SetUserLanguageForTesting(QStringLiteral("en"));
  // An explicit language argument overrides the user's language in both directions.
  EXPECT_EQ(Localized::kLang(QStringLiteral("ja")), QStringLiteral("ja"));
  EXPECT_EQ(General::kQuit(QStringLiteral("ja")), QString::fromUtf8("終了"));
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  EXPECT_EQ(General::kQuit(QStringLiteral("en")), QStringLiteral("Quit"));
}

}  // namespace
