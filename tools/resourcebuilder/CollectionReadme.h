#pragma once

#include <map>
#include <string>
#include <vector>

// The tables of the character collection's README (a Markdown file): the
// supplement ranges, the glyph advances, and the kana, space, ruby and italic
// tables. Each is found by the heading of its section, so the builder follows
// the document rather than a copy of its numbers.
class CollectionReadme {
 public:
  explicit CollectionReadme(const std::string& path);

  // The body rows of the first table after the heading line (for example
  // "### Glyph Advances"), each row split into trimmed cells. Throws when the
  // heading or its table is missing.
  std::vector<std::vector<std::string>> Table(const std::string& heading) const;

  // The row of Table(heading) whose first cell is rowName (bold marks ignored).
  std::vector<std::string> Row(const std::string& heading,
                               const std::string& rowName) const;

  // CIDs written as "1–230, 9354–9737, 656" (en dash or hyphen between the ends
  // of a range, thousands never grouped); "*n/a*" and empty cells give none.
  // The result is ascending and free of duplicates.
  static std::vector<int> ParseCids(const std::string& cell);

 private:
  std::string path_;
  std::vector<std::string> lines_;
};
