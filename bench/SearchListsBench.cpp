// The list searches of a document window, from the user's choice to the rows
// shown in the window, against baselines of the same run:
// - "All" (every glyph row through the supplement query), against reading the
//   same rows from SQLite: target at most 2x;
// - the predefined list "Kanji" (one lookup per line) shown, against reading
//   the same rows in one statement: target at most 2x;
// - the name search "a" with "+Glyphs" shown, against the same bound query
//   run by the sqlite3 shell (its own ".timer" figure, output discarded):
//   target at most 1.5x.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/App.h"
#include "glyphdb/GlyphQueries.h"
#include "glyphdb/GlyphRow.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "shared/AppPaths.h"
#include "shared/SearchField.h"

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

// One document window of the application, on screen, reused by every search.
DocumentWindow& Window() {
  static App* app = new App;
  static DocumentWindow* window = [] {
    DocumentWindow* w = app->createNewWindow();
    w->show();
    QApplication::processEvents();
    return w;
  }();
  return *window;
}

// Chooses a popup row as the user does: the popup's handler resets the
// window, searches and shows the rows.
void Choose(QComboBox* popup, int row) {
  popup->setCurrentIndex(-1);  // no search: a popup without a row is ignored
  popup->setCurrentIndex(row);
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
    Choose(Window().supplementPopup(), 9);
    if (Window().glyphList()->RowCount() != 23060) state.SkipWithError("not all listed");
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
    Choose(Window().cidListPopup(), 0);
    if (Window().glyphList()->RowCount() != 14664) state.SkipWithError("not all listed");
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
    DocumentWindow& window = Window();
    window.addGlyphsBox()->setChecked(true);
    window.nameField()->setText(QStringLiteral("a"));
    emit window.nameField()->pressed();
    QApplication::processEvents();
    if (window.glyphList()->RowCount() == 0) state.SkipWithError("nothing found");
  }
}
BENCHMARK(NameSearchWithGlyphsShown)->Unit(benchmark::kMillisecond);

}  // namespace
