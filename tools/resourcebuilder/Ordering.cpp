/*
 * Reads the tab-separated ordering file into a vector indexed by CID, rejecting malformed lines,
 * out-of-range or repeated CIDs, and gaps.
 */
#include "Ordering.h"

#include "BuildError.h"
#include "TextInput.h"

namespace Ordering {

std::vector<Entry> Read(const std::string& path, int cidCount) {
  std::vector<Entry> entries(cidCount);
  std::vector<bool> seen(cidCount, false);
  for (const auto& line : TextInput::ReadLines(path)) {
    if (line.empty() || line.front() == '#') continue;
    const auto fields = TextInput::Split(line, '\t');
    if (fields.size() != 4) throw BuildError(path + ": unexpected line \"" + line + "\"");
    // std::stoi throws std::invalid_argument when the first field does not start with a number.
    const int cid = std::stoi(fields[0]);
    if (cid < 0 || cid >= cidCount || seen[cid]) {
      throw BuildError(path + ": unexpected CID in \"" + line + "\"");
    }
    seen[cid] = true;
    // The seen flags let the final loop report the first CID that has no line.
    entries[cid] = {fields[1], fields[2], fields[3]};
  }
  for (int cid = 0; cid < cidCount; ++cid) {
    if (!seen[cid]) throw BuildError(path + ": no line for CID " + std::to_string(cid));
  }
  return entries;
}

}  // namespace Ordering
