/*
 * Small text helpers for the builder's inputs: a file check, a line reader built on it, and
 * trimming, splitting, prefix tests and hexadecimal code-point formatting.
 */
#include "TextInput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BuildError.h"

namespace TextInput {

void RequireFile(const std::string& path) {
  std::error_code error;
  // The error_code overload keeps filesystem errors from throwing, so any failure to inspect the
  // path is reported as a missing input.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw BuildError("missing input: " + path);
  }
}

std::vector<std::string> ReadLines(const std::string& path) {
  RequireFile(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BuildError("cannot read input: " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // getline removes the LF, and a CR before it is dropped so that CR LF files give the same
    // lines. A last line without a line end is still kept.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  // Reaching the end sets failbit, so only badbit marks a read error.
  if (in.bad()) throw BuildError("cannot read input: " + path);
  return lines;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Only spaces and tabs are trimmed, so " a b\t" gives "a b". A text made only of those
  // characters gives an empty string.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    // For the last part, end is npos and substr takes the rest of the text. "a;;b" gives "a", "",
    // "b", and an empty text gives one empty part.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string CodePointText(char32_t codePoint) {
  char buffer[16];
  // Values above FFFF keep all their digits, at most eight, which fit the buffer.
  std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(codePoint));
  return buffer;
}

}  // namespace TextInput
