#pragma once

#include <map>
#include <set>
#include <string>

// A Unicode CMap resource (UTF-32 encoded, such as UniJIS2004-UTF32-H): which
// code points map to which CID. The notdef ranges are left out: they only say
// which glyph stands in for unmapped control codes.
struct CMapFile {
  std::string version;                           // the CMapVersion, "1.022"
  std::map<int, std::set<char32_t>> codePoints;  // by CID, ascending

  static CMapFile Read(const std::string& path);
};
