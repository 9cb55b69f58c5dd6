// The list searches of a document window against baselines of the same run:
// - "All" (every glyph row through the supplement query) shown in a glyph
//   list, against reading the same rows from SQLite: target at most 2x;
// - the predefined list "Kanji" (one lookup per line) shown, against reading
//   the same rows in one statement: target at most 2x;
// - the name search "a" with "+Glyphs" shown, against the same bound query
//   run by the sqlite3 shell (its own ".timer" figure, output discarded):
//   target at most 1.5x.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "glyphdb/GlyphQueries.h"
#include "glyphdb/GlyphRow.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "mainwindow/CIDRange.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphSearches.h"
#include "shared/AppPaths.h"

namespace {

const QString kResources = QStringLiteral(VARENTIS_RESOURCES_DIR);

// The working copy of the glyph database in a temporary support folder.
bool ConnectWorkingCopy() {
  static QTemporaryDir support;
  static const bool connected = [] {
    AppPaths::SetResourcesFolderForTesting(kResources);
    AppPaths::SetApplicationSupportFolderForTesting(support.path());
    return InfoDB::Connect();
  }();
  return connected;
}

GlyphList& ShownList() {
  static GlyphList* list = [] {
    auto* l = new GlyphList;
    l->resize(682, 348);
    l->show();
    QApplication::processEvents();
    return l;
  }();
  return *list;
}

// The window's reset empties the list before the search runs.
void Reset() { ShownList().RemoveAllRows(); }

void Show(const QList<GlyphRow>& rows) {
  ShownList().AddRowsWithDatabaseRows(rows);
  QApplication::processEvents();
}

QList<GlyphRow> ReadAll(Sqlite::Statement& statement) {
  QList<GlyphRow> rows;
  while (statement.Step() == Sqlite::StepResult::Row)
    rows.append(GlyphRow::FromStatement(statement));
  return rows;
}

// --- "All" -----------------------------------------------------------------

void BaselineReadAllRows(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  for (auto _ : state) {
    Sqlite::Statement statement(
        InfoDB::DB(),
        QStringLiteral("SELECT ") + GlyphRow::SelectList() + QStringLiteral(" FROM AJ1"));
    const QList<GlyphRow> rows = ReadAll(statement);
    if (rows.size() != 23060) state.SkipWithError("not every row read");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BaselineReadAllRows)->Unit(benchmark::kMillisecond);

void SupplementAllShown(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  for (auto _ : state) {
    Reset();
    const GlyphQueries::Rows found = GlyphSearches::Supplement(9);
    if (found.rows.size() != 23060) state.SkipWithError("not every row listed");
    Show(found.rows);
  }
}
BENCHMARK(SupplementAllShown)->Unit(benchmark::kMillisecond);

// --- "Kanji" ---------------------------------------------------------------

QByteArray KanjiCidsAsJson() {
  QFile file(kResources + QStringLiteral("/cid-range/Kanji.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray json = "[";
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    if (json.size() > 1) json += ',';
    json += '"' + line + '"';
  }
  return json + ']';
}

void BaselineReadKanjiRowsInOneStatement(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  const QString cids = QString::fromLatin1(KanjiCidsAsJson());
  QStringList columns;
  for (const QString& column : GlyphRow::Columns()) columns << "AJ1." + column;
  const QString sql = QStringLiteral("SELECT ") + columns.join(", ") +
                      QStringLiteral(
                          " FROM json_each(?1) AS list JOIN AJ1 ON AJ1.cid = "
                          "list.value ORDER BY list.key");
  for (auto _ : state) {
    Sqlite::Statement statement(InfoDB::DB(), sql);
    statement.BindText(1, cids);
    const QList<GlyphRow> rows = ReadAll(statement);
    if (rows.size() != 14664) state.SkipWithError("not every kanji read");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BaselineReadKanjiRowsInOneStatement)->Unit(benchmark::kMillisecond);

void KanjiListShown(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  for (auto _ : state) {
    Reset();
    const CIDRange::ListRows list = CIDRange::Find(QStringLiteral("Kanji.txt"));
    if (list.rows.size() != 14664) state.SkipWithError("not every kanji listed");
    Show(list.rows);
  }
}
BENCHMARK(KanjiListShown)->Unit(benchmark::kMillisecond);

// --- Name "a" with "+Glyphs" -----------------------------------------------

// The shell's own time for the bound query, in seconds; output discarded.
double ShellQuerySeconds(const QString& database, const QString& sql) {
  QProcess shell;
  shell.start(QStringLiteral("sqlite3"), {database});
  if (!shell.waitForStarted()) return -1;
  shell.write(".parameter init\n.parameter set ?1 'a'\n.output /dev/null\n.timer on\n" +
              sql.toUtf8() + ";\n.quit\n");
  shell.closeWriteChannel();
  if (!shell.waitForFinished(60000)) return -1;
  const QString out =
      QString::fromUtf8(shell.readAllStandardOutput() + shell.readAllStandardError());
  const auto match =
      QRegularExpression(QStringLiteral("Run Time: real ([0-9.]+)")).match(out);
  return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

void BaselineNameQueryInSqliteShell(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  const GlyphQueries::BoundQuery query =
      GlyphQueries::NameQuery(QStringLiteral("a"), true);
  for (auto _ : state) {
    const double seconds = ShellQuerySeconds(InfoDB::DBFile(), query.sql);
    if (seconds < 0) {
      state.SkipWithError("sqlite3 shell did not answer");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BaselineNameQueryInSqliteShell)->UseManualTime()->Unit(benchmark::kMillisecond);

void NameSearchWithGlyphsShown(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  for (auto _ : state) {
    Reset();
    const GlyphQueries::Rows found = GlyphSearches::Name(QStringLiteral("a"), true);
    if (found.rows.isEmpty()) state.SkipWithError("nothing found");
    Show(found.rows);
  }
}
BENCHMARK(NameSearchWithGlyphsShown)->Unit(benchmark::kMillisecond);

}  // namespace
namespace {
void KanjiListReadOnly(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  for (auto _ : state) {
    const CIDRange::ListRows list = CIDRange::Find(QStringLiteral("Kanji.txt"));
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(KanjiListReadOnly)->Unit(benchmark::kMillisecond);
void KanjiShowOnly(benchmark::State& state) {
  if (!ConnectWorkingCopy()) state.SkipWithError("no glyph database");
  const CIDRange::ListRows list = CIDRange::Find(QStringLiteral("Kanji.txt"));
  for (auto _ : state) {
    Reset();
    Show(list.rows);
  }
}
BENCHMARK(KanjiShowOnly)->Unit(benchmark::kMillisecond);
}  // namespace
