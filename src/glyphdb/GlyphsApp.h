#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace Sqlite {
class Connection;
}

// Imports the glyph names of the Glyphs font editor's AJ1 map file into the
// glyphs column of AJ1 and records the editor's version. On Linux the Glyphs
// application is a folder laid out as the macOS bundle ("Glyphs 3.app/Contents/...").
namespace GlyphsApp {

// CID to name, in the order the CIDs first appear; a later line for the same
// CID replaces the name in place.
using NameMap = QList<std::pair<QString, QString>>;

// Lets the user choose the application's folder and imports its names.
void Get();

// The folder chooser; "" when the user cancelled.
QString ShowOpenPanel();

// The name test: the first six bytes "Glyphs" and the last four ".app", case ignored.
bool IsGlyphsAppName(const QString& name);

// The first map file that exists inside the application, or "".
QString MapFilePath(const QString& bundle);

// Reads the application's map file as UTF-8; nullopt after an alert when
// there is no map file, it cannot be read, it is not UTF-8 or it is empty.
std::optional<NameMap> ImportMapFile(const QString& bundle);

// The map of a map file's text: lines of at least two TAB-separated fields,
// CID first and name second. A map of exactly 23058 entries also clears the
// names of the CIDs 23058 and 23059.
NameMap ParseMap(const QString& text);

// Writes the names into AJ1 on db in one transaction; false with *error set
// when a statement fails, and then nothing is changed. *changed, when given,
// counts the rows written.
bool WriteNames(Sqlite::Connection& db, const NameMap& names, QString* error,
                int* changed = nullptr);

// The version text "<short version>-<build>" of the application's
// Contents/Info.plist; "" when there is none.
QString GetVerInfo(const QString& bundle);

// The version text of an Info.plist's text, with any line ends.
QString VersionFromPlist(QString text);

}  // namespace GlyphsApp
