/*
 * Reads two plain-text files of the collection through TextInput::ReadLines, skipping empty lines
 * and lines that start with '#', and throws BuildError on any other line it cannot parse.
 */
#include "CollectionFiles.h"

#include <algorithm>
#include <regex>

#include "BuildError.h"
#include "TextInput.h"

namespace CollectionFiles {

std::vector<int> ReadKanjiCids(const std::string& path) {
  std::vector<int> cids;
  for (const auto& line : TextInput::ReadLines(path)) {
    if (line.empty() || line.front() == '#') continue;
    const auto tab = line.find('\t');
    // With no tab, npos makes substr take the whole line as the CID.
    const std::string cid = line.substr(0, tab);
    if (cid.empty() || !std::all_of(cid.begin(), cid.end(), ::isdigit)) {
      throw BuildError(path + ": unexpected line " + line.substr(0, 40));
    }
    cids.push_back(std::stoi(cid));
  }
  // Sorting and then unique leaves each CID once, whatever the file order.
  std::sort(cids.begin(), cids.end());
  cids.erase(std::unique(cids.begin(), cids.end()), cids.end());
  return cids;
}

std::vector<Sequence> ReadSequences(const std::string& path) {
  std::vector<Sequence> sequences;
  static const std::regex entry(
      R"(^([0-9A-Fa-f]+) ([0-9A-Fa-f]+);\s*([A-Za-z0-9_-]+);\s*CID\+(\d+)\s*$)");
  std::smatch match;
  for (const auto& line : TextInput::ReadLines(path)) {
    if (line.empty() || line.front() == '#') continue;
    if (!std::regex_match(line, match, entry))
      throw BuildError(path + ": unexpected line " + line);
    // Lines of other collections also match the pattern, so they are skipped rather than rejected.
    if (match[3] != "Adobe-Japan1") continue;
    std::string base = match[1], selector = match[2];
    std::transform(base.begin(), base.end(), base.begin(), ::toupper);
    std::transform(selector.begin(), selector.end(), selector.begin(), ::toupper);
    // Example: "0061 e0100; Adobe-Japan1; CID+100" gives {100, "0061+E0100"}.
    sequences.push_back({std::stoi(match[4]), base + "+" + selector});
  }
  return sequences;
}

}  // namespace CollectionFiles
