/*
 * Derives each glyph-table column as a vector indexed by CID, and Build zips the vectors into
 * rows. Supplements and HorizontalWidths read README tables. VerticalWidths combines the ordering
 * classes with the vert and vrt2 substitutions and needs the horizontal widths first. UniqueNames
 * and CMapText format the ordering names and CMap code points. A CID with no supplement, or a
 * pre-rotated CID with no vrt2 source, throws BuildError.
 */
#include "GlyphTable.h"

#include <map>

#include "BuildError.h"
#include "TextInput.h"

namespace GlyphTable {

namespace {

std::vector<std::string> Supplements(const CollectionReadme& readme) {
  std::vector<std::string> sup(kCidCount);
  for (const auto& row : readme.Table("## Introduction")) {
    if (row.size() < 3) continue;
    for (const int cid : CollectionReadme::ParseCids(row[2])) {
      // CIDs beyond kCidCount are ignored, and for a CID listed twice a later row overwrites an
      // earlier one.
      if (cid < kCidCount) sup[cid] = row[0];
    }
  }
  for (int cid = 0; cid < kCidCount; ++cid) {
    // Each CID must end with a supplement name of exactly one character; an unset entry is empty
    // and fails here.
    if (sup[cid].size() != 1) {
      throw BuildError("README: no supplement for CID " + std::to_string(cid));
    }
  }
  return sup;
}

std::vector<std::string> HorizontalWidths(const CollectionReadme& readme) {
  static const std::map<std::string, std::string> kClasses = {{"Proportional", "prop"},
                                                              {"Half-width", "1/2"},
                                                              {"Third-width", "1/3"},
                                                              {"Quarter-width", "1/4"}};
  std::vector<std::string> w(kCidCount, "full");
  // The map iterates by key (Half-width, Proportional, Quarter-width, Third-width), so a CID
  // listed under two advances keeps the last of these; w.at throws std::out_of_range for a CID
  // past the table.
  for (const auto& [advance, widthClass] : kClasses) {
    const auto row = readme.Row("### Glyph Advances", advance);
    for (const int cid : CollectionReadme::ParseCids(row.at(1))) w.at(cid) = widthClass;
  }
  return w;
}

// The lowest source of each target of one feature's single substitutions.
std::map<int, int> LowestSources(
    const std::vector<FeatureFile::Substitution>& substitutions,
    const std::string& feature) {
  std::map<int, int> sources;
  for (const auto& s : substitutions) {
    if (s.feature != feature || s.source.size() != 1) continue;
    auto [it, inserted] = sources.emplace(s.target, s.source.front());
    // Example: the vrt2 rules 5 → 900 and 3 → 900 leave 900 mapped to 3.
    if (!inserted && s.source.front() < it->second) it->second = s.source.front();
  }
  return sources;
}

std::vector<std::string> VerticalWidths(
    const std::vector<Ordering::Entry>& ordering, const std::vector<std::string>& w,
    const std::vector<FeatureFile::Substitution>& subs) {
  std::vector<std::string> h(kCidCount, "full");
  const auto rotatedFrom = LowestSources(subs, "vrt2");
  for (const auto& s : subs) {
    // The pre-rotated pass below runs after this one, so for a pre-rotated CID the width of its
    // vrt2 source wins over prop.
    if (s.feature == "vert" && s.source.size() == 1 && w.at(s.source.front()) == "prop") {
      h.at(s.target) = "prop";
    }
  }
  for (int cid = 0; cid < kCidCount; ++cid) {
    if (!ordering[cid].glyphClass.ends_with("Rot")) continue;
    const auto source = rotatedFrom.find(cid);
    if (source == rotatedFrom.end()) {
      throw BuildError("pre-rotated CID " + std::to_string(cid) +
                       " is no target of vrt2");
    }
    h[cid] = w.at(source->second);
  }
  return h;
}

std::vector<std::string> UniqueNames(const std::vector<Ordering::Entry>& ordering) {
  std::vector<std::string> names;
  std::map<std::string, int> uses;
  for (const auto& entry : ordering) {
    names.push_back(entry.glyphClass + "." + entry.subclass + "." + entry.name);
    ++uses[names.back()];
  }
  for (int cid = 0; cid < kCidCount; ++cid) {
    // Example: if CIDs 10 and 20 both read "Kana.Hiragana.a", they become "Kana.Hiragana.a.cid10"
    // and "Kana.Hiragana.a.cid20"; a name used once stays bare.
    if (uses[names[cid]] > 1) names[cid] += ".cid" + std::to_string(cid);
  }
  return names;
}

std::string CMapText(const CMapFile& cmap, int cid) {
  const auto found = cmap.codePoints.find(cid);
  // A CID that the CMap does not map gets an empty cmap text.
  if (found == cmap.codePoints.end()) return {};
  std::string text;
  for (const char32_t code : found->second) {
    if (!text.empty()) text += ", ";
    text += TextInput::CodePointText(code);
  }
  return text;
}

}  // namespace

std::vector<Row> Build(const CollectionReadme& readme,
                       const std::vector<Ordering::Entry>& ordering, const CMapFile& cmap,
                       const std::vector<FeatureFile::Substitution>& substitutions) {
  const auto sup = Supplements(readme);
  const auto w = HorizontalWidths(readme);
  const auto h = VerticalWidths(ordering, w, substitutions);
  const auto names = UniqueNames(ordering);
  // This is the same lowest-source map that VerticalWidths builds; a CID with no vrt2 source gets
  // an empty vrt2org.
  const auto vrt2Sources = LowestSources(substitutions, "vrt2");
  std::vector<Row> rows(kCidCount);
  for (int cid = 0; cid < kCidCount; ++cid) {
    const auto vrt2 = vrt2Sources.find(cid);
    rows[cid] = {
        cid,
        sup[cid],
        w[cid],
        h[cid],
        CMapText(cmap, cid),
        names[cid],
        vrt2 == vrt2Sources.end() ? std::string() : std::to_string(vrt2->second)};
  }
  return rows;
}

}  // namespace GlyphTable
