#pragma once

#include <map>
#include <string>
#include <vector>

#include "CollectionReadme.h"
#include "FeatureFile.h"
#include "GlyphTable.h"
#include "Ordering.h"

// The predefined CID lists of the folder "cid-range": one decimal CID per line,
// ascending, UTF-8 with LF line ends. Where they come from:
//
// - Kanji: the CIDs of aj17-kanji.txt; Non-Kanji: every other CID but 0
//   (.notdef).
// - Kana lists: the README's "Kana Glyphs" table, horizontal and vertical
//   columns (Full-width, Half-width, Tuned = hkna/vkna, Proportional =
//   pkna, Ruby, U-PRESS). Of the Full-width, Proportional and Ruby rows, a
//   vertical form (a glyph that vert produces, or whose ordering name ends
//   in "vert") goes to the vertical list even where the README files it as
//   horizontal: the twelve vertical small ruby hiragana 12757-12768 are such.
// - Proportional, Half-, Third- and Quarter-Width: the w column (README
//   "Glyph Advances"); Proportional leaves out every glyph that pkna
//   produces (the README's pkna column and the two marks 15453 and 15454).
//   Their vrt2 lists are the glyphs that vrt2 makes of them.
// - Zero-Width and Zero-Width vrt2: no public table marks zero-width glyphs,
//   so both files are empty.
// - Italic and Italic vrt2: the README's "Italic Glyphs" table.
// - Ruby: the README's "Ruby Glyphs" table; Ruby Excluding Kana is Ruby less
//   both ruby kana columns.
// - Space: the README's "Space Glyphs" table.
// - Greek: the ordering file's Alphabetic Greek and GreekExt subclasses, and
//   every glyph that the CMap maps from a letter of the basic Greek alphabet
//   (U+0391-03A9, U+03B1-03C9): the full-width final sigma 16222, which the
//   ordering file files under Dingbats, joins the other 48 full-width letters.
// - vrt2: every glyph that the vrt2 feature produces.
namespace CidLists {

// File name -> CIDs, for all thirty lists.
std::map<std::string, std::vector<int>> Build(
    const CollectionReadme& readme, const std::vector<Ordering::Entry>& ordering,
    const std::vector<GlyphTable::Row>& rows, const std::vector<int>& kanji,
    const std::vector<FeatureFile::Substitution>& substitutions);

// Writes every list into folder (created when missing).
void Write(const std::string& folder,
           const std::map<std::string, std::vector<int>>& lists);

}  // namespace CidLists
