#pragma once

#include <string>
#include <vector>

// The GSUB substitutions of an OpenType feature file written with CIDs
// ("\634"), as the collection's aj17-gsub-jp04.fea is: single substitutions,
// alternates ("from"), ligatures, class-to-glyph and class-to-class
// substitutions, and contextual rules with one marked glyph or class. Each
// rule is flattened into one substitution per produced glyph, in file order.
namespace FeatureFile {

struct Substitution {
  std::string feature;      // the feature tag, "vert"
  std::vector<int> source;  // one CID, or the components of a ligature
  int target = 0;           // the CID that the substitution produces
};

// Throws on a substitution form it does not know, so that no rule of the file
// is silently left out.
std::vector<Substitution> Read(const std::string& path);

}  // namespace FeatureFile
