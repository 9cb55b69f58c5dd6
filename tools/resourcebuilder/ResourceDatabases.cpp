#include "ResourceDatabases.h"

#include <algorithm>
#include <map>

#include "NewDatabase.h"
#include "TextInput.h"

namespace ResourceDatabases {

void WriteGlyphDatabase(const std::string& path,
                        const std::vector<GlyphTable::Row>& rows) {
  NewDatabase db(path);
  db.Exec(
      "CREATE TABLE AJ1 (cid TEXT NOT NULL, sup TEXT, w TEXT, h TEXT, cmap TEXT, "
      "name TEXT, glyphs TEXT, vrt2org TEXT, gsub TEXT, PRIMARY KEY(cid));");
  db.InOneTransaction([&] {
    NewDatabase::Insert insert(db,
                               "INSERT INTO AJ1 VALUES (?, ?, ?, ?, ?, ?, '', ?, NULL)");
    for (const auto& row : rows) {
      insert.Run({std::to_string(row.cid), row.sup, row.w, row.h, row.cmap, row.name,
                  row.vrt2org});
    }
  });
  db.Finish();
}

namespace {

struct GsubRow {
  std::vector<std::string> entries;
  std::vector<int> sources;  // distinct, in order of first appearance
};

std::map<int, GsubRow> CollectGsubRows(
    const std::vector<FeatureFile::Substitution>& subs) {
  std::map<int, GsubRow> rows;
  for (const auto& s : subs) {
    std::string source;
    for (const int cid : s.source) {
      if (!source.empty()) source += ' ';
      source += std::to_string(cid);
    }
    auto& row = rows[s.target];
    const std::string entry = "{" + source + "(" + s.feature + ")}";
    // A rule that the file states twice for the same glyph is listed once.
    if (std::find(row.entries.begin(), row.entries.end(), entry) != row.entries.end())
      continue;
    row.entries.push_back(entry);
    for (const int cid : s.source) {
      if (std::find(row.sources.begin(), row.sources.end(), cid) == row.sources.end()) {
        row.sources.push_back(cid);
      }
    }
  }
  return rows;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace

void WriteGsubDatabase(const std::string& path,
                       const std::vector<FeatureFile::Substitution>& substitutions) {
  NewDatabase db(path);
  db.Exec("CREATE TABLE GSUB (cid TEXT NOT NULL, gsub TEXT, cidfind TEXT)");
  db.Exec("CREATE INDEX GSUB_cid ON GSUB(cid)");
  // The finds of the CIDs that name a CID in their cidfind text match it with
  // LIKE '%:cid:%', which reads the whole table. GSUBFind holds the same
  // relation as one row per (source CID, GSUB row), so a reader can find the
  // rows of a source CID through the index, in GSUB's row order (gsubrow is
  // the rowid of the GSUB row), with the same result as the LIKE for a CID
  // written in decimal digits.
  db.Exec(
      "CREATE TABLE GSUBFind (\n"
      "  src TEXT NOT NULL,     -- a CID listed in cidfind of the GSUB row\n"
      "  cid TEXT NOT NULL,     -- the cid of that GSUB row\n"
      "  gsubrow INTEGER NOT NULL -- the rowid of that GSUB row\n"
      ")");
  db.Exec("CREATE INDEX GSUBFind_src ON GSUBFind(src, gsubrow)");
  db.InOneTransaction([&] {
    NewDatabase::Insert insertRow(
        db, "INSERT INTO GSUB (rowid, cid, gsub, cidfind) VALUES (?, ?, ?, ?)");
    NewDatabase::Insert insertLink(
        db, "INSERT INTO GSUBFind (src, cid, gsubrow) VALUES (?, ?, ?)");
    long long rowid = 0;
    for (const auto& [cid, row] : CollectGsubRows(substitutions)) {
      ++rowid;
      std::string cidfind = ":";
      for (const int source : row.sources) cidfind += std::to_string(source) + ":";
      insertRow.Run({rowid, std::to_string(cid), Join(row.entries, ", "), cidfind});
      for (const int source : row.sources)
        insertLink.Run({std::to_string(source), std::to_string(cid), rowid});
    }
  });
  db.Finish();
}

void WriteIvsDatabase(const std::string& path,
                      const std::vector<CollectionFiles::Sequence>& sequences) {
  NewDatabase db(path);
  db.Exec("CREATE TABLE IVS (cid TEXT NOT NULL, sequence TEXT NOT NULL)");
  // Rows of one CID stay in file order within the index (ties go by rowid),
  // so a find of a CID with two sequences answers the first.
  db.Exec("CREATE INDEX IVS_cid ON IVS(cid)");
  db.InOneTransaction([&] {
    NewDatabase::Insert insert(db, "INSERT INTO IVS (cid, sequence) VALUES (?, ?)");
    for (const auto& entry : sequences)
      insert.Run({std::to_string(entry.cid), entry.sequence});
  });
  db.Finish();
}

void WriteCodePointDatabase(const std::string& path, const std::string& table,
                            const std::string& valueColumn,
                            const std::vector<UnicodeFiles::CodePointValue>& values) {
  NewDatabase db(path);
  db.Exec("CREATE TABLE " + table + " (codepoint TEXT NOT NULL, " + valueColumn +
          " TEXT NOT NULL)");
  db.Exec("CREATE INDEX " + table + "_codepoint ON " + table + "(codepoint)");
  db.InOneTransaction([&] {
    NewDatabase::Insert insert(
        db, "INSERT INTO " + table + " (codepoint, " + valueColumn + ") VALUES (?, ?)");
    for (const auto& [code, value] : values)
      insert.Run({TextInput::CodePointText(code), value});
  });
  db.Finish();
}

}  // namespace ResourceDatabases
