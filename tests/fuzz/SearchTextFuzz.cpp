// The search fields' texts as searched, the lines of a CID-list file, and the
// walk over the GSUB relations. Part 1 is a search field's text (UTF-16).
// Part 2 describes the relations: one line per CID, "cid<TAB>cidfind", in
// table order; the first line's CID is where the walk starts. Part 2 is also
// read as a CID-list file.
#include <QHash>
#include <QSet>

#include "FuzzSupport.h"
#include "mainwindow/CIDRange.h"
#include "mainwindow/CIDSearch.h"
#include "mainwindow/GlyphSearches.h"
#include "shared/StringEx.h"

namespace {

// The six ASCII whitespace characters; no normalised search text may contain any of them.
bool IsAsciiSpace(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

void CheckNormalisation(const QString& field) {
  const QString text = CIDSearch::NormaliseSearchText(field);
  FUZZ_CHECK(std::none_of(text.begin(), text.end(), IsAsciiSpace));
  // Normalising a second time must change nothing.
  FUZZ_CHECK(CIDSearch::NormaliseSearchText(text) == text);
  // Only a run of ASCII digits is searched as a CID.
  const CIDSearch::RelationSources none{[](const QString&) { return QString(); },
                                        [](const QString&) { return QStringList(); }};
  // The lookup finds a row for every CID and the relation sources name nothing. So whether any
  // rows come back depends only on whether the field is searched as a CID at all.
  const auto rows = CIDSearch::FindCIDALL(
      field, [](const QString& cid) { return std::optional<GlyphRow>(GlyphRow{cid}); },
      none);
  FUZZ_CHECK(rows.isEmpty() != StringEx::IsDecimal(field));
}

void CheckCodePointField(const QString& field) {
  const QString text = GlyphSearches::NormaliseCodePoint(field);
  FUZZ_CHECK(std::none_of(text.begin(), text.end(), IsAsciiSpace));
  FUZZ_CHECK(std::none_of(text.begin(), text.end(),
                          [](QChar c) { return c >= u'a' && c <= u'z'; }));
  FUZZ_CHECK(GlyphSearches::NormaliseCodePoint(text) == text);

  // The first character must be a prefix of the field. It is one code unit, or two when the field
  // opens with a high surrogate followed by a low one: U+1F600 as D83D DE00 gives both units.
  const QString first = GlyphSearches::FirstCharacter(field);
  FUZZ_CHECK(first.isEmpty() == field.isEmpty());
  FUZZ_CHECK(field.startsWith(first));
  const bool pair =
      field.size() > 1 && field[0].isHighSurrogate() && field[1].isLowSurrogate();
  if (!field.isEmpty()) FUZZ_CHECK(first.size() == (pair ? 2 : 1));
}

void CheckListLines(const QString& text) {
  const QStringList lines = CIDRange::ListLines(text);
  // A text of whitespace only gives no lines, and no line given may hold a line break.
  if (text.trimmed().isEmpty()) FUZZ_CHECK(lines.isEmpty());
  for (const QString& line : lines) {
    FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));
  }
}

struct Table {
  QStringList order;              // CIDs in table order
  QHash<QString, QString> finds;  // cid -> cidfind
};

// Each line of part 2 is cut at its first tab into CID and cidfind. A line without a tab is all
// CID with an empty cidfind, since left(-1) returns the whole line. A repeated CID keeps its first
// line, so "5\t7" then "5\t9" maps 5 to 7. An empty input still gives one row with the empty CID,
// so order is never empty.
Table ReadTable(const QString& text) {
  Table table;
  for (const QString& line : text.split(u'\n')) {
    const qsizetype tab = line.indexOf(u'\t');
    const QString cid = line.left(tab);
    if (table.finds.contains(cid)) continue;
    table.order.append(cid);
    table.finds.insert(cid, tab < 0 ? QString() : line.mid(tab + 1));
  }
  return table;
}

// Checks RelationWalk against a model of the table. cidfind answers a row's stored text. namedBy
// answers, in table order, each CID whose pieces contain the CID asked about.
void CheckWalk(const Table& table) {
  const CIDSearch::RelationSources sources{
      [&](const QString& cid) { return table.finds.value(cid); },
      [&](const QString& cid) {
        QStringList naming;
        // Every question scans all rows, so the cost grows with the square of the table, which is
        // why larger tables are skipped.
        for (const QString& other : table.order) {
          if (CIDSearch::CidfindPieces(table.finds.value(other)).contains(cid))
            naming.append(other);
        }
        return naming;
      }};
  const QString start = table.order.value(0);
  const QStringList taken = CIDSearch::RelationWalk(start, sources);
  // The walk begins at the start CID and lists no CID twice.
  FUZZ_CHECK(!taken.isEmpty() && taken.first() == start);
  FUZZ_CHECK(QSet<QString>(taken.begin(), taken.end()).size() == taken.size());

  // Everything taken must lie within reach: the start, its pieces, the CIDs that name it and the
  // CIDs that name those. The pieces and the direct namers must all be taken.
  QSet<QString> reachable{start};
  const QStringList pieces = CIDSearch::CidfindPieces(sources.cidfind(start));
  for (const QString& piece : pieces) {
    FUZZ_CHECK(taken.contains(piece));
    reachable.insert(piece);
  }
  for (const QString& first : sources.namedBy(start)) {
    FUZZ_CHECK(taken.contains(first));
    reachable.insert(first);
    for (const QString& second : sources.namedBy(first)) reachable.insert(second);
  }
  for (const QString& cid : taken) FUZZ_CHECK(reachable.contains(cid));

  // The rows listed follow the walk, a missing row left empty.
  const auto rows = CIDSearch::FindCIDALL(
      start,
      [&](const QString& cid) -> std::optional<GlyphRow> {
        if (!table.finds.contains(cid)) return std::nullopt;
        GlyphRow row;
        row.cid = cid;
        return row;
      },
      sources);
  // A start that is not a decimal number gives no rows. Otherwise there is one entry per walked
  // CID, in walk order, empty where the table lacks that row.
  if (!StringEx::IsDecimal(start)) {
    FUZZ_CHECK(rows.isEmpty());
    return;
  }
  FUZZ_CHECK(rows.size() == taken.size());
  for (qsizetype i = 0; i < rows.size(); ++i) {
    FUZZ_CHECK(rows[i].has_value() == table.finds.contains(taken[i]));
    if (rows[i]) FUZZ_CHECK(rows[i]->cid == taken[i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = Fuzz::Parts(data, size, 2);
  // Part 1 is read as UTF-16 for both field checks, and part 2 as UTF-8 both as a list file and as
  // the relation table.
  CheckNormalisation(Fuzz::Utf16(parts[0]));
  CheckCodePointField(Fuzz::Utf16(parts[0]));
  CheckListLines(QString::fromUtf8(parts[1]));
  Table table = ReadTable(QString::fromUtf8(parts[1]));
  if (table.order.size() > 64) return 0;  // the naming lookup is quadratic
  CheckWalk(table);
  // Clearing the seam's message count keeps messages from this input out of the next run's count.
  Fuzz::TakeMessageCount();
  return 0;
}
