#pragma once

#include <string>

// The file "source-versions.txt": the five lines that the Source Versions
// window shows, naming the versions of the sources the databases were built
// from, LF between the lines.
namespace SourceVersions {

struct Versions {
  std::string cmap;      // the CMap's CMapVersion, "1.022"
  std::string gsubDate;  // the date of the feature file, "2023-1-27"
  std::string unicode;   // "15.0.0"
  std::string ivdDate;   // the IVD release, "2022-09-13"
};

// The GSUB file's date (the commit date of the collection's repository) and
// the IVD release that the sequences file was registered in are recorded in
// the data folder's SOURCES.md; fills gsubDate and ivdDate from it.
void ReadSourceNotes(const std::string& sourcesPath, Versions& versions);

std::string Text(const Versions& versions);

void Write(const std::string& path, const Versions& versions);

}  // namespace SourceVersions
