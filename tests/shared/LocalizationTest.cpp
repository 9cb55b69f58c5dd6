/*
 * Checks that Localization::Lookup reads per-language JSON files from the resources folder and
 * falls back to the given English default key by key. The fixture builds a temporary resources
 * folder holding one valid Japanese file and one unparsable one, then points AppPaths at it.
 * TearDown restores the previous folder and English for later tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/TestFolders.h"
#include "shared/AppPaths.h"
#include "shared/Localization.h"

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources_.isValid());
    QDir(resources_.path()).mkpath("translations/ja");
    QFile a(resources_.filePath("translations/ja/a.json"));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    // The number for M.kBad shows that an entry which is not a text is skipped in favour of the
    // default.
    a.write(R"({"M.kSave": "保存", "M.kBad": 3})");
    a.close();
    QFile b(resources_.filePath("translations/ja/b.json"));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // The good file's texts must still load while this unparsable file sits beside it.
    b.write("not json");
    previous_ = AppPaths::ResourcesFolder();
    AppPaths::SetResourcesFolderForTesting(resources_.path());
  }
  void TearDown() override {
    Localization::SetUserLanguageForTesting("en");
    AppPaths::SetResourcesFolderForTesting(previous_);
  }
  QTemporaryDir resources_;
  QString previous_;
};

TEST_F(LocalizationTest, FallsBackPerKeyAndFollowsTheLanguage) {
  struct Case {
    const char* key;
    const char* language;
    QString expected;
  } cases[] = {
      {"M.kSave", "ja", QString::fromUtf8("保存")},
      {"M.kSave", "en", "Save"},
      {"M.kMissing", "ja", "Save"},  // key absent: its English default
      {"M.kBad", "ja", "Save"},      // not a text: ignored
  };
  for (const auto& c : cases) {
    Localization::SetUserLanguageForTesting(c.language);
    EXPECT_EQ(Localization::Lookup(c.key, "Save"), c.expected) << c.key << " " << c.language;
    // The answer must be the same whether the language comes from the user setting or is passed
    // explicitly.
    EXPECT_EQ(Localization::Lookup(c.key, "Save", c.language), c.expected);
  }
}

}  // namespace
