/*
 * Holds the shared opening of an import. ChooseAndRead runs the open dialog, then ReadText, and
 * remembers the file only after it was read. ReadText reads strictly as UTF-8 and tests the
 * encoding before other failures, so a wrong encoding gets its own alert. The alert texts come
 * from Localization::Lookup by key, with English fallbacks.
 */
#include "glyphdb/ImportFile.h"

#include <QFileInfo>

#include "shared/General.h"
#include "shared/Localization.h"
#include "shared/TextFile.h"

namespace ImportFile {

std::optional<Chosen> ChooseAndRead(const std::function<void()>& showReadError) {
  const QString path = General::ShowOpenPanel(QString());
  // A cancelled dialog or a file that is gone gives nullopt without any alert.
  if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
  auto text = ReadText(path, showReadError);
  if (!text) return std::nullopt;
  // The file is noted only after it was read and accepted.
  General::NoteFileUsed(path);
  return Chosen{path, std::move(*text)};
}

std::optional<QString> ReadText(const QString& path,
                                const std::function<void()>& showReadError) {
  TextFile::Content file = TextFile::Read(path, TextFile::Utf8::Strict);
  // This test comes before ok(), so a file refused for its encoding gets the UTF-8 alert and not
  // showReadError.
  if (file.notUtf8) {
    ShowNotUtf8(path);
    return std::nullopt;
  }
  if (!file.ok()) {
    showReadError();
    return std::nullopt;
  }
  return std::move(file.text);
}

void ShowNotUtf8(const QString& path) {
  // %1 gets only the file name, not the full path.
  General::ShowAlertOK(kIs_not_UTF8_text().arg(QFileInfo(path).fileName()),
                       kNothing_was_imported_Save_it_as_UTF8());
}

void ShowNothingImported() {
  General::ShowAlertOK(kNothing_was_imported(), kNo_line_names_a_CID_of_the_table());
}

// The lang argument passes through to Lookup; its empty default is what the alerts above use.
QString kIs_not_UTF8_text(const QString& lang) {
  return Localization::Lookup("ImportFile.kIs_not_UTF8_text",
                              "\u201C%1\u201D is not UTF-8 text.", lang);
}

QString kNothing_was_imported_Save_it_as_UTF8(const QString& lang) {
  return Localization::Lookup(
      "ImportFile.kNothing_was_imported_Save_it_as_UTF8",
      "Nothing was imported. Save the file as UTF-8 and import it again.", lang);
}

QString kNothing_was_imported(const QString& lang) {
  return Localization::Lookup("ImportFile.kNothing_was_imported",
                              "Nothing was imported into the database.", lang);
}

QString kNo_line_names_a_CID_of_the_table(const QString& lang) {
  return Localization::Lookup("ImportFile.kNo_line_names_a_CID_of_the_table",
                              "No line of the file names a CID of the table.", lang);
}

}  // namespace ImportFile
