/*
 * Fills the two dates of a Versions record from a notes file, formats the record as five lines of
 * text and writes that text to a file. Text and Write only read the record, so every field must be
 * set before either is called.
 */
#include "SourceVersions.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "BuildError.h"
#include "TextInput.h"

namespace SourceVersions {

void ReadSourceNotes(const std::string& sourcesPath, Versions& versions) {
  static const std::regex commit(R"(commit [0-9a-f]+, (\d{4})-(\d{2})-(\d{2}))");
  static const std::regex ivd(R"(IVD \((\d{4}-\d{2}-\d{2})\))");
  std::smatch match;
  for (const auto& line : TextInput::ReadLines(sourcesPath)) {
    // Only the first matching line counts for each date. For example, "commit 1a2b, 2023-01-27"
    // gives "2023-1-27" because std::stoi drops the leading zeros.
    if (versions.gsubDate.empty() && std::regex_search(line, match, commit)) {
      // Written as the window has always shown dates: month and day unpadded.
      versions.gsubDate = match[1].str() + "-" + std::to_string(std::stoi(match[2])) +
                          "-" + std::to_string(std::stoi(match[3]));
    }
    if (versions.ivdDate.empty() && std::regex_search(line, match, ivd)) {
      versions.ivdDate = match[1];
    }
  }
  if (versions.gsubDate.empty() || versions.ivdDate.empty()) {
    throw BuildError(sourcesPath + ": no repository date or IVD release found");
  }
}

// The unicode field appears on two lines, and the last line has no line end.
std::string Text(const Versions& versions) {
  return "AJ1 CMap (UniJIS2004-H) : " + versions.cmap + "\n" +
         "AJ1 GSUB (JIS04): " + versions.gsubDate + "\n" +
         "Unicode Name: " + versions.unicode + "\n" + "Unicode EAW: " + versions.unicode +
         "\n" + "IVD_Sequences: " + versions.ivdDate;
}

void Write(const std::string& path, const Versions& versions) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << Text(versions);
    // A stream that failed to open also fails here, so an unwritable temporary path is reported as
    // well.
    if (!out.flush()) throw BuildError("cannot write " + temp);
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) throw BuildError("cannot write " + path + ": " + error.message());
}

}  // namespace SourceVersions
