#pragma once

#include <string>
#include <vector>

#include "CMapFile.h"
#include "CollectionReadme.h"
#include "FeatureFile.h"
#include "Ordering.h"

// The rows of the template glyph table, one per CID of the collection, derived
// from the public tables:
//
// - sup: the supplement whose CID range (README, "Introduction") holds the CID.
// - w: the horizontal width class of the README's "Glyph Advances" table
//   (Proportional "prop", Half-width "1/2", Third-width "1/3",
//   Quarter-width "1/4"); every other glyph is "full".
// - h: the vertical width class. A pre-rotated glyph (ordering class ending in
//   "Rot") is set vertically with the advance that its unrotated glyph has
//   horizontally, so it takes the w of the glyph that vrt2 rotates into it. A
//   glyph that the vert feature makes from a proportional glyph is that
//   glyph's proportional vertical form (the PropV... kana and the vertical
//   PropSymbolSupp symbols), so it is "prop". Every other glyph is "full".
// - cmap: the code points that the UniJIS2004-UTF32-H CMap maps to the CID,
//   ascending, as four or more uppercase hexadecimal digits joined by ", ".
// - name: class, subclass and name of the ordering file joined by "."; when
//   that text belongs to more than one CID, each of them gets ".cid" and its
//   CID appended, so that every name is unique.
// - vrt2org: the lowest CID that the vrt2 feature substitutes by this CID.
namespace GlyphTable {

inline constexpr int kCidCount = 23060;

struct Row {
  int cid = 0;
  std::string sup;
  std::string w;
  std::string h;
  std::string cmap;
  std::string name;
  std::string vrt2org;
};

std::vector<Row> Build(const CollectionReadme& readme,
                       const std::vector<Ordering::Entry>& ordering, const CMapFile& cmap,
                       const std::vector<FeatureFile::Substitution>& substitutions);

}  // namespace GlyphTable
