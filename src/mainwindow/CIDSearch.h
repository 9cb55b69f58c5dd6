#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "glyphdb/GlyphRow.h"
#include "mainwindow/ResultView.h"

// The CID search's input handling and the walk over the GSUB relations that
// decides which glyphs a CID search lists.
namespace CIDSearch {

// A search field's text as searched: trimmed, full-width digits, Latin
// letters and plus signs made ASCII, every white-space character removed.
QString NormaliseSearchText(const QString& fieldText);

// Where the walk reads the relations.
struct RelationSources {
  // The `cidfind` text stored with a CID: related CIDs between colons.
  std::function<QString(const QString& cid)> cidfind;
  // The CIDs whose `cidfind` names the CID, in the GSUB table's row order.
  std::function<QStringList(const QString& cid)> namedBy;
};

// The CIDs the search takes for cid, each once, in the order taken: cid
// itself, its forward relations, then the CIDs that name it and, one level
// further, the CIDs that name those. An empty piece of a `cidfind` text
// (two adjacent colons) is taken as the empty CID.
QStringList RelationWalk(const QString& cid, const RelationSources& sources);

// The pieces of a `cidfind` text: the part between its first and last colon,
// split at every colon. A text without two such colons is split as it is.
QStringList CidfindPieces(const QString& cidfind);

// The sources of the application's GSUB database.
RelationSources DatabaseSources();

using RowLookup = std::function<std::optional<GlyphRow>(const QString& cid)>;

// The glyph rows a CID search lists for text: the CID's own row first, then
// the rows of the CIDs the relation walk takes, each entry empty where the
// glyph table has no row. Empty when text is not a run of ASCII digits or
// the CID itself has no row.
QList<std::optional<GlyphRow>> FindCIDALL(const QString& text, const RowLookup& rowOf,
                                          const RelationSources& sources);
// The same on the application's databases.
QList<std::optional<GlyphRow>> FindCIDALL(const QString& text);

// The rows that FindCIDALL finds, without the empty entries.
QList<GlyphRow> FindCID(const QString& text);
// How a CID search shows its rows: sorted by CID, the row of cid selected,
// the list focused.
ResultView ResultViewOf(const QString& cid);

}  // namespace CIDSearch
