/*
 * Derives the predefined CID lists from the parsed inputs and writes each one to its own file.
 * Build combines sorted std::set intermediates by union and difference. These come from README
 * table columns, from the glyph table's w column and from the targets of a feature's
 * substitutions. The result maps each file name to its CIDs, and Write stores the lists in name
 * order. Build indexes ordering and rows by CID up to GlyphTable::kCidCount, so both must hold
 * that many entries.
 */
#include "CidLists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "BuildError.h"

namespace CidLists {

namespace {

using Cids = std::vector<int>;

// Copying a set into a vector gives ascending order without duplicates. The other helpers return
// their results through this.
Cids Sorted(std::set<int> cids) { return {cids.begin(), cids.end()}; }

Cids Without(const Cids& all, const Cids& removed) {
  std::set<int> result(all.begin(), all.end());
  for (const int cid : removed) result.erase(cid);
  return Sorted(std::move(result));
}

Cids Union(const Cids& a, const Cids& b) {
  std::set<int> result(a.begin(), a.end());
  result.insert(b.begin(), b.end());
  return Sorted(std::move(result));
}

Cids WithWidth(const std::vector<GlyphTable::Row>& rows, const std::string& w) {
  Cids cids;
  for (const auto& row : rows) {
    // An exact text match on the w column, such as "1/2" or "prop".
    if (row.w == w) cids.push_back(row.cid);
  }
  return cids;
}

// The glyphs that one feature's single substitutions make of the given CIDs.
Cids Targets(const std::vector<FeatureFile::Substitution>& subs,
             const std::string& feature, const Cids& sources) {
  const std::set<int> wanted(sources.begin(), sources.end());
  std::set<int> targets;
  for (const auto& s : subs) {
    // Substitutions with more than one source glyph are left out, even when they contain a wanted
    // CID.
    if (s.feature == feature && s.source.size() == 1 &&
        wanted.contains(s.source.front())) {
      targets.insert(s.target);
    }
  }
  return Sorted(std::move(targets));
}

Cids AllTargets(const std::vector<FeatureFile::Substitution>& subs,
                const std::string& feature) {
  std::set<int> targets;
  for (const auto& s : subs) {
    // Unlike Targets, this counts every substitution of the feature, whatever its source.
    if (s.feature == feature) targets.insert(s.target);
  }
  return Sorted(std::move(targets));
}

Cids Column(const CollectionReadme& readme, const std::string& heading,
            const std::string& row, size_t column) {
  // at() throws std::out_of_range when the row has fewer than column + 1 cells.
  return CollectionReadme::ParseCids(readme.Row(heading, row).at(column));
}

// Whether a glyph is a vertical form: the vert feature produces it, or its
// ordering name says so ("smallavert").
bool IsVerticalForm(int cid, const std::vector<Ordering::Entry>& ordering,
                    const std::set<int>& vertTargets) {
  // ordering is indexed by CID, so cid must be below its size.
  return vertTargets.contains(cid) || ordering[cid].name.ends_with("vert");
}

// The horizontal and vertical columns of one kana row of the README. A
// vertical form that the README files under the horizontal column moves to
// the vertical list, so that each list holds the glyphs of its direction.
std::pair<Cids, Cids> KanaDirections(const CollectionReadme& readme,
                                     const std::string& row,
                                     const std::vector<Ordering::Entry>& ordering,
                                     const std::set<int>& vertTargets) {
  const std::string kana = "### Kana Glyphs";
  Cids horizontal;
  std::set<int> vertical;
  // Column 2 is taken as vertical as it stands; only column 1 is split.
  for (const int cid : Column(readme, kana, row, 2)) vertical.insert(cid);
  for (const int cid : Column(readme, kana, row, 1)) {
    if (IsVerticalForm(cid, ordering, vertTargets)) {
      vertical.insert(cid);
    } else {
      // horizontal keeps the README's order and does not pass through Sorted.
      horizontal.push_back(cid);
    }
  }
  return {horizontal, Sorted(std::move(vertical))};
}

// Whether a cmap text ("0391, 1F70") holds a letter of the basic Greek
// alphabet, final sigma included: U+0391-03A9 or U+03B1-03C9.
bool HasGreekLetter(const std::string& cmap) {
  size_t start = 0;
  while (start < cmap.size()) {
    size_t end = cmap.find(", ", start);
    if (end == std::string::npos) end = cmap.size();
    // Each piece between ", " separators is read as hexadecimal. For "0391, 1F70" the first piece,
    // 0x391, is already in range, so the answer is true. An empty text gives false without any
    // parsing.
    const unsigned long code = std::stoul(cmap.substr(start, end - start), nullptr, 16);
    if ((code >= 0x391 && code <= 0x3A9) || (code >= 0x3B1 && code <= 0x3C9)) return true;
    start = end + 2;
  }
  return false;
}

Cids AllColumn(const CollectionReadme& readme, const std::string& heading,
               size_t column) {
  std::set<int> cids;
  for (const auto& row : readme.Table(heading)) {
    for (const int cid : CollectionReadme::ParseCids(row.at(column))) cids.insert(cid);
  }
  return Sorted(std::move(cids));
}

}  // namespace

std::map<std::string, std::vector<int>> Build(
    const CollectionReadme& readme, const std::vector<Ordering::Entry>& ordering,
    const std::vector<GlyphTable::Row>& rows, const std::vector<int>& kanji,
    const std::vector<FeatureFile::Substitution>& subs) {
  const std::string kana = "### Kana Glyphs";
  std::map<std::string, Cids> lists;
  Cids everyGlyph;
  // CID 0 (.notdef) is left out, so everyGlyph runs from 1 to kCidCount - 1 and Non-Kanji never
  // holds it.
  for (int cid = 1; cid < GlyphTable::kCidCount; ++cid) everyGlyph.push_back(cid);
  lists["Kanji.txt"] = kanji;
  lists["Non-Kanji.txt"] = Without(everyGlyph, kanji);

  // The vert targets are computed once and shared by all three KanaDirections calls.
  const Cids vertList = AllTargets(subs, "vert");
  const std::set<int> vertTargets(vertList.begin(), vertList.end());
  std::tie(lists["Kana-Full-Width.txt"], lists["Kana-Full-Width-vert.txt"]) =
      KanaDirections(readme, "Full-width", ordering, vertTargets);
  lists["Kana-Half-Width.txt"] = Column(readme, kana, "Half-width", 1);
  lists["Kana-Half-Width-vrt2.txt"] = Column(readme, kana, "Half-width", 2);
  lists["Kana-hkna.txt"] = Column(readme, kana, "Tuned", 1);
  lists["Kana-vkna.txt"] = Column(readme, kana, "Tuned", 2);
  std::tie(lists["Kana-pkna.txt"], lists["Kana-pkna-vert.txt"]) =
      KanaDirections(readme, "Proportional", ordering, vertTargets);
  lists["Kana-U-PRESS.txt"] = Column(readme, kana, "U-PRESS", 1);

  // Every glyph that pkna produces is left out, the two proportional
  // PropSymbolSupp marks that the README's kana table does not list too.
  const Cids proportional = Without(
      WithWidth(rows, "prop"), Union(lists["Kana-pkna.txt"], AllTargets(subs, "pkna")));
  lists["Proportional-exclude-pkna.txt"] = proportional;
  // Only one-glyph vrt2 substitutions whose source is in the horizontal list contribute.
  lists["Proportional-vrt2-exclude-pkna.txt"] = Targets(subs, "vrt2", proportional);
  const std::pair<const char*, const char*> widths[] = {
      {"Half-Width", "1/2"}, {"Third-Width", "1/3"}, {"Quarter-Width", "1/4"}};
  for (const auto& [name, w] : widths) {
    const Cids cids = WithWidth(rows, w);
    lists[std::string(name) + ".txt"] = cids;
    lists[std::string(name) + "-vrt2.txt"] = Targets(subs, "vrt2", cids);
  }
  // Both lists are written out as empty files.
  lists["Zero-Width.txt"] = {};
  lists["Zero-Width-vrt2.txt"] = {};

  lists["Italic.txt"] = AllColumn(readme, "### Italic Glyphs", 1);
  lists["Italic-vrt2.txt"] = AllColumn(readme, "### Italic Glyphs", 2);

  lists["Ruby.txt"] = AllColumn(readme, "### Ruby Glyphs", 1);
  std::tie(lists["Ruby-Kana.txt"], lists["Ruby-Kana-vert.txt"]) =
      KanaDirections(readme, "Ruby", ordering, vertTargets);
  // The two ruby kana lists must already be filled at this point; read earlier, operator[] would
  // return empty entries.
  lists["Ruby-Excluding-Kana.txt"] = Without(
      lists["Ruby.txt"], Union(lists["Ruby-Kana.txt"], lists["Ruby-Kana-vert.txt"]));

  lists["Space.txt"] = AllColumn(readme, "### Space Glyphs", 0);

  Cids greek;
  // Unlike everyGlyph, this loop starts at CID 0. A glyph joins through its ordering class or
  // through any code point in its cmap text.
  for (int cid = 0; cid < GlyphTable::kCidCount; ++cid) {
    const auto& entry = ordering[cid];
    if ((entry.glyphClass == "Alphabetic" && entry.subclass.starts_with("Greek")) ||
        HasGreekLetter(rows[cid].cmap)) {
      greek.push_back(cid);
    }
  }
  lists["Greek.txt"] = greek;
  lists["vrt2.txt"] = AllTargets(subs, "vrt2");
  return lists;
}

void Write(const std::string& folder,
           const std::map<std::string, std::vector<int>>& lists) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw BuildError("cannot create " + folder + ": " + error.message());
  for (const auto& [name, cids] : lists) {
    const std::string path = folder + "/" + name;
    const std::string temp = path + ".part";
    {
      // The stream closes at the end of this block, before the rename moves the finished file into
      // place.
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      for (const int cid : cids) out << cid << '\n';
      // A stream that failed to open is already in a failed state, so this check catches that case
      // as well.
      if (!out.flush()) throw BuildError("cannot write " + temp);
    }
    // Because each list is written under a .part name and then renamed, a half-written list never
    // appears under its final name.
    std::filesystem::rename(temp, path, error);
    if (error) throw BuildError("cannot write " + path + ": " + error.message());
  }
}

}  // namespace CidLists
