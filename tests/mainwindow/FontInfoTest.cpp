/*
 * Checks how AFDKO finds the tx and spot executables, how FontInfo runs them on a font file, and
 * how FontInfo turns their text output into a BaseFontMetrics record or a named failure. Fake
 * shell scripts are written into a temporary resources folder owned by each test. They print
 * recorded fixture output only when called with the expected arguments, and they append one line
 * to runs.log so a test can count completed runs. The fixture redirects the resources folder in
 * SetUp and restores it in TearDown, and resets the tool paths, the stored record and the quit
 * request on both sides. Each test that runs tools calls AFDKO::Get only after writing the
 * scripts, because Get looks for them when it is called.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "mainwindow/AFDKO.h"
#include "mainwindow/FontInfo.h"
#include "platform/FontLookup.h"
#include "shared/AppPaths.h"
#include "shared/General.h"

namespace {

// Recorded tool output lives in the afdko subfolder of the data folder set at build time by
// VARENTIS_TEST_DATA_DIR. The fake scripts read their output from the same files with cat, so a
// fixture and a fake run always agree.
const QString kDataDir = QStringLiteral(VARENTIS_TEST_DATA_DIR "/afdko");

// Reads a recorded file whole. A missing file records a failure through EXPECT_TRUE but still
// returns an empty array, so the comparisons that use it fail as well and the test goes on
// running.
QByteArray Fixture(const QString& name) {
  QFile file(kDataDir + QLatin1Char('/') + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// Aggregate initialisation fills the ToolOutputs fields in declaration order: tx -4 output, then
// spot output for hmtx, vmtx, head and VORG. The record tests start from this unchanged set and
// alter one field.
FontInfo::ToolOutputs FixtureOutputs() {
  return {Fixture("tx-4.txt"), Fixture("spot-hmtx.txt"), Fixture("spot-vmtx.txt"),
          Fixture("spot-head.txt"), Fixture("spot-VORG.txt")};
}

// Prefixes the sh shebang and sets owner read, write and execute after closing, so the file can be
// launched directly as a program. An ASSERT_TRUE failure here returns only from this helper, not
// from the calling test.
void WriteScript(const QString& path, const QByteArray& body) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n" + body);
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                      QFileDevice::ExeOwner);
}

// Stand-ins for tx and spot that print the saved real output, but only when
// called with the option list and one existing font file; they also write a
// warning to standard error, which must not reach the parsers.
const QByteArray kFakeTx =
    "echo 'tx: warning: something' >&2\n"
    "[ \"$#\" -eq 2 ] && [ \"$1\" = -4 ] && [ -f \"$2\" ] || exit 2\n"
    "echo run >> \"$(dirname \"$0\")/runs.log\"\n"
    "cat '" +
    kDataDir.toUtf8() + "/tx-4.txt'\n";
// spot takes three arguments: -t, a table tag and the font file. The tag picks the file, so tag
// hmtx prints spot-hmtx.txt. The quoting closes the single-quoted path around "$2", which lets the
// tag expand while the data folder path stays literal even if it holds blanks.
const QByteArray kFakeSpot =
    "echo 'spot [WARNING]: something' >&2\n"
    "[ \"$#\" -eq 3 ] && [ \"$1\" = -t ] && [ -f \"$3\" ] || exit 2\n"
    "echo run >> \"$(dirname \"$0\")/runs.log\"\n"
    "cat '" +
    kDataDir.toUtf8() + "/spot-'\"$2\"'.txt'\n";

// A resources folder of its own, the tools forgotten, no record and no
// Quit request left over from another test.
class FontInfoTest : public ::testing::Test {
 protected:
  // The current folder is saved before the redirect so TearDown can put it back. The resets then
  // clear tool paths, the record and any quit request left by an earlier test.
  void SetUp() override {
    ASSERT_TRUE(resources_.isValid());
    previousResources_ = AppPaths::ResourcesFolder();
    AppPaths::SetResourcesFolderForTesting(resources_.path());
    AFDKO::ResetForTesting();
    FontInfo::ResetForTesting();
    General::ResetQuitRequestForTesting();
  }
  // Restoring here as well as resetting in SetUp means a failing test still leaves no redirected
  // folder or tool paths behind. The font lookup configuration is reset here because only some
  // tests set one.
  void TearDown() override {
    AppPaths::SetResourcesFolderForTesting(previousResources_);
    AFDKO::ResetForTesting();
    FontInfo::ResetForTesting();
    FontLookup::UseConfigFileForTesting({});
    General::ResetQuitRequestForTesting();
  }
  QString Resource(const QString& name) const { return resources_.filePath(name); }
  void InstallFakeTools() {
    WriteScript(Resource("tx"), kFakeTx);
    WriteScript(Resource("spot"), kFakeSpot);
  }
  // Each run that passed a fake's argument checks adds one newline to the log. A run that exits
  // before the echo, such as one rejected with exit 2, is not counted. No log file means zero
  // runs.
  int ToolRuns() const {
    QFile log(Resource("runs.log"));
    if (!log.open(QIODevice::ReadOnly)) return 0;
    return log.readAll().count('\n');
  }
  // A font file whose path holds blanks; its bytes do not matter to the fakes.
  QString FontWithBlanks() {
    const QString folder = Resource("Font Folder");
    QDir().mkpath(folder);
    // Blanks in both the folder name and the file name test that the path reaches each tool as one
    // argument. The fakes exit 2 unless they get exactly two or three arguments with an existing
    // file last.
    const QString path = folder + "/Koz Min.otf";
    QFile file(path);
    // Opening for writing creates an empty file. That is enough for the fakes' -f test, while the
    // real tools reject it as a font.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }

  // Removed with its contents when the fixture is destroyed. That happens after TearDown has
  // pointed the app back at previousResources_.
  QTemporaryDir resources_;
  QString previousResources_;
  // Collects alerts instead of showing them. AlertLines gives one string per alert with its parts
  // joined by |, which is the form the expected values use.
  ScriptedDialogs dialogs_;
};

// spot is looked for before tx. With neither present, only spot is reported; tx is reported only
// once spot exists. A tool's path stays empty until the tool is found.
TEST_F(FontInfoTest, GetReportsTheFirstMissingTool) {
  AFDKO::Get();  // neither tool
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"Quit|spot not found.|Please download this app again."});
  EXPECT_TRUE(AFDKO::spotBin().isEmpty());
  EXPECT_TRUE(AFDKO::txBin().isEmpty());

  // Cleared between calls so that each check sees only the alert raised by the latest Get.
  dialogs_.alerts.clear();
  WriteScript(Resource("spot"), kFakeSpot);
  AFDKO::Get();
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"Quit|tx not found.|Please download this app again."});
  EXPECT_TRUE(AFDKO::txBin().isEmpty());

  dialogs_.alerts.clear();
  WriteScript(Resource("tx"), kFakeTx);
  AFDKO::Get();
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_EQ(AFDKO::spotBin(), Resource("spot"));
  EXPECT_EQ(AFDKO::txBin(), Resource("tx"));
}

// The five runs are tx -4 and spot -t for four tables. Each fake writes a warning to standard
// error, and the fixture comparison shows that warning was kept out of the captured output.
TEST_F(FontInfoTest, RunsTheFiveToolsWithAnArgumentList) {
  InstallFakeTools();
  AFDKO::Get();
  const auto outputs = FontInfo::RunTools(FontWithBlanks());
  ASSERT_TRUE(std::holds_alternative<FontInfo::ToolOutputs>(outputs));
  // Five log lines show that every run passed the argument checks, so the path with blanks arrived
  // intact each time.
  EXPECT_EQ(ToolRuns(), 5);
  const auto& read = std::get<FontInfo::ToolOutputs>(outputs);
  EXPECT_EQ(read.cids, Fixture("tx-4.txt"));  // standard output only
  EXPECT_EQ(read.vorg, Fixture("spot-VORG.txt"));
}

TEST_F(FontInfoTest, TheFirstFailingRunInOrderIsNamed) {
  WriteScript(Resource("tx"), kFakeTx);
  // The case block comes before kFakeSpot, so the VORG and vmtx runs exit 1 before reaching the
  // log line. VORG fails at once, while vmtx fails only after sleeping 0.3 seconds.
  WriteScript(Resource("spot"),
              "case \"$2\" in\n"
              "  VORG) echo 'spot: cannot read VORG' >&2; exit 1;;\n"
              "  vmtx) sleep 0.3; echo 'spot: cannot read vmtx' >&2; exit 1;;\n"
              "esac\n" +
                  kFakeSpot);
  AFDKO::Get();
  const auto outputs = FontInfo::RunTools(FontWithBlanks());
  ASSERT_TRUE(std::holds_alternative<FontInfo::ToolFailure>(outputs));
  const auto& failure = std::get<FontInfo::ToolFailure>(outputs);
  // VORG fails first in time, but vmtx comes first in the order of the runs.
  EXPECT_EQ(failure.tool, "spot -t vmtx");
  // The reason is the failing run's standard error text, the line echoed to >&2.
  EXPECT_EQ(failure.reason, "spot: cannot read vmtx");
  EXPECT_EQ(ToolRuns(), 3);  // tx, hmtx and head ran to their end as well
}

// Each stand-in waits until all five have started; run one after another,
// the first would wait in vain and fail.
TEST_F(FontInfoTest, TheFiveRunsRunAtTheSameTime) {
  // Each process makes one unique file under started, then polls every 0.05 seconds until five
  // files exist. After 600 polls, about 30 seconds, it prints ran alone and exits 3. The normal
  // fake body follows the wait, so the checks and output are unchanged.
  const QByteArray waitForAll =
      "mkdir -p \"$(dirname \"$0\")/started\"\n"
      "mktemp \"$(dirname \"$0\")/started/XXXXXX\" > /dev/null\n"
      "i=0\n"
      "while [ \"$(ls \"$(dirname \"$0\")/started\" | wc -l)\" -lt 5 ]; do\n"
      "  i=$((i + 1)); [ $i -gt 600 ] && { echo 'ran alone' >&2; exit 3; }\n"
      "  sleep 0.05\n"
      "done\n";
  WriteScript(Resource("tx"), waitForAll + kFakeTx);
  WriteScript(Resource("spot"), waitForAll + kFakeSpot);
  AFDKO::Get();
  const auto outputs = FontInfo::RunTools(FontWithBlanks());
  // If a run fails, its reason is printed, for example ran alone when the runs did not overlap.
  ASSERT_TRUE(std::holds_alternative<FontInfo::ToolOutputs>(outputs))
      << std::get<FontInfo::ToolFailure>(outputs).reason.toStdString();
  EXPECT_EQ(ToolRuns(), 5);
  EXPECT_EQ(std::get<FontInfo::ToolOutputs>(outputs).hmtx, Fixture("spot-hmtx.txt"));
}

// Uses the real tx and spot copied from the build's resources on the empty file from
// FontWithBlanks. tx -4 is named as the failure, and its reason carries the font's full path.
TEST_F(FontInfoTest, RealToolsFailOnAFileThatIsNoFont) {
  for (const char* tool : {"tx", "spot"}) {
    ASSERT_TRUE(QFile::copy(TestFolders::BuildResources() + "/" + tool, Resource(tool)));
  }
  AFDKO::Get();
  const QString notAFont = FontWithBlanks();
  const auto outputs = FontInfo::RunTools(notAFont);
  ASSERT_TRUE(std::holds_alternative<FontInfo::ToolFailure>(outputs));
  const auto& failure = std::get<FontInfo::ToolFailure>(outputs);
  EXPECT_EQ(failure.tool, "tx -4");
  EXPECT_TRUE(failure.reason.contains(notAFont)) << failure.reason.toStdString();
}

// MakeRecord parses outputs it is given and runs nothing, so this test needs no AFDKO::Get. The
// expected numbers come from the fixture files: 16 CIDs ending at 1002, 16 widths and heights,
// units per em 1000, and VORG entry 3 equal to -50.
TEST_F(FontInfoTest, RecordFromRealOutput) {
  const auto made = FontInfo::MakeRecord({"/fonts/k.otf", 0}, FixtureOutputs());
  ASSERT_TRUE(std::holds_alternative<BaseFontMetrics>(made));
  const BaseFontMetrics& font = std::get<BaseFontMetrics>(made);
  EXPECT_EQ(font.File, "/fonts/k.otf");
  EXPECT_EQ(font.PSFontName, "KozMinPr6N-Regular");
  EXPECT_EQ(font.Ascender, 880);
  EXPECT_EQ(font.Descender, -120);
  EXPECT_EQ(font.UPM, 1000);
  EXPECT_EQ(font.CID.size(), 16);
  EXPECT_EQ(font.CID.last(), 1002);
  EXPECT_EQ(font.Width.size(), 16);
  EXPECT_EQ(font.Height.size(), 16);
  EXPECT_EQ(font.VORG.value(3), -50);
}

// Each case swaps one field for output the record cannot use: a tx header with no glyph lines, a
// different hmtx fixture, an empty vmtx, or a unitsPerEm of 0. The failure must name the tool
// whose output was swapped.
TEST_F(FontInfoTest, RecordRefusesOutputItCannotDrawWith) {
  const struct {
    const char* tool;
    // A pointer to a ToolOutputs member lets one loop overwrite a different field in each case.
    QByteArray FontInfo::ToolOutputs::*output;
    QByteArray replacement;
  } cases[] = {
      {"tx -4", &FontInfo::ToolOutputs::cids, "## glyph[tag] {cid,iFD,LanguageGroup}\n"},
      {"spot -t hmtx", &FontInfo::ToolOutputs::hmtx, Fixture("spot-hmtx-all-long.txt")},
      {"spot -t vmtx", &FontInfo::ToolOutputs::vmtx, ""},
      {"spot -t head", &FontInfo::ToolOutputs::head, "unitsPerEm =0\n"},
  };
  for (const auto& c : cases) {
    FontInfo::ToolOutputs outputs = FixtureOutputs();
    outputs.*c.output = c.replacement;
    const auto made = FontInfo::MakeRecord({"/fonts/k.otf", 0}, outputs);
    ASSERT_TRUE(std::holds_alternative<FontInfo::ToolFailure>(made)) << c.tool;
    EXPECT_EQ(std::get<FontInfo::ToolFailure>(made).tool, c.tool);
  }
}

// Values no font can hold would overflow the glyph view's arithmetic; the
// limits themselves are fine.
TEST_F(FontInfoTest, RecordRefusesValuesNoFontCanHold) {
  // Each case edits one number in a fixture by text replacement. refusedBy names the tool that
  // should be blamed. The bounds shown are unitsPerEm 16 to 16384, advances 0 to 65535, and VORG
  // origins -32768 to 32767, each limit accepted and the next value refused.
  const struct {
    QByteArray FontInfo::ToolOutputs::*output;
    const char* from;
    const char* to;
    const char* refusedBy;  // nullptr: accepted
  } cases[] = {
      {&FontInfo::ToolOutputs::head, "=1000", "=1", "spot -t head"},
      {&FontInfo::ToolOutputs::head, "=1000", "=15", "spot -t head"},
      {&FontInfo::ToolOutputs::head, "=1000", "=16", nullptr},
      {&FontInfo::ToolOutputs::head, "=1000", "=16384", nullptr},
      {&FontInfo::ToolOutputs::head, "=1000", "=16385", "spot -t head"},
      {&FontInfo::ToolOutputs::hmtx, "{256,", "{10000000000,", "spot -t hmtx"},
      {&FontInfo::ToolOutputs::hmtx, "{256,", "{65535,", nullptr},
      {&FontInfo::ToolOutputs::hmtx, "{256,", "{65536,", "spot -t hmtx"},
      {&FontInfo::ToolOutputs::vmtx, "{1000,", "{65536,", "spot -t vmtx"},
      {&FontInfo::ToolOutputs::vmtx, "{1000,", "{0,", nullptr},
      {&FontInfo::ToolOutputs::vorg, "= -50", "= -32768", nullptr},
      {&FontInfo::ToolOutputs::vorg, "= -50", "= -32769", "spot -t VORG"},
      {&FontInfo::ToolOutputs::vorg, "= 900", "= 32767", nullptr},
      {&FontInfo::ToolOutputs::vorg, "= 900", "= 32768", "spot -t VORG"},
  };
  for (const auto& c : cases) {
    FontInfo::ToolOutputs outputs = FixtureOutputs();
    QByteArray& output = outputs.*c.output;
    // Checking that the text to replace is present keeps a changed fixture from passing a case
    // with the output left untouched.
    ASSERT_TRUE(output.contains(c.from)) << c.from;
    output.replace(c.from, c.to);
    const auto made = FontInfo::MakeRecord({"/fonts/k.otf", 0}, outputs);
    if (!c.refusedBy) {
      EXPECT_TRUE(std::holds_alternative<BaseFontMetrics>(made)) << c.to;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<FontInfo::ToolFailure>(made)) << c.to;
    const auto& failure = std::get<FontInfo::ToolFailure>(made);
    EXPECT_EQ(failure.tool, c.refusedBy) << c.to;
    // All range refusals share the one reason text from AFDKO::Its_output_has_an_unexpected_form.
    EXPECT_EQ(failure.reason, AFDKO::Its_output_has_an_unexpected_form()) << c.to;
  }
}

TEST_F(FontInfoTest, MissingFontRunsNoToolAndLeavesNoRecord) {
  InstallFakeTools();
  AFDKO::Get();
  // A configuration that lists only an empty folder.
  QDir().mkpath(Resource("no-fonts"));
  QFile conf(Resource("fonts.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" +
             Resource("no-fonts").toUtf8() + "</dir><cachedir>" +
             Resource("cache").toUtf8() + "</cachedir></fontconfig>\n");
  conf.close();
  FontLookup::UseConfigFileForTesting(conf.fileName());

  // Lookup fails before any tool starts. The run log stays absent, no base font record is kept,
  // and both a Quit alert and a quit request result.
  FontInfo::MakeBaseFontInstance();
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"Quit|The font “Kozuka Mincho Pr6N R” is not installed.|"
                        "Required as a standard font for AJ1."});
  EXPECT_TRUE(General::QuitRequested());
  EXPECT_EQ(FontInfo::BaseFont(), nullptr);
  EXPECT_EQ(ToolRuns(), 0);
}

#ifdef VARENTIS_TEST_FONTCONFIG_FILE
// The generated stand-in of the reference font, found through the fontconfig
// configuration that lists only its folder, read by the real tools.
TEST_F(FontInfoTest, BuildsTheRecordFromTheInstalledFont) {
  // Real tools again, found through a configuration file named by VARENTIS_TEST_FONTCONFIG_FILE.
  // This test is compiled only when the build defines that macro.
  for (const char* tool : {"tx", "spot"}) {
    ASSERT_TRUE(QFile::copy(TestFolders::BuildResources() + "/" + tool, Resource(tool)));
  }
  AFDKO::Get();
  FontLookup::UseConfigFileForTesting(VARENTIS_TEST_FONTCONFIG_FILE);

  FontInfo::MakeBaseFontInstance();
  EXPECT_TRUE(dialogs_.alerts.isEmpty())
      << dialogs_.AlertLines().join("\n").toStdString();
  const BaseFontMetrics* font = FontInfo::BaseFont();
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->File.startsWith(VARENTIS_TEST_FONT_DIR));
  EXPECT_GT(font->UPM, 0);
  EXPECT_FALSE(font->CID.isEmpty());
  // Width and Height must hold at least one entry per CID, and may hold more.
  EXPECT_GE(font->Width.size(), font->CID.size());
  EXPECT_GE(font->Height.size(), font->CID.size());
  // The stand-in is dense: glyph index equals CID.
  for (qsizetype gid = 0; gid < font->CID.size(); ++gid) ASSERT_EQ(font->CID[gid], gid);
}
#endif

}  // namespace
