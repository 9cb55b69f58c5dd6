// Speed of the glyph data store's bulk operations on the real template,
// printed as ratios against baselines measured in the same run:
//   export   whole-table export / sqlite3 shell writing the eight columns (.mode tabs)
//   rebuild  rebuild from that file / sqlite3 shell .import into the same table
//   glyphs   Glyphs-name import of a 23,058-line map / sqlite3 shell running
//            the same UPDATE statements in one transaction
//   column   Develop column import of all 23,060 rows, which first compares
//            them with the table and keeps the working copy as a backup / the
//            same import without either
//   gsubfind linked-CID find on the full GSUB table / the same find on a table
//            holding only the rows it returns
//   connect  the start-up's connection to the working copy, which checks that
//            it holds table AJ1 / a plain open of the same file
// Each time is the median of several runs. Usage: bench_glyphdb [resources folder]

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/DevelopExchange.h"
#include "glyphdb/DatabaseFiles.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/GlyphsApp.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/LookupDatabase.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "shared/AppPaths.h"

namespace {

constexpr int kRuns = 7;

using Clock = std::chrono::steady_clock;

double Milliseconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Median of kRuns, each run prepared (untimed) by setUp.
double Median(const std::function<void()>& setUp, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    if (setUp) setUp();
    times.push_back(Milliseconds(work));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Fail(const QString& why) {
  std::fprintf(stderr, "bench_glyphdb: %s\n", qPrintable(why));
  std::exit(1);
}

void RunShell(const QStringList& arguments) {
  QProcess shell;
  shell.setStandardOutputFile(QProcess::nullDevice());
  shell.setStandardErrorFile(QProcess::nullDevice());
  shell.start(QStringLiteral("sqlite3"), arguments);
  if (!shell.waitForFinished(120000) || shell.exitStatus() != QProcess::NormalExit ||
      shell.exitCode() != 0) {
    Fail("sqlite3 failed: " + arguments.join(' '));
  }
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
      !file.commit()) {
    Fail("cannot write " + path);
  }
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path);
  return file.readAll();
}

void CopyFresh(const QString& from, const QString& to) {
  DatabaseFiles::Remove(to);
  if (!QFile::copy(from, to)) Fail("cannot copy " + from);
  QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
}

void PrintRatio(const char* name, double ours, double baseline, double bound,
                const char* what) {
  std::printf("%s ratio %.2f (bound %.1f; ours %.1f ms, %s %.1f ms)\n", name,
              ours / baseline, bound, ours, what, baseline);
  std::fflush(stdout);
}

const QString kSelect =
    QStringLiteral("SELECT cid, sup, w, h, cmap, name, glyphs, vrt2org FROM AJ1;");

// Export: query, text, one write; against the shell writing the same columns.
void BenchExport(const QString& templatePath, const QDir& work) {
  const QString ours = work.filePath("ours.csv");
  const double oursMs = Median(nullptr, [&] {
    Sqlite::Connection db;
    if (!db.Open(templatePath, Sqlite::OpenMode::ReadOnly)) Fail(db.LastError());
    QString error;
    const auto text = WholeTable::ExportText(db, &error);
    if (!text) Fail(error);
    WriteFile(ours, *text);
  });
  const QString theirs = work.filePath("shell.tsv");
  const double shellMs = Median(nullptr, [&] {
    RunShell({"-batch", "-readonly", "-cmd", ".mode tabs", "-cmd", ".headers on", "-cmd",
              ".output " + theirs, templatePath, kSelect});
  });
  PrintRatio("export", oursMs, shellMs, 1.5, "sqlite3 .mode tabs");
}

// Rebuild: read, parse, build the new file, swap it in and reconnect; against
// the shell's .import into the same CREATE TABLE.
void BenchRebuild(const QString& templatePath, const QDir& work) {
  const QString file = work.filePath("all.csv");
  {
    Sqlite::Connection db;
    if (!db.Open(templatePath, Sqlite::OpenMode::ReadOnly)) Fail(db.LastError());
    QString error;
    WriteFile(file, *WholeTable::ExportText(db, &error));
  }
  const QString target = work.filePath("AJ1.sqlite");
  const QString fresh = target + ".rebuild";
  const double oursMs = Median(
      [&] { CopyFresh(templatePath, target); },
      [&] {
        const auto lines = WholeTable::DataLines(QString::fromUtf8(ReadFile(file)));
        const WholeTable::BuildResult result = WholeTable::BuildDatabase(fresh, *lines);
        if (!result.ok || result.skipped != 0) Fail("rebuild failed: " + result.error);
        QString error;
        if (!DatabaseFiles::Replace(fresh, target, &error)) Fail(error);
        Sqlite::Connection db;
        if (!db.Open(target, Sqlite::OpenMode::ReadWrite)) Fail(db.LastError());
      });
  const QString imported = work.filePath("shell.sqlite");
  const double shellMs =
      Median([&] { DatabaseFiles::Remove(imported); },
             [&] {
               RunShell({"-batch", "-cmd", WholeTable::CreateTableStatement(), "-cmd",
                         ".mode tabs", imported, ".import --skip 1 " + file + " AJ1"});
             });
  PrintRatio("rebuild", oursMs, shellMs, 2.0, "sqlite3 .import");
}

