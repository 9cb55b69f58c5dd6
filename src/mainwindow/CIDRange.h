#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "glyphdb/GlyphRow.h"

// The predefined CID lists of the CID-list popup: thirty text files of CIDs
// in the resources folder "cid-range", one CID per line, listed in file order.
namespace CIDRange {

// The number of rows of the CID-list popup (lists and separators).
inline constexpr int kPopupRowCount = 37;

// The list file of a popup row ("Kanji.txt" for row 0); "" for a separator
// row and for any index outside the popup.
QString FileForRow(int row);

// What reading a list gave.
struct ListRows {
  // The file existed and held text: the list is shown with its count.
  bool listed = false;
  QList<GlyphRow> rows;
  // The file could not be opened or read.
  bool fileError = false;
  // The message of a failing row lookup; the rows read before it are kept
  // and the remaining lines are not looked up.
  QString lookupError;
};

// The lines of a list file's text: white space at both ends of the whole
// text dropped, then split at LF, CR LF and CR. Empty for a blank text.
QStringList ListLines(const QString& text);

// Reads the list file fileName of the "cid-range" folder and looks each line
// up as a CID. A missing file lists nothing and reports nothing.
ListRows Find(const QString& fileName);

}  // namespace CIDRange
