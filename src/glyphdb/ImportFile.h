#pragma once

#include <QString>

#include "shared/TextFile.h"

// What every import into the glyph table (the whole-table file, the Develop
// column files, the Glyphs map) shares: the file is read strictly as UTF-8,
// so that a file in another encoding (a spreadsheet's UTF-16 "Unicode Text",
// Latin-1) is refused before it can change a row, and the alerts that tell
// the user an import changed nothing.
namespace ImportFile {

// The file's text, a leading byte-order mark dropped. A file that is not
// UTF-8 comes back not ok() with notUtf8 set.
TextFile::Content Read(const QString& path);

// OK alert: the file (named by its file name) is not UTF-8 text and nothing
// was imported.
void ShowNotUtf8(const QString& path);

// OK alert: the import changed no row of the table.
void ShowNothingImported();

// The alerts' texts (keys "ImportFile.<name>").
QString kIs_not_UTF8_text(const QString& lang = {});
QString kNothing_was_imported_Save_it_as_UTF8(const QString& lang = {});
QString kNothing_was_imported(const QString& lang = {});
QString kNo_line_names_a_CID_of_the_table(const QString& lang = {});

}  // namespace ImportFile
