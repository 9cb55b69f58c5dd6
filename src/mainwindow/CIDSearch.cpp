/*
 * Turns the text of a CID search into the glyph rows the window lists. NormaliseSearchText cleans
 * the field's text. FindCIDALL then checks that the text is a decimal CID with a row of its own,
 * asks RelationWalk for the related CIDs, and looks up each one's row through the given lookup.
 * FindCID drops the lookups that found nothing. The relations and the row lookup come in as
 * functions, so the same walk runs on the GSUB database through DatabaseSources or on any sources
 * passed in.
 */
#include "mainwindow/CIDSearch.h"

#include "glyphdb/GSUB.h"
#include "glyphdb/InfoDB.h"
#include "shared/Regex.h"
#include "shared/StringEx.h"

namespace CIDSearch {

QString NormaliseSearchText(const QString& fieldText) {
  const QString han = StringEx::ToHan(fieldText.trimmed());
  // Trimming comes first, then every white-space match is stripped, so inner spaces go too: "  12
  // 34 " becomes "1234".
  return Regex::ReplaceAll(han, QStringLiteral("\\s"), QString(), true);
}

QStringList CidfindPieces(const QString& cidfind) {
  // Without this check, splitting an empty text would give one empty piece, which the walk would
  // take as the empty CID.
  if (cidfind.isEmpty()) return {};
  // The greedy ".+" runs from the first colon to the last, so ":100:200:" becomes "100:200" and
  // then ["100", "200"].
  const QString inner =
      Regex::Replace(cidfind, QStringLiteral(":(.+):"), QStringLiteral("\\1"), 0, true);
  return inner.split(QLatin1Char(':'));
}

namespace {

// Appends cid unless it is already taken; true when it was new.
bool Take(QStringList& taken, const QString& cid) {
  if (taken.contains(cid)) return false;
  taken.append(cid);
  return true;
}

}  // namespace

QStringList RelationWalk(const QString& cid, const RelationSources& sources) {
  // Seeding with cid keeps it at index 0 and skips any relation that names it back; FindCIDALL
  // relies on this when it starts at index 1.
  QStringList taken{cid};
  for (const QString& piece : CidfindPieces(sources.cidfind(cid))) Take(taken, piece);
  for (const QString& first : sources.namedBy(cid)) {
    // A first-level CID taken earlier is skipped together with its own level.
    if (!Take(taken, first)) continue;
    // Second-level CIDs are taken but not walked, so the walk stops two levels out.
    for (const QString& second : sources.namedBy(first)) Take(taken, second);
  }
  return taken;
}

QList<std::optional<GlyphRow>> FindCIDALL(const QString& text, const RowLookup& rowOf,
                                          const RelationSources& sources) {
  if (!StringEx::IsDecimal(text)) return {};
  std::optional<GlyphRow> own = rowOf(text);
  if (!own) return {};
  // The own row was already looked up to make the existence check, so it goes first and the loop
  // below starts after cid.
  QList<std::optional<GlyphRow>> rows{std::move(own)};
  const QStringList taken = RelationWalk(text, sources);
  // A missing row stays as an empty entry, so each entry keeps the position of its CID in taken.
  for (qsizetype i = 1; i < taken.size(); ++i) rows.append(rowOf(taken.at(i)));
  return rows;
}

QList<std::optional<GlyphRow>> FindCIDALL(const QString& text) {
  return FindCIDALL(text, &InfoDB::FindDatabaseRowWithCID, DatabaseSources());
}

QList<GlyphRow> FindCID(const QString& text) {
  QList<GlyphRow> rows;
  for (std::optional<GlyphRow>& row : FindCIDALL(text)) {
    if (row) rows.append(std::move(*row));
  }
  return rows;
}

ResultView ResultViewOf(const QString& cid) {
  ResultView view;
  view.sort = true;
  // The lambda captures cid by value, so it outlives the caller's string; CIDs that differ only in
  // letter case still match.
  view.select = [cid](const GlyphRow& row) {
    return row.cid.compare(cid, Qt::CaseInsensitive) == 0;
  };
  view.focusList = true;
  return view;
}

RelationSources DatabaseSources() {
  return {&GSUB::FindCIDFINDWithCID, &GSUB::FindALLCIDInGSUBWithCID};
}

}  // namespace CIDSearch
