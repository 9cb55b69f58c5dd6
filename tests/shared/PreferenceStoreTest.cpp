/*
 * Checks PreferenceStore, a JSON object held in memory that is loaded from and saved to
 * <name>.pref in the support folder provided by FreshSupportFolder. Load judges the file's
 * contents to decide whether to replace members set earlier, and Save writes nothing for a store
 * that was never loaded. A failed write or replacement leaves the existing file in place with no
 * temporary file beside it. Get, GetArrayInteger and the const index operator throw
 * PreferenceNotFoundException for absent names, and members of any kind, unknown ones included,
 * survive a save and a reload.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <utility>

#include "common/TestFolders.h"
#include "shared/PreferenceStore.h"

namespace {

using Preferences::PreferenceNotFoundException;
using Preferences::PreferenceStore;

// An object whose member holds arrays nested levels deep (the object itself
// is one more level).
QByteArray Nested(int levels) {
  // Nested(2) gives {"Deep": [[]]}, three levels counting the object, so Nested(kMaxDepth - 1)
  // reaches exactly kMaxDepth.
  return "{\"Deep\": " + QByteArray(levels, '[') + QByteArray(levels, ']') + "}";
}

class PreferenceStoreTest : public FreshSupportFolder {
 protected:
  // The QFile truncates the file on open and closes it when it leaves scope, so the store reads
  // the finished file.
  void WriteFile(const QByteArray& text) {
    QFile file(SupportPath("varentis.pref"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray ReadFile() {
    QFile file(SupportPath("varentis.pref"));
    // The marker stands out in a failed comparison when the file is absent.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
};

TEST_F(PreferenceStoreTest, LoadAnswersByWhatTheFileHolds) {
  struct Case {
    const char* name;
    std::optional<QByteArray> file;  // nullopt: no file
    bool loads;
    bool keepsEarlierMember;  // the member set before Load survives
  } cases[] = {
      {"no file", std::nullopt, false, true},
      {"empty", QByteArray(""), true, false},
      {"blanks only", QByteArray(" \n\t "), true, false},
      {"invalid JSON", QByteArray("{\"ListSize\": "), false, true},
      {"root is an array", QByteArray("[1, 2]"), false, true},
      {"root is a number", QByteArray("12"), false, true},
      {"nested as deep as allowed", Nested(PreferenceStore::kMaxDepth - 1), true, false},
      {"nested one level too deep", Nested(PreferenceStore::kMaxDepth), false, true},
      {"brackets inside texts do not nest",
       "{\"a\": \"" + QByteArray(200, '[') + "\\\"" + QByteArray(200, '{') + "\"}", true,
       false},
      {"object", QByteArray("  {\"ListSize\": 14}\n"), true, false},
  };
  // Empty or blank files count as a successful load that drops earlier members. A missing,
  // unparsable, non-object or too-deep file fails and leaves those members alone. The bracket case
  // puts 200 [ and 200 { inside one string with an escaped quote between them, so the depth check
  // must skip string contents and escapes.
  for (const auto& c : cases) {
    QFile::remove(SupportPath("varentis.pref"));
    if (c.file) WriteFile(*c.file);
    // A fresh store each round, so the only member that can survive Load is the Earlier one set
    // below.
    PreferenceStore prefs("varentis");
    prefs.Set("Earlier", 1);
    EXPECT_EQ(prefs.Load(), c.loads) << c.name;
    EXPECT_EQ(prefs.Has("Earlier"), c.keepsEarlierMember) << c.name;
    EXPECT_EQ(prefs.FilePath(), SupportPath("varentis.pref")) << c.name;
  }
  // The last case left the object file in place, so a new store reads 14 back.
  PreferenceStore prefs("varentis");
  ASSERT_TRUE(prefs.Load());
  EXPECT_EQ(prefs.Get("ListSize"), 14);
}

TEST_F(PreferenceStoreTest, LoadCreatesTheMissingFolder) {
  // Load must recreate the support folder even when it then fails for lack of a file.
  QDir(support_.path()).removeRecursively();
  PreferenceStore prefs("varentis");
  EXPECT_FALSE(prefs.Load());
  EXPECT_TRUE(QFileInfo(support_.path()).isDir());
}

TEST_F(PreferenceStoreTest, SaveBeforeLoadOrRemoveWritesNothing) {
  PreferenceStore prefs("varentis");
  prefs.Set("ListSize", 12);
  // Set alone does not make Save write; the store was never loaded.
  EXPECT_FALSE(prefs.Save());
  EXPECT_FALSE(QFile::exists(SupportPath("varentis.pref")));
}

TEST_F(PreferenceStoreTest, SaveWritesPrettyPrintedJsonKeepingMemberOrder) {
  PreferenceStore prefs("varentis");
  prefs.Load();
  prefs.Set("B", 1);
  prefs.Set("A", "x");
  ASSERT_TRUE(prefs.Save());
  // Two-space indent, no trailing newline, and members in insertion order rather than sorted, so B
  // comes before A.
  EXPECT_EQ(ReadFile(), QByteArray("{\n  \"B\": 1,\n  \"A\": \"x\"\n}"));
}

TEST_F(PreferenceStoreTest, SaveReplacesTheFileLeavingNoTemporaryFile) {
  WriteFile("{\"Old\": true}");
  PreferenceStore prefs("varentis");
  ASSERT_TRUE(prefs.Load());
  prefs.Set("New", 2);
  ASSERT_TRUE(prefs.Save());
  // Only the pref file remains, so nothing written along the way is left behind.
  EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files), QStringList{"varentis.pref"})
      << "no temporary file is left behind";
}

// A disk that fills up during the save: the file size limit makes the write
// fail part-way, as a full disk would.
TEST_F(PreferenceStoreTest, AWriteThatFailsPartWayKeepsThePreviousFile) {
  WriteFile("{\"ListSize\": 14}");
  PreferenceStore prefs("varentis");
  ASSERT_TRUE(prefs.Load());
  // 256 KiB of text, far beyond the 16 KiB limit set below, so the write must fail part-way.
  prefs.Set("Large", std::string(256 * 1024, 'x'));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring the signal
  // turns it into a failed write instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 16 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool written = prefs.Save();
  // The limit and the handler are restored before any expectation, so a failure cannot leave them
  // set for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(), QByteArray("{\"ListSize\": 14}"));
  EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files), QStringList{"varentis.pref"});
}

TEST_F(PreferenceStoreTest, SaveFailsWhenTheFileCannotBeReplaced) {
  PreferenceStore prefs("varentis");
  prefs.Load();
  // A directory at the file's path blocks replacing it.
  QDir(support_.path()).mkdir("varentis.pref");
  prefs.Set("ListSize", 12);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(QFileInfo(SupportPath("varentis.pref")).isDir());
  // The failed save leaves no stray file either.
  EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(PreferenceStoreTest, GetOfAnAbsentNameRaisesTheNamedException) {
  PreferenceStore prefs("varentis");
  try {
    prefs.Get("ListSize");
    FAIL() << "no exception";
  } catch (const PreferenceNotFoundException& e) {
    EXPECT_EQ(e.Message(), "Preference value 'ListSize' does not exist.");
  }
  EXPECT_THROW(prefs.GetArrayInteger("XYWH"), PreferenceNotFoundException);
  // std::as_const selects the const operator[], which throws for an absent name; the non-const one
  // is used later to add a member.
  EXPECT_THROW(std::as_const(prefs)["XYWH"], PreferenceNotFoundException);
}

TEST_F(PreferenceStoreTest, GetArrayIntegerTruncatesEachNumber) {
  struct Case {
    const char* json;
    std::vector<qint64> expected;
  } cases[] = {
      {"[10, 20, 300, 400]", {10, 20, 300, 400}},
      {"[12.9, -3.7, 0.5, -0.5]", {12, -3, 0, 0}},
      {"[1e3, \"7\", true, null]", {1000, 0, 0, 0}},
      {"[[1, 2], 3]", {0, 2, 3}},  // only the first brackets are taken off
      {"[]", {}},
      {"{\"a\": 5}", {0}},
  };
  PreferenceStore prefs("varentis");
  // Numbers are truncated toward zero and other kinds give 0; an object gives a single 0. The
  // stored JSON must stay as it was.
  for (const auto& c : cases) {
    prefs.Set("A", PreferenceStore::Json::parse(c.json));
    EXPECT_EQ(prefs.GetArrayInteger("A"), c.expected) << c.json;
    EXPECT_EQ(prefs.Get("A"), PreferenceStore::Json::parse(c.json))
        << "stored value unchanged";
  }
  prefs.Set("A", 5);
  // A plain number is not an array, so this throws std::domain_error rather than
  // PreferenceNotFoundException.
  EXPECT_THROW(prefs.GetArrayInteger("A"), std::domain_error);
}

TEST_F(PreferenceStoreTest, ArraysAndUnknownMembersSurviveSaveAndLoad) {
  WriteFile("{\"Unknown\": {\"deep\": [1, \"two\"]}}");
  {
    // This store is destroyed at the end of the block, before the second store reads the file.
    PreferenceStore prefs("varentis");
    ASSERT_TRUE(prefs.Load());
    prefs.SetArrayInteger("XYWH", {10, 20, 300, 400});
    prefs["Text"] = "日本";
    EXPECT_EQ(prefs.GetArrayInteger("XYWH"), (std::vector<qint64>{10, 20, 300, 400}));
    ASSERT_TRUE(prefs.Save());
  }
  PreferenceStore prefs("varentis");
  ASSERT_TRUE(prefs.Load());
  EXPECT_EQ(prefs.GetArrayInteger("XYWH"), (std::vector<qint64>{10, 20, 300, 400}));
  EXPECT_EQ(prefs.Get("Unknown"),
            PreferenceStore::Json::parse(R"({"deep": [1, "two"]})"));
  // The cast reaches the const operator[] for a read-only lookup.
  EXPECT_EQ(static_cast<const PreferenceStore&>(prefs)["Text"], "日本");
}

TEST_F(PreferenceStoreTest, RemoveDeletesOnlyTheFile) {
  WriteFile("{\"ListSize\": 15}");
  PreferenceStore prefs("varentis");
  ASSERT_TRUE(prefs.Load());
  // Remove deletes only the file. The folder and the in-memory values stay, and a later Save
  // writes them again.
  prefs.Remove();
  EXPECT_FALSE(QFile::exists(SupportPath("varentis.pref")));
  EXPECT_TRUE(QFileInfo(support_.path()).isDir());
  EXPECT_EQ(prefs.Get("ListSize"), 15);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadFile(), QByteArray("{\n  \"ListSize\": 15\n}"));
}

}  // namespace
