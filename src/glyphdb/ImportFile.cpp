#include "glyphdb/ImportFile.h"

#include <QFileInfo>

#include "shared/General.h"
#include "shared/Localization.h"

namespace ImportFile {

TextFile::Content Read(const QString& path) {
  return TextFile::Read(path, TextFile::Utf8::Strict);
}

void ShowNotUtf8(const QString& path) {
  General::ShowAlertOK(kIs_not_UTF8_text().arg(QFileInfo(path).fileName()),
                       kNothing_was_imported_Save_it_as_UTF8());
}

void ShowNothingImported() {
  General::ShowAlertOK(kNothing_was_imported(), kNo_line_names_a_CID_of_the_table());
}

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