// Glyphs import: a 23,058-line map file read, parsed and written in one
// transaction; against the shell running the same UPDATE statements.
void BenchGlyphsImport(const QString& templatePath, const QDir& work) {
  QByteArray map;
  for (int cid = 0; cid < 23058; ++cid) {
    if (cid) map += '\n';
    map += QByteArray::number(cid) + "\tcid" + QByteArray::number(cid) + "'s.name";
  }
  const QString mapPath = work.filePath("MapFileAdobe-Japan1.txt");
  WriteFile(mapPath, map);
  const GlyphsApp::NameMap names = GlyphsApp::ParseMap(QString::fromUtf8(map));
  QByteArray script("BEGIN TRANSACTION;\n");
  for (const auto& [cid, name] : names) {
    QString quoted = name;
    quoted.replace("'", "''");
    script += QStringLiteral("UPDATE AJ1 SET glyphs = '%1' WHERE cid = '%2';\n")
                  .arg(quoted, cid)
                  .toUtf8();
  }
  script += "COMMIT;\n";
  const QString scriptPath = work.filePath("updates.sql");
  WriteFile(scriptPath, script);

  const QString target = work.filePath("glyphs.sqlite");
  const double oursMs = Median(
      [&] { CopyFresh(templatePath, target); },
      [&] {
        Sqlite::Connection db;
        if (!db.Open(target, Sqlite::OpenMode::ReadWrite)) Fail(db.LastError());
        const auto parsed = GlyphsApp::ParseMap(QString::fromUtf8(ReadFile(mapPath)));
        QString error;
        if (!GlyphsApp::WriteNames(db, parsed, &error)) Fail(error);
      });
  const double shellMs = Median([&] { CopyFresh(templatePath, target); },
                                [&] {
                                  RunShell({"-batch", target, ".read " + scriptPath});
                                });
  PrintRatio("glyphs", oursMs, shellMs, 1.5, "sqlite3 UPDATE script");
}

// Develop column import: a Develop-HorizontalWidth file of every row parsed
// and written, with the comparison that finds a changed value and the backup
// it keeps first; against the same parse and write alone. Only the row the
// comparison reaches last changes, so that it reads every row.
void BenchColumnImport(const QString& templatePath, const QDir& work) {
  const QString target = work.filePath("column/AJ1.sqlite");
  QDir().mkpath(QFileInfo(target).path());
  const auto setUp = [&] {
    InfoDB::DB().Close();
    QDir folder(QFileInfo(target).path());
    for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
    CopyFresh(templatePath, target);
    if (!InfoDB::DB().Open(target, Sqlite::OpenMode::ReadWrite))
      Fail(InfoDB::DB().LastError());
  };
  setUp();
  QStringList lines;
  QString readError;
  if (!DevelopExchange::ReadColumn(InfoDB::DB(), "w", &lines, &readError) ||
      lines.size() != 23060 || !lines.last().startsWith(QStringLiteral("23059\t"))) {
    Fail("column read: " + readError);
  }
  lines.last() = QStringLiteral("23059\t1/3");
  const QString text = lines.join(u'\n');
  const double withBackupMs = Median(setUp, [&] {
    const auto result =
        DevelopExchange::ImportColumn("w", DevelopExchange::ParseFile(text));
    if (result.outcome != DevelopExchange::ImportResult::Outcome::Imported ||
        result.backup.isEmpty())
      Fail("column import: " + result.error);
  });
  const double withoutMs = Median(setUp, [&] {
    QString error;
    int changed = 0;
    if (!DevelopExchange::WriteColumn(InfoDB::DB(), "w", DevelopExchange::ParseFile(text),
                                      &error, &changed) ||
        changed != 23060) {
      Fail("column write: " + error);
    }
  });
  InfoDB::DB().Close();
  PrintRatio("column", withBackupMs, withoutMs, 1.5, "import without backup");
}

// The CID with the most linked rows, for a find whose own work is largest.
QString BusiestCID() {
  QString best;
  qsizetype most = -1;
  for (int cid = 0; cid < 23060; ++cid) {
    const QString text = QString::number(cid);
    const qsizetype found = GSUB::FindALLCIDInGSUBWithCID(text).size();
    if (found > most) {
      most = found;
      best = text;
    }
  }
  return best;
}

// Every CID answers as the LIKE query does; answers the number that differ.
int CountMismatches() {
  int mismatches = 0;
  for (int cid = 0; cid < 23060; ++cid) {
    const QString text = QString::number(cid);
    const QStringList pattern = LookupDatabase::FindAll(
        GSUB::DB(), "SELECT cid FROM GSUB WHERE cidfind LIKE '%:' || ?1 || ':%'", text);
    if (pattern != GSUB::FindALLCIDInGSUBWithCID(text)) ++mismatches;
  }
  return mismatches;
}

