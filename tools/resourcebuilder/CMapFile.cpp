/*
 * Reads a CMap text file into a CMapFile: the /CMapVersion value, and the code points of the
 * cidchar and cidrange blocks, grouped by CID. A small block state decides which pattern each
 * trimmed line must match. Lines outside these blocks, notdef blocks included, are skipped.
 */
#include "CMapFile.h"

#include <regex>

#include "BuildError.h"
#include "TextInput.h"

namespace {

char32_t ParseCode(const std::string& hex) {
  return static_cast<char32_t>(std::stoul(hex, nullptr, 16));
}

}  // namespace

CMapFile CMapFile::Read(const std::string& path) {
  CMapFile cmap;
  enum class Block { None, CidChar, CidRange } block = Block::None;
  static const std::regex version(R"(^/CMapVersion\s+([0-9.]+)\s+def)");
  static const std::regex cidChar(R"(^<([0-9A-Fa-f]+)>\s+(\d+)\s*$)");
  static const std::regex cidRange(R"(^<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s+(\d+)\s*$)");
  std::smatch match;
  for (const auto& raw : TextInput::ReadLines(path)) {
    const std::string line = TextInput::Trim(raw);
    if (std::regex_search(line, match, version)) cmap.version = match[1];
    // ends_with accepts whatever count precedes the keyword, as in "100 begincidchar".
    if (line.ends_with("begincidchar"))
      block = Block::CidChar;
    else if (line.ends_with("begincidrange"))
      block = Block::CidRange;
    else if (line == "endcidchar" || line == "endcidrange")
      block = Block::None;
    else if (block == Block::CidChar && std::regex_match(line, match, cidChar)) {
      cmap.codePoints[std::stoi(match[2])].insert(ParseCode(match[1]));
    } else if (block == Block::CidRange && std::regex_match(line, match, cidRange)) {
      const char32_t first = ParseCode(match[1]);
      const char32_t last = ParseCode(match[2]);
      int cid = std::stoi(match[3]);
      // A range maps consecutive codes to consecutive CIDs: <4E00> <4E02> 1200 gives 4E00 to 1200,
      // 4E01 to 1201 and 4E02 to 1202.
      for (char32_t code = first; code <= last; ++code)
        cmap.codePoints[cid++].insert(code);
    } else if (block != Block::None) {
      throw BuildError(path + ": unexpected line \"" + line + "\"");
    }
  }
  if (cmap.version.empty()) throw BuildError(path + ": no /CMapVersion in the header");
  if (cmap.codePoints.empty()) throw BuildError(path + ": no mappings");
  return cmap;
}
