/*
 * Reads the README's lines once and answers queries over them. Table finds a section by an exact
 * heading line and splits its Markdown table into trimmed cells, and Row picks one of those rows
 * by its first cell. ParseCids turns a cell's comma list of CIDs and ranges into a sorted set.
 * Table scans the stored lines again on every call.
 */
#include "CollectionReadme.h"

#include <algorithm>
#include <set>

#include "BuildError.h"
#include "TextInput.h"

using TextInput::Split;
using TextInput::StartsWith;
using TextInput::Trim;

namespace {

// Removes every '*', not only paired bold marks, then trims.
std::string WithoutBoldMarks(std::string text) {
  std::erase(text, '*');
  return Trim(text);
}

int ParseNumber(const std::string& text, const std::string& cell) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), ::isdigit)) {
    throw BuildError("unexpected CID \"" + text + "\" in README cell \"" + cell + "\"");
  }
  return std::stoi(text);
}

}  // namespace

CollectionReadme::CollectionReadme(const std::string& path)
    : path_(path), lines_(TextInput::ReadLines(path)) {}

std::vector<std::vector<std::string>> CollectionReadme::Table(
    const std::string& heading) const {
  // The heading must match a whole line exactly, including its leading '#' marks and any trailing
  // spaces.
  auto line = std::find(lines_.begin(), lines_.end(), heading);
  if (line == lines_.end()) throw BuildError(path_ + ": no section \"" + heading + "\"");
  // The table starts at its header row and the "--- | ---" line below it,
  // before the next heading.
  ++line;
  // The header row is taken to be the first line that starts with '**' once trimmed, or with '#';
  // the scan stops at either.
  while (line != lines_.end() && !StartsWith(Trim(*line), "**") &&
         !StartsWith(*line, "#")) {
    ++line;
  }
  // Both the header row and a '---' line right after it must exist; body rows begin two lines
  // below the header.
  if (line == lines_.end() || line + 1 == lines_.end() ||
      !StartsWith(*(line + 1), "---")) {
    throw BuildError(path_ + ": no table under \"" + heading + "\"");
  }
  std::vector<std::vector<std::string>> rows;
  // Body rows run until the first line without a '|'.
  for (line += 2; line != lines_.end() && line->find('|') != std::string::npos; ++line) {
    std::vector<std::string> cells;
    for (const auto& cell : Split(*line, '|')) cells.push_back(Trim(cell));
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::vector<std::string> CollectionReadme::Row(const std::string& heading,
                                               const std::string& rowName) const {
  for (const auto& row : Table(heading)) {
    if (!row.empty() && WithoutBoldMarks(row.front()) == rowName) return row;
  }
  throw BuildError(path_ + ": no row \"" + rowName + "\" under \"" + heading + "\"");
}

std::vector<int> CollectionReadme::ParseCids(const std::string& cell) {
  std::set<int> cids;
  const std::string enDash = "\xE2\x80\x93";
  // Example: "**1–3, 7**" loses its asterisks, splits into "1–3" and "7", and yields 1, 2, 3, 7;
  // the set also drops repeats.
  for (auto part : Split(WithoutBoldMarks(cell), ',')) {
    part = Trim(part);
    if (part.empty() || part == "n/a") continue;
    // The en dash is looked for first; a hyphen separates the ends only when there is no en dash.
    auto dash = part.find(enDash);
    auto dashLength = enDash.size();
    if (dash == std::string::npos) {
      dash = part.find('-');
      dashLength = 1;
    }
    if (dash == std::string::npos) {
      cids.insert(ParseNumber(part, cell));
      continue;
    }
    const int first = ParseNumber(Trim(part.substr(0, dash)), cell);
    const int last = ParseNumber(Trim(part.substr(dash + dashLength)), cell);
    if (last < first)
      throw BuildError("reversed CID range in README cell \"" + cell + "\"");
    for (int cid = first; cid <= last; ++cid) cids.insert(cid);
  }
  return {cids.begin(), cids.end()};
}
