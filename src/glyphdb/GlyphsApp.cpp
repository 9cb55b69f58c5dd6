/*
 * Imports glyph names from a Glyphs application folder the user picks. Get runs the steps in
 * order: the folder dialog, the name test, finding and reading the map file, parsing it into a
 * NameMap, and writing it into AJ1 in one transaction. A failing step shows an alert or returns
 * quietly, and the steps after it do not run. Only after at least one row changed does Get store
 * the editor's version from Info.plist in the preferences and notify listeners of the table
 * change.
 */
#include "glyphdb/GlyphsApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/ImportFile.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/TableChanges.h"
#include "shared/DialogSeam.h"
#include "shared/General.h"
#include "shared/Localized.h"
#include "shared/Preferences.h"
#include "shared/Regex.h"

namespace GlyphsApp {
namespace {

// A parsed map of exactly this many entries gets two more entries appended in ParseMap.
constexpr qsizetype kMapEntriesWithoutLastTwo = 23058;

// Candidate places of the map file inside the application folder, tried in this order; the first
// that exists is used.
const char* const kMapFiles[] = {
    "/Contents/PlugIns/OTF.glyphsFileFormat/Contents/Resources/MapFileAdobeJapan1.txt",
    "/Contents/PlugIns/OTF.glyphsFileFormat/Contents/Resources/MapFileAdobe-Japan1.txt",
    "/Contents/Frameworks/GlyphsCore.framework/Versions/A/Resources/"
    "MapFileAdobe-Japan1.txt",
};

// "\r\n" is tried before "\r", so a CRLF becomes one "\n" and not two.
QString NormalizedLineEnds(QString text) {
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r"));
  return text.replace(lineEnd, QStringLiteral("\n"));
}

void Set(NameMap& map, QHash<QString, qsizetype>& index, const QString& cid,
         const QString& name) {
  const auto found = index.constFind(cid);
  if (found != index.constEnd()) {
    map[*found].second = name;
    return;
  }
  index.insert(cid, map.size());
  map.append({cid, name});
}

}  // namespace

void Get() {
  const QString chosen = ShowOpenPanel();
  // A cancelled dialog gives "", and a path that is gone ends the import without an alert.
  if (chosen.isEmpty() || !QFileInfo::exists(chosen)) return;
  // cleanPath drops a trailing separator, so fileName yields the folder's own name:
  // "/Applications/Glyphs 3.app/" gives "Glyphs 3.app".
  if (!IsGlyphsAppName(QFileInfo(QDir::cleanPath(chosen)).fileName())) {
    General::ShowAlertOK(Localized::Not_a_Glyphs_app(), QString());
    return;
  }
  const auto names = ImportMapFile(chosen);
  if (!names) return;
  QString error;
  int changed = 0;
  if (!WriteNames(InfoDB::DB(), *names, &error, &changed)) {
    DatabaseAlerts::ShowBulkError(error);
    return;
  }
  // A recorded version claims the names of that editor are in the table.
  if (changed == 0) {
    ImportFile::ShowNothingImported();
    return;
  }
  // The version is stored only when the write changed rows; an empty string is stored when
  // Info.plist cannot be read.
  Preferences::pGlyphsVerInfo = GetVerInfo(chosen);
  TableChanges::Notify();
  General::ShowAlertOK(Localized::It_was_imported_into_the_database(),
                       Localized::It_will_be_reflected_in_the_next_search());
}

QString ShowOpenPanel() {
  // On Linux the Glyphs application is a folder; the dialog starts in the
  // home folder, there being no Applications folder to start in.
  General::BringFrontmostMe();
  return DialogSeam::Current().ChooseFolder(Localized::Select_a_Glyphs_App(),
                                            QDir::homePath(), nullptr);
}

// The prefix and suffix are compared as UTF-8 bytes, ignoring case, so "glyphs 3.APP" passes.
bool IsGlyphsAppName(const QString& name) {
  const QByteArray bytes = name.toUtf8();
  return bytes.size() >= 6 &&
         bytes.first(6).compare("Glyphs", Qt::CaseInsensitive) == 0 &&
         bytes.size() >= 4 && bytes.last(4).compare(".app", Qt::CaseInsensitive) == 0;
}

QString MapFilePath(const QString& bundle) {
  // cleanPath removes a trailing separator, so it is not doubled before the relative paths, which
  // begin with "/".
  const QString base = QDir::toNativeSeparators(QDir::cleanPath(bundle));
  for (const char* relative : kMapFiles) {
    const QString candidate = base + QLatin1String(relative);
    if (QFileInfo::exists(candidate)) return candidate;
  }
  return {};
}

std::optional<NameMap> ImportMapFile(const QString& bundle) {
  const QString path = MapFilePath(bundle);
  if (path.isEmpty()) {
    General::ShowAlertOK(QStringLiteral("Not found MapFileAdobe-Japan1.txt"), QString());
    return std::nullopt;
  }
  const auto text = ImportFile::ReadText(
      path, [] { General::ShowAlertOK(QStringLiteral("Error accessing"), QString()); });
  if (!text) return std::nullopt;
  // An empty map file gets its own alert, so that an empty map never reaches the write.
  if (text->isEmpty()) {
    General::ShowAlertOK(
        QStringLiteral("There is something wrong with MapFileAdobe-Japan1.txt"),
        QString());
    return std::nullopt;
  }
  return ParseMap(*text);
}

// trimmed drops blank lines at both ends. Lines with fewer than two TAB fields are skipped, fields
// after the second are ignored, and fields are kept untrimmed.
NameMap ParseMap(const QString& text) {
  NameMap map;
  QHash<QString, qsizetype> index;
  const QString lines = NormalizedLineEnds(text).trimmed();
  for (const QStringView line : QStringView(lines).split(u'\n')) {
    const auto fields = line.split(u'\t');
    if (fields.size() < 2) continue;
    Set(map, index, fields[0].toString(), fields[1].toString());
  }
  // The two CIDs are added with empty names; if either is already in the map, Set clears its name
  // in place.
  if (map.size() == kMapEntriesWithoutLastTwo) {
    Set(map, index, QStringLiteral("23058"), QString());
    Set(map, index, QStringLiteral("23059"), QString());
  }
  return map;
}

bool WriteNames(Sqlite::Connection& db, const NameMap& names, QString* error,
                int* changed) {
  int written = 0;
  // The transaction covers every update, so a failure part way through writes none of the names.
  Sqlite::Transaction transaction(db);
  if (!transaction.IsActive()) {
    *error = transaction.Error();
    return false;
  }
  Sqlite::Statement update(db,
                           QStringLiteral("UPDATE AJ1 SET glyphs = ?1 WHERE cid = ?2"));
  // One prepared statement is reset and rebound for each pair. A CID that is not in AJ1 matches no
  // row and adds nothing to written.
  for (const auto& [cid, name] : names) {
    update.Reset();
    update.BindText(1, name);
    update.BindText(2, cid);
    // The transaction rolls back as it goes out of scope, before any later
    // statement can run on the shared connection.
    if (!update.Run()) {
      *error = update.Error();
      return false;
    }
    written += db.Changes();
  }
  if (!transaction.Commit()) {
    *error = transaction.Error();
    return false;
  }
  // *changed is set only on success; a failure leaves it as the caller had it.
  if (changed) *changed = written;
  return true;
}

// The plist is read as UTF-8 text; a file that cannot be opened gives "".
QString GetVerInfo(const QString& bundle) {
  QFile file(QDir(bundle).filePath(QStringLiteral("Contents/Info.plist")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return VersionFromPlist(QString::fromUtf8(file.readAll()));
}

QString VersionFromPlist(QString text) {
  // A CR left at a line's end would stand between a key and its value.
  text = NormalizedLineEnds(std::move(text));
  // The lookbehinds below match only where </key> is directly followed by <string>, with no
  // whitespace or line end between them.
  text = Regex::ReplaceAll(text, QStringLiteral("^\\s+"), QString());
  text = Regex::ReplaceAll(text, QStringLiteral("\\n"), QString());
  const QString shortVersion = Regex::MachStr(
      text, QStringLiteral(
                "(?<=<key>CFBundleShortVersionString</key><string>).+?(?=</string>)"));
  const QString build = Regex::MachStr(
      text, QStringLiteral("(?<=<key>CFBundleVersion</key><string>).+?(?=</string>)"));
  // For example, a short version "3.2" and a build "3234" give "3.2-3234".
  return shortVersion + QStringLiteral("-") + build;
}

}  // namespace GlyphsApp
