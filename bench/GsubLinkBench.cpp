// Speed of finding the GSUB rows that link to a CID in the shipped GSUB.sqlite,
// printed as ratios against a baseline measured in the same run:
//   link   the find through the GSUBFind link table on the full database /
//          the same find on a database holding only the rows it returns
//   like   the LIKE '%:cid:%' find on the full database / that same baseline
// A link ratio near 1 means the find does not grow with the table.
// Each time is the median of several runs of a batch of finds.
// Usage: bench_gsub_link [resources folder]

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "glyphdb/Sqlite.h"

namespace {

constexpr int kRuns = 9;
constexpr int kFindsPerRun = 200;
const char* const kCids[] = {"634", "16", "843", "1125", "9459"};

using Clock = std::chrono::steady_clock;

double Median(const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = Clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

[[noreturn]] void Fail(const QString& why) {
  std::fprintf(stderr, "bench_gsub_link: %s\n", qPrintable(why));
  std::exit(1);
}

// Runs sql once per CID, kFindsPerRun times over, and returns the rows found.
int Finds(Sqlite::Connection& db, const QString& sql) {
  Sqlite::Statement statement(db, sql);
  if (!statement.IsValid()) Fail("cannot prepare " + sql);
  int rows = 0;
  for (int i = 0; i < kFindsPerRun; ++i) {
    for (const char* cid : kCids) {
      statement.Reset();
      statement.BindText(1, QString::fromLatin1(cid));
      while (statement.Step() == Sqlite::StepResult::Row) ++rows;
    }
  }
  return rows;
}

// A copy of GSUB.sqlite's two tables holding only the rows the finds return.
void MakeSmallCopy(const QString& full, const QString& small) {
  Sqlite::Connection db;
  if (!db.Open(small, Sqlite::OpenMode::Create)) Fail(db.LastError());
  Sqlite::Statement attach(db, "ATTACH DATABASE ?1 AS full");
  attach.BindText(1, full);
  if (!attach.Run()) Fail(attach.Error());
  const char* const steps[] = {
      "CREATE TABLE GSUB (cid TEXT NOT NULL, gsub TEXT, cidfind TEXT)",
      "CREATE INDEX GSUB_cid ON GSUB(cid)",
      "CREATE TABLE GSUBFind (src TEXT NOT NULL, cid TEXT NOT NULL, gsubrow INTEGER NOT "
      "NULL)",
      "CREATE INDEX GSUBFind_src ON GSUBFind(src, gsubrow)",
      "INSERT INTO GSUBFind SELECT * FROM full.GSUBFind "
      "WHERE src IN ('634', '16', '843', '1125', '9459')",
      "INSERT INTO GSUB (rowid, cid, gsub, cidfind) SELECT rowid, cid, gsub, cidfind "
      "FROM full.GSUB WHERE rowid IN (SELECT gsubrow FROM GSUBFind)"};
  for (const char* sql : steps) {
    if (!db.Exec(QString::fromLatin1(sql))) Fail(db.LastError());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString resources =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VARENTIS_RESOURCES_DIR);
  const QString full = resources + "/GSUB.sqlite";
  QTemporaryDir scratch;
  const QString small = scratch.filePath("GSUB-small.sqlite");
  MakeSmallCopy(full, small);

  Sqlite::Connection fullDb, smallDb;
  if (!fullDb.Open(full, Sqlite::OpenMode::ReadOnly)) Fail(fullDb.LastError());
  if (!smallDb.Open(small, Sqlite::OpenMode::ReadOnly)) Fail(smallDb.LastError());

  const QString byLink = "SELECT cid FROM GSUBFind WHERE src = ?1 ORDER BY gsubrow";
  const QString byLike = "SELECT cid FROM GSUB WHERE cidfind LIKE '%:' || ?1 || ':%'";
  if (Finds(fullDb, byLink) != Finds(fullDb, byLike) ||
      Finds(fullDb, byLink) != Finds(smallDb, byLink)) {
    Fail("the finds disagree");
  }
  const double baseline = Median([&] { Finds(smallDb, byLink); });
  const double link = Median([&] { Finds(fullDb, byLink); });
  const double like = Median([&] { Finds(fullDb, byLike); });
  std::printf("link  %.2f  (%.3f ms / %.3f ms per %d finds)\n", link / baseline, link,
              baseline, kFindsPerRun * 5);
  std::printf("like  %.2f  (%.3f ms)\n", like / baseline, like);
  return 0;
}
