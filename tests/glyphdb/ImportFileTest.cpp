/*
 * Checks the opening step every import shares: ImportFile::ChooseAndRead takes a path from the
 * fake file dialog, reads it and returns its path and text, or nullopt. A blank answer or a
 * missing file ends quietly. A folder counts as a read error through the callback. Bytes that are
 * not UTF-8 raise an alert instead. The last dialog folder is shared global state, so it is reset
 * before and after.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "GlyphdbFixtures.h"
#include "glyphdb/ImportFile.h"
#include "shared/General.h"

namespace {

using ImportFileTest = GlyphdbTest;

// The opening steps every import shares: only a readable UTF-8 file gets
// through, and only its folder is remembered for the next file dialog.
TEST_F(ImportFileTest, ChooseAndReadLetsOnlyReadableUtf8Through) {
  General::ResetLastDialogFolderForTesting();
  // mkpath makes bad/folder.csv a directory, so choosing it gets past the existence check and
  // fails only when it is read.
  QDir(scratch_.path()).mkpath("bad/folder.csv");
  QDir(scratch_.path()).mkpath("good");
  Fixtures::WriteFile(ScratchPath("bad/latin1.csv"), "caf\xE9");
  Fixtures::WriteFile(ScratchPath("good/in.csv"),
                      "\xEF\xBB\xBF"
                      "caf\xC3\xA9\n");
  // Counts calls of the read-error callback; the encoding failure below shows an alert instead and
  // leaves this count unchanged.
  int readErrors = 0;
  const auto choose = [&](const QString& answer) {
    dialogs_.fileAnswers = {answer};
    return ImportFile::ChooseAndRead([&] { ++readErrors; });
  };

  // A blank answer and a path that does not exist both give nullopt without any alert.
  EXPECT_EQ(choose(""), std::nullopt);
  EXPECT_EQ(choose(ScratchPath("bad/nowhere.csv")), std::nullopt);
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_EQ(choose(ScratchPath("bad/folder.csv")), std::nullopt);
  EXPECT_EQ(readErrors, 1);
  EXPECT_EQ(choose(ScratchPath("bad/latin1.csv")), std::nullopt);
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"OK|\u201Clatin1.csv\u201D is not UTF-8 text.|Nothing was "
                        "imported. Save the file as UTF-8 and import it again."});
  EXPECT_EQ(readErrors, 1);
  // No failed choice moves the remembered folder to bad.
  EXPECT_NE(General::LastDialogFolder(), ScratchPath("bad"));

  const auto chosen = choose(ScratchPath("good/in.csv"));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, ScratchPath("good/in.csv"));
  // The leading bytes are not part of the returned text, and the two-byte sequence reads as one
  // character.
  EXPECT_EQ(chosen->text, "caf\u00E9\n");
  EXPECT_EQ(General::LastDialogFolder(), ScratchPath("good"));
  // Five choose calls made five file requests; the first is an open request.
  EXPECT_EQ(dialogs_.fileRequests.size(), 5);
  EXPECT_EQ(dialogs_.fileRequests[0].kind, "open");
  General::ResetLastDialogFolderForTesting();
}

}  // namespace
