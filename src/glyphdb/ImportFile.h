#pragma once

#include <QString>
#include <functional>
#include <optional>

// What every import into the glyph table (the whole-table file, the Develop
// column files, the Glyphs map) shares: the file is read strictly as UTF-8,
// so that a file in another encoding (a spreadsheet's UTF-16 "Unicode Text",
// Latin-1) is refused before it can change a row, and the alerts that tell
// the user an import changed nothing.
namespace ImportFile {

struct Chosen {
  QString path;
  QString text;
};

// The opening steps of an import of a file the user chooses: the open dialog
// (no file type), the file read as by ReadText, and its folder remembered for
// the next file dialog. nullopt when the dialog was cancelled, the file is
// gone or it was refused.
std::optional<Chosen> ChooseAndRead(const std::function<void()>& showReadError);

// The file's text, a leading byte-order mark dropped. A file that is not
// UTF-8 is refused with the alert that says so, one that cannot be read with
// showReadError; both answer nullopt.
std::optional<QString> ReadText(const QString& path,
                                const std::function<void()>& showReadError);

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
