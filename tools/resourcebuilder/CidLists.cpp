#include "CidLists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "BuildError.h"

namespace CidLists {

namespace {

using Cids = std::vector<int>;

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
    if (s.feature == feature) targets.insert(s.target);
  }
  return Sorted(std::move(targets));
}

Cids Column(const CollectionReadme& readme, const std::string& heading,
            const std::string& row, size_t column) {
  return CollectionReadme::ParseCids(readme.Row(heading, row).at(column));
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
  for (int cid = 1; cid < GlyphTable::kCidCount; ++cid) everyGlyph.push_back(cid);
  lists["Kanji.txt"] = kanji;
  lists["Non-Kanji.txt"] = Without(everyGlyph, kanji);

  lists["Kana-Full-Width.txt"] = Column(readme, kana, "Full-width", 1);
  lists["Kana-Full-Width-vert.txt"] = Column(readme, kana, "Full-width", 2);
  lists["Kana-Half-Width.txt"] = Column(readme, kana, "Half-width", 1);
  lists["Kana-Half-Width-vrt2.txt"] = Column(readme, kana, "Half-width", 2);
  lists["Kana-hkna.txt"] = Column(readme, kana, "Tuned", 1);
  lists["Kana-vkna.txt"] = Column(readme, kana, "Tuned", 2);
  lists["Kana-pkna.txt"] = Column(readme, kana, "Proportional", 1);
  lists["Kana-pkna-vert.txt"] = Column(readme, kana, "Proportional", 2);
  lists["Kana-U-PRESS.txt"] = Column(readme, kana, "U-PRESS", 1);

  const Cids proportional = Without(WithWidth(rows, "prop"), lists["Kana-pkna.txt"]);
  lists["Proportional-exclude-pkna.txt"] = proportional;
  lists["Proportional-vrt2-exclude-pkna.txt"] = Targets(subs, "vrt2", proportional);
  const std::pair<const char*, const char*> widths[] = {
      {"Half-Width", "1/2"}, {"Third-Width", "1/3"}, {"Quarter-Width", "1/4"}};
  for (const auto& [name, w] : widths) {
    const Cids cids = WithWidth(rows, w);
    lists[std::string(name) + ".txt"] = cids;
    lists[std::string(name) + "-vrt2.txt"] = Targets(subs, "vrt2", cids);
  }
  lists["Zero-Width.txt"] = {};
  lists["Zero-Width-vrt2.txt"] = {};

  lists["Italic.txt"] = AllColumn(readme, "### Italic Glyphs", 1);
  lists["Italic-vrt2.txt"] = AllColumn(readme, "### Italic Glyphs", 2);

  lists["Ruby.txt"] = AllColumn(readme, "### Ruby Glyphs", 1);
  lists["Ruby-Kana.txt"] = Column(readme, kana, "Ruby", 1);
  lists["Ruby-Kana-vert.txt"] = Column(readme, kana, "Ruby", 2);
  lists["Ruby-Excluding-Kana.txt"] = Without(
      lists["Ruby.txt"], Union(lists["Ruby-Kana.txt"], lists["Ruby-Kana-vert.txt"]));

  lists["Space.txt"] = AllColumn(readme, "### Space Glyphs", 0);

  Cids greek;
  for (int cid = 0; cid < GlyphTable::kCidCount; ++cid) {
    const auto& entry = ordering[cid];
    if (entry.glyphClass == "Alphabetic" && entry.subclass.starts_with("Greek")) {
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
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      for (const int cid : cids) out << cid << '\n';
      if (!out.flush()) throw BuildError("cannot write " + temp);
    }
    std::filesystem::rename(temp, path, error);
    if (error) throw BuildError("cannot write " + path + ": " + error.message());
  }
}

}  // namespace CidLists
