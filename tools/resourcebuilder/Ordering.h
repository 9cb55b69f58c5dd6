#pragma once

#include <string>
#include <vector>

// The collection's ordering file: one tab-separated line per CID with its
// class, subclass and name ("843\tKana\tHiragana\ta").
namespace Ordering {

struct Entry {
  std::string glyphClass;
  std::string subclass;
  std::string name;
};

// Indexed by CID; every CID from 0 to cidCount - 1 must have exactly one line.
std::vector<Entry> Read(const std::string& path, int cidCount);

}  // namespace Ordering
