#pragma once

#include <string>
#include <vector>

// The smaller data files of the character collection.
namespace CollectionFiles {

// The CIDs of aj17-kanji.txt (its first column), ascending.
std::vector<int> ReadKanjiCids(const std::string& path);

struct Sequence {
  int cid = 0;
  std::string sequence;  // "3402+E0100"
};

// The registered Adobe-Japan1 ideographic variation sequences of
// Adobe-Japan1_sequences.txt, in file order; the Standardized_Variants lines of
// the same file are not part of the collection's IVD entry and are left out.
std::vector<Sequence> ReadSequences(const std::string& path);

}  // namespace CollectionFiles
