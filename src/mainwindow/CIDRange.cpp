/*
 * Maps each row of the CID-list popup to a list file in the "cid-range" resources folder and turns
 * that file into glyph rows. Find reads the file, splits its trimmed text into line views, and
 * looks all of them up at once in the InfoDB database. Separator rows give an empty file name,
 * which Find answers with an empty result.
 */
#include "mainwindow/CIDRange.h"

#include <QFileInfo>

#include "glyphdb/GlyphQueries.h"
#include "glyphdb/InfoDB.h"
#include "shared/AppPaths.h"
#include "shared/TextFile.h"

namespace CIDRange {
namespace {

// The list file of each popup row; "" marks a separator.
const char* const kFiles[kPopupRowCount] = {
    "Kanji.txt",
    "Non-Kanji.txt",
    "",
    "Kana-Full-Width.txt",
    "Kana-Full-Width-vert.txt",
    "Kana-Half-Width.txt",
    "Kana-Half-Width-vrt2.txt",
    "Kana-hkna.txt",
    "Kana-vkna.txt",
    "Kana-pkna.txt",
    "Kana-pkna-vert.txt",
    "Kana-U-PRESS.txt",
    "",
    "Proportional-exclude-pkna.txt",
    "Proportional-vrt2-exclude-pkna.txt",
    "Half-Width.txt",
    "Half-Width-vrt2.txt",
    "Third-Width.txt",
    "Third-Width-vrt2.txt",
    "Quarter-Width.txt",
    "Quarter-Width-vrt2.txt",
    "Zero-Width.txt",
    "Zero-Width-vrt2.txt",
    "",
    "Italic.txt",
    "Italic-vrt2.txt",
    "",
    "Ruby.txt",
    "Ruby-Kana.txt",
    "Ruby-Kana-vert.txt",
    "Ruby-Excluding-Kana.txt",
    "",
    "Space.txt",
    "",
    "Greek.txt",
    "",
    "vrt2.txt",
};

// The lines of ListLines, as views of text.
QList<QStringView> LineViews(const QString& text) {
  // Trimming the whole text keeps leading and trailing blank lines out of the list. Blank lines in
  // the middle stay and are looked up.
  const QStringView trimmed = QStringView(text).trimmed();
  // A blank text gives no lines instead of being split.
  if (trimmed.isEmpty()) return {};
  return TextFile::SplitLineViews(trimmed);
}

}  // namespace

QString FileForRow(int row) {
  // Any row outside the table gives "", as a separator row does.
  if (row < 0 || row >= kPopupRowCount) return QString();
  return QString::fromLatin1(kFiles[row]);
}

QStringList ListLines(const QString& text) {
  QStringList lines;
  for (const QStringView line : LineViews(text)) lines.append(line.toString());
  return lines;
}

ListRows Find(const QString& fileName) {
  ListRows result;
  // Separator rows: not listed, and no error reported.
  if (fileName.isEmpty()) return result;
  const QString path = AppPaths::Resource(QStringLiteral("cid-range/") + fileName);
  // A missing file is not an error: nothing is listed and both error fields stay clear.
  if (!QFileInfo::exists(path)) return result;
  const TextFile::Content file = TextFile::Read(path);
  if (!file.ok()) {
    result.fileError = true;
    return result;
  }
  // Views of the text: no line is copied on its way to the lookup.
  const QList<QStringView> lines = LineViews(file.text);
  // A file holding only white space stays unlisted.
  if (lines.isEmpty()) return result;
  GlyphQueries::Rows found = GlyphQueries::RowsWithCIDViews(InfoDB::DB(), lines);
  // Set even when the lookup failed part-way, so the rows found before the failure are still
  // shown.
  result.listed = true;
  result.rows = std::move(found.rows);
  result.lookupError = found.error;
  return result;
}

}  // namespace CIDRange