double TimeFinds(const QString& cid) {
  return Median(nullptr, [&] {
    for (int i = 0; i < 2000; ++i) {
      if (GSUB::FindALLCIDInGSUBWithCID(cid).isEmpty()) Fail("empty find");
    }
  });
}

// A GSUB database holding only the rows whose rowids are given, made the way
// the full one is (with its link table when it has one).
void MakeSmallGsub(const QString& fullPath, const QString& smallPath,
                   const QString& cid) {
  DatabaseFiles::Remove(smallPath);
  Sqlite::Connection db;
  if (!db.Open(smallPath, Sqlite::OpenMode::Create)) Fail(db.LastError());
  const QString attach = QStringLiteral("ATTACH DATABASE '%1' AS full").arg(fullPath);
  if (!db.Exec(attach)) Fail(db.LastError());
  const bool hasLinks = [&] {
    Sqlite::Statement s(db, "SELECT 1 FROM full.sqlite_master WHERE name = 'GSUBFind'");
    return s.Step() == Sqlite::StepResult::Row;
  }();
  Sqlite::Statement make(
      db,
      "CREATE TABLE main.GSUB AS SELECT rowid AS r, cid, gsub, cidfind "
      "FROM full.GSUB WHERE cidfind LIKE '%:' || ?1 || ':%' ORDER BY rowid");
  make.BindText(1, cid);
  if (!make.Run()) Fail(make.Error());
  if (hasLinks) {
    Sqlite::Statement links(db,
                            "CREATE TABLE main.GSUBFind AS SELECT src, cid, gsubrow FROM "
                            "full.GSUBFind WHERE gsubrow IN (SELECT r FROM main.GSUB)");
    if (!links.Run()) Fail(links.Error());
    if (!db.Exec("CREATE INDEX GSUBFind_src ON GSUBFind(src, gsubrow)"))
      Fail(db.LastError());
  }
}

void BenchGsubFind(const QString& resources, const QDir& work) {
  AppPaths::SetResourcesFolderForTesting(resources);
  if (!GSUB::Connect()) Fail("GSUB.sqlite cannot be opened");
  const int mismatches = CountMismatches();
  const QString cid = BusiestCID();
  const QStringList expected = GSUB::FindALLCIDInGSUBWithCID(cid);
  const double fullMs = TimeFinds(cid);

  const QString smallFolder = work.filePath("small");
  QDir().mkpath(smallFolder);
  MakeSmallGsub(QDir(resources).filePath("GSUB.sqlite"),
                QDir(smallFolder).filePath("GSUB.sqlite"), cid);
  AppPaths::SetResourcesFolderForTesting(smallFolder);
  if (!GSUB::Connect()) Fail("small GSUB.sqlite cannot be opened");
  if (GSUB::FindALLCIDInGSUBWithCID(cid) != expected)
    Fail("small table answers otherwise");
  const double smallMs = TimeFinds(cid);
  std::printf("gsubfind: CID %s, %lld rows, %d CIDs answer unlike the LIKE query\n",
              qPrintable(cid), static_cast<long long>(expected.size()), mismatches);
  PrintRatio("gsubfind", fullMs, smallMs, 2.0, "only-its-rows table");
  if (mismatches != 0) Fail("the find differs from the LIKE query");
}

// The connection made at every start: many opens per sample, each being far
// below a millisecond. Besides the open it looks for the template and reads
// the table's first page, so up to about three opens' worth is expected.
void BenchConnect(const QString& resources, const QDir& work) {
  constexpr int kOpens = 200;
  AppPaths::SetResourcesFolderForTesting(resources);
  const QString support = work.filePath("support");
  QDir().mkpath(support);
  AppPaths::SetApplicationSupportFolderForTesting(support);
  CopyFresh(QDir(resources).filePath("AJ1.sqlite"), InfoDB::WorkingCopyPath());
  const double ours = Median({}, [&] {
    for (int i = 0; i < kOpens; ++i) {
      if (!InfoDB::Connect()) Fail("the working copy cannot be connected");
    }
  });
  InfoDB::ResetForTesting();
  const double plain = Median({}, [&] {
    for (int i = 0; i < kOpens; ++i) {
      Sqlite::Connection db;
      if (!db.Open(InfoDB::WorkingCopyPath(), Sqlite::OpenMode::ReadWrite))
        Fail(db.LastError());
    }
  });
  PrintRatio("connect", ours, plain, 3.0, "plain open");
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QString resources =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VARENTIS_RESOURCES_DIR);
  const QString templatePath = QDir(resources).filePath("AJ1.sqlite");
  if (!QFile::exists(templatePath)) Fail("no template at " + templatePath);
  QTemporaryDir work;
  if (!work.isValid()) Fail("no temporary folder");
  const QDir folder(work.path());
  BenchExport(templatePath, folder);
  BenchRebuild(templatePath, folder);
  BenchGlyphsImport(templatePath, folder);
  BenchColumnImport(templatePath, folder);
  BenchGsubFind(resources, folder);
  BenchConnect(resources, folder);
  return 0;
}
