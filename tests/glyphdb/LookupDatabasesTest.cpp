/*
 * Checks the four lookup databases, EAW, UnicodeName, IVS and GSUB, each opened from a resource
 * file and queried through static find functions. The fixture closes any connection a previous
 * test left open, builds small tables in the resource folder, then connects all four. GSUB's link
 * lookup must answer as a LIKE search of the colon-delimited cidfind text would. When the file
 * carries a GSUBFind table, that table is what answers. Missing files, bad files and missing
 * tables show alerts, and the finds answer empty.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "GlyphdbFixtures.h"
#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/IVS.h"
#include "glyphdb/LookupDatabase.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/UnicodeName.h"

namespace {

class LookupDatabasesTest : public GlyphdbTest {
 protected:
  // These connections are static and outlive a test, so each is closed before the test makes its
  // own files.
  void SetUp() override {
    GlyphdbTest::SetUp();
    EAW::DB().Close();
    UnicodeName::DB().Close();
    IVS::DB().Close();
    GSUB::DB().Close();
  }

  // Builds all four resource databases; only the GSUB rows vary by test.
  void MakeAll(const QList<CellRow>& gsubRows) {
    Fixtures::MakeTable(ResourcePath("EAW.sqlite"),
                        "CREATE TABLE EAW (codepoint TEXT, property TEXT)", "EAW",
                        {{"4E00", "W"}, {"0041", "Na"}, {"FF61", "H"}});
    Fixtures::MakeTable(ResourcePath("UnicodeName.sqlite"),
                        "CREATE TABLE UnicodeName (codepoint TEXT, name TEXT)",
                        "UnicodeName",
                        {{"4E00", "CJK UNIFIED IDEOGRAPH-4E00"},
                         {"0027", "APOSTROPHE"},
                         {"3000", std::nullopt}});
    Fixtures::MakeTable(ResourcePath("IVS.sqlite"),
                        "CREATE TABLE IVS (cid TEXT, sequence TEXT, extra TEXT)", "IVS",
                        {{"1200", "4E00+E0100", "x"}, {"1200", "4E00+E0101", "y"}});
    Fixtures::MakeTable(ResourcePath("GSUB.sqlite"),
                        "CREATE TABLE GSUB (cid TEXT, gsub TEXT, cidfind TEXT)", "GSUB",
                        gsubRows);
  }

  // && stops at the first failing Connect, leaving the later databases unconnected.
  bool ConnectAll() {
    return EAW::Connect() && UnicodeName::Connect() && IVS::Connect() && GSUB::Connect();
  }
};

// CID 100 has two rows, so multi-row finds can return it twice; 104 and 105 hold empty and NULL
// texts.
const QList<CellRow> kGsubRows = {
    {"100", "{12(vert)}", ":12:345:"},  {"101", "{123(VERT)}", ":123:"},
    {"102", "{512(vrt2)}", ":512:"},    {"103", "{7(vert)}, {8(aalt)}", ":7:8:12:"},
    {"100", "{9(ital)}", ":12:"},       {"104", "", ""},
    {"105", std::nullopt, std::nullopt}};

TEST_F(LookupDatabasesTest, SingleRowFinds) {
  MakeAll(kGsubRows);
  ASSERT_TRUE(ConnectAll());
  // Finds compare exact text: lower-case 4e00 misses, a NULL name reads as empty, and a quote is a
  // plain character.
  const struct {
    QString (*find)(const QString&);
    const char* argument;
    const char* expected;
  } cases[] = {
      {EAW::Find, "4E00", "W"},
      {EAW::Find, "4e00", ""},
      {EAW::Find, "20000", ""},
      {UnicodeName::Find, "4E00", "CJK UNIFIED IDEOGRAPH-4E00"},
      {UnicodeName::Find, "3000", ""},
      {UnicodeName::Find, "'", ""},
      {IVS::Find, "1200", "4E00+E0100"},  // the first row
      {IVS::Find, "1201", ""},
      {GSUB::FindGUBWithCID, "103", "{7(vert)}, {8(aalt)}"},
      {GSUB::FindGUBWithCID, "105", ""},
      {GSUB::FindCIDFINDWithCID, "100", ":12:345:"},
      {GSUB::FindCIDFINDWithCID, "10'0", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.find(c.argument), c.expected) << c.argument;
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(LookupDatabasesTest, MultiRowFindsKeepTableOrderAndWildcards) {
  MakeAll(kGsubRows);
  ASSERT_TRUE(ConnectAll());
  const struct {
    // FindALLCIDInGSUBWithCID matches whole colon-bounded entries, so 1 finds nothing, while _ and
    // % still act as LIKE wildcards. FindCIDWithGSUB needs the whole tag: ver misses, while VERT
    // and v_rt hit the same rows as vert.
    QStringList (*find)(const QString&);
    const char* argument;
    QStringList expected;
  } cases[] = {
      {GSUB::FindALLCIDInGSUBWithCID, "12", {"100", "103", "100"}},
      {GSUB::FindALLCIDInGSUBWithCID, "123", {"101"}},
      {GSUB::FindALLCIDInGSUBWithCID, "1", {}},
      {GSUB::FindALLCIDInGSUBWithCID, "1_", {"100", "103", "100"}},
      {GSUB::FindALLCIDInGSUBWithCID, "%", {"100", "101", "102", "103", "100"}},
      {GSUB::FindALLCIDInGSUBWithCID, "12'", {}},
      {GSUB::FindCIDWithGSUB, "vert", {"100", "101", "103"}},
      {GSUB::FindCIDWithGSUB, "ver", {}},
      {GSUB::FindCIDWithGSUB, "v_rt", {"100", "101", "103"}},
      {GSUB::FindCIDWithGSUB, "vrt2", {"102"}},
      {GSUB::FindCIDWithGSUB, "it's", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.find(c.argument), c.expected) << c.argument;
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(LookupDatabasesTest, LinkedCIDsAreThoseBetweenColons) {
  // Only text with a colon on both sides counts. A first entry with no colon before it and a last
  // one with none after it are dropped. A repeated entry comes once, and empty entries are
  // skipped.
  const struct {
    const char* cidfind;
    QStringList expected;
  } cases[] = {
      {":1234:5678:", {"1234", "5678"}},
      {":12:12:7:", {"12", "7"}},
      {"12:34:", {"34"}},
      {":12:34", {"12"}},
      {"::5::", {"5"}},
      {"", {}},
      {":", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GSUB::LinkedCIDs(c.cidfind), c.expected) << c.cidfind;
}

TEST_F(LookupDatabasesTest, TheLinkIndexAnswersAsThePatternDoes) {
  // Random cidfind texts, compared with the LIKE query for every CID.
  QRandomGenerator random(20240302);
  QList<CellRow> rows;
  for (int cid = 0; cid < 300; ++cid) {
    QString cidfind;
    // Each row gets 0 to 3 links below 60; a row with none keeps an empty cidfind.
    const int links = random.bounded(4);
    if (links > 0) cidfind = ":";
    for (int i = 0; i < links; ++i) cidfind += QString::number(random.bounded(60)) + ":";
    // cid % 250 repeats CIDs 0 to 49, so duplicate CIDs appear in the results.
    rows.append({QString::number(cid % 250), "", cidfind});
  }
  MakeAll(rows);
  ASSERT_TRUE(ConnectAll());
  // Checking 0 to 69 also covers 60 and above, which no row links to.
  for (int cid = 0; cid < 70; ++cid) {
    const QString text = QString::number(cid);
    EXPECT_EQ(GSUB::FindALLCIDInGSUBWithCID(text),
              LookupDatabase::FindAll(
                  GSUB::DB(),
                  "SELECT cid FROM GSUB WHERE cidfind LIKE '%:' || ?1 || ':%'", text))
        << cid;
  }
}

TEST_F(LookupDatabasesTest, TheDatabasesLinkTableAnswersAsThePatternDoes) {
  MakeAll(kGsubRows);
  {
    // The GSUBFind table is written straight into the file before GSUB connects, from the same
    // LinkedCIDs split, with each link's GSUB rowid.
    Sqlite::Connection db;
    ASSERT_TRUE(db.Open(ResourcePath("GSUB.sqlite"), Sqlite::OpenMode::ReadWrite));
    ASSERT_TRUE(db.Exec(
        "CREATE TABLE GSUBFind (src TEXT NOT NULL, cid TEXT NOT NULL, gsubrow INTEGER);"
        "CREATE INDEX GSUBFind_src ON GSUBFind(src, gsubrow);"));
    Sqlite::Statement rows(db, "SELECT rowid, cid, cidfind FROM GSUB");
    while (rows.Step() == Sqlite::StepResult::Row) {
      for (const QString& src : GSUB::LinkedCIDs(rows.ColumnText(2))) {
        Sqlite::Statement link(db, "INSERT INTO GSUBFind VALUES (?1, ?2, ?3)");
        link.BindText(1, src);
        link.BindText(2, rows.ColumnText(1));
        link.BindInt(3, rows.ColumnText(0).toLongLong());
        ASSERT_TRUE(link.Run());
      }
    }
    // A link that cidfind does not hold shows that the table is what answers.
    ASSERT_TRUE(db.Exec("INSERT INTO GSUBFind VALUES ('999', 'from-table', 1)"));
  }
  ASSERT_TRUE(ConnectAll());
  EXPECT_EQ(GSUB::FindALLCIDInGSUBWithCID("999"), QStringList{"from-table"});
  for (const char* cid : {"12", "123", "345", "7", "8", "512", "1"}) {
    EXPECT_EQ(GSUB::FindALLCIDInGSUBWithCID(cid),
              LookupDatabase::FindAll(
                  GSUB::DB(),
                  "SELECT cid FROM GSUB WHERE cidfind LIKE '%:' || ?1 || ':%'", cid))
        << cid;
  }
  // A CID with a wildcard still gets the LIKE result: 1_ matches 12 in rows 100, 103 and 100
  // again.
  EXPECT_EQ(GSUB::FindALLCIDInGSUBWithCID("1_"), (QStringList{"100", "103", "100"}));
}

TEST_F(LookupDatabasesTest, MissingFilesShowTheirQuitAlerts) {
  EXPECT_FALSE(EAW::Connect());
  EXPECT_FALSE(UnicodeName::Connect());
  EXPECT_FALSE(IVS::Connect());
  EXPECT_FALSE(GSUB::Connect());
  EXPECT_EQ(
      dialogs_.AlertLines(),
      (QStringList{"Quit|EAW.sqlite is missing.|", "Quit|UnicodeName.sqlite is missing.|",
                   "Quit|IVS.sqlite is missing.|", "Quit|GSUB.sqlite is missing.|"}));
  // A failed Connect leaves the connection closed.
  EXPECT_FALSE(IVS::DB().IsOpen());

  dialogs_.alerts.clear();
  // A file that exists but is not a database passes the missing check and fails when it is opened.
  Fixtures::WriteFile(ResourcePath("IVS.sqlite"), QByteArray(2048, 'z'));
  EXPECT_FALSE(IVS::Connect());
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"Quit|Error|Connection Error: file is not a database"});
}

TEST_F(LookupDatabasesTest, OpenedReadOnly) {
  MakeAll(kGsubRows);
  ASSERT_TRUE(ConnectAll());
  for (Sqlite::Connection* db :
       {&EAW::DB(), &UnicodeName::DB(), &IVS::DB(), &GSUB::DB()}) {
    // Each connection refuses writes, and SQLite's error names read-only access.
    EXPECT_FALSE(db->Exec("CREATE TABLE t (a)"));
    EXPECT_TRUE(db->LastError().contains("readonly"));
  }
}

TEST_F(LookupDatabasesTest, FindsWithoutAConnectionOrTableReportAndAnswerEmpty) {
  EXPECT_EQ(EAW::Find("4E00"), "");
  EXPECT_EQ(GSUB::FindALLCIDInGSUBWithCID("12"), QStringList());
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList(2, "OK|Error|DB Error: database is not open"));

  dialogs_.alerts.clear();
  // A GSUB file without its table still connects; the failure comes only when it is queried.
  Fixtures::MakeTable(ResourcePath("GSUB.sqlite"), "CREATE TABLE Other (a)", "Other", {});
  ASSERT_TRUE(GSUB::Connect());
  EXPECT_EQ(GSUB::FindALLCIDInGSUBWithCID("12"), QStringList());
  EXPECT_EQ(GSUB::FindCIDWithGSUB("vert"), QStringList());
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList(2, "OK|Error|DB Error: no such table: GSUB"));
}

}  // namespace
