// Builds the generated resources of the resources folder from the public
// reference data: the template glyph database, the four lookup databases, the
// predefined CID lists, the settings-button pictures and the source-versions
// text. Run by the build whenever one of its inputs changes:
//
//   varentis-resource-builder --data <folder of the reference data>
//       --cmap <UniJIS2004-UTF32-H> --unicode-data <UnicodeData.txt>
//       --east-asian-width <EastAsianWidth.txt> --out <resources folder>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "BuildError.h"
#include "CMapFile.h"
#include "CidLists.h"
#include "CollectionFiles.h"
#include "CollectionReadme.h"
#include "FeatureFile.h"
#include "GlyphTable.h"
#include "Ordering.h"
#include "ResourceDatabases.h"
#include "SettingPictures.h"
#include "SourceVersions.h"
#include "TextInput.h"
#include "UnicodeFiles.h"

namespace {

struct Inputs {
  std::string data, cmap, unicodeData, eastAsianWidth, out;

  std::string Collection(const std::string& name) const {
    return data + "/adobe-japan1/" + name;
  }
};

Inputs ParseArguments(int argc, char** argv) {
  std::map<std::string, std::string> values;
  for (int i = 1; i + 1 < argc; i += 2) values[argv[i]] = argv[i + 1];
  Inputs inputs{values["--data"], values["--cmap"], values["--unicode-data"],
                values["--east-asian-width"], values["--out"]};
  if (inputs.data.empty() || inputs.cmap.empty() || inputs.unicodeData.empty() ||
      inputs.eastAsianWidth.empty() || inputs.out.empty()) {
    throw BuildError(
        "usage: varentis-resource-builder --data DIR --cmap FILE --unicode-data FILE "
        "--east-asian-width FILE --out DIR");
  }
  return inputs;
}

// Every input is checked before anything is written, so a missing one is named
// at once and the resources folder keeps what it had.
void RequireInputs(const Inputs& in) {
  for (const auto& path :
       {in.data + "/SOURCES.md", in.Collection("README.md"),
        in.Collection("Adobe-Japan1-7_ordering.txt"), in.Collection("aj17-kanji.txt"),
        in.Collection("Adobe-Japan1_sequences.txt"),
        in.Collection("GSUB/aj17-gsub-jp04.fea"), in.cmap, in.unicodeData,
        in.eastAsianWidth}) {
    TextInput::RequireFile(path);
  }
}

void Build(const Inputs& in) {
  RequireInputs(in);
  std::filesystem::create_directories(in.out);
  const CollectionReadme readme(in.Collection("README.md"));
  const auto ordering =
      Ordering::Read(in.Collection("Adobe-Japan1-7_ordering.txt"), GlyphTable::kCidCount);
  const auto cmap = CMapFile::Read(in.cmap);
  const auto substitutions = FeatureFile::Read(in.Collection("GSUB/aj17-gsub-jp04.fea"));
  const auto rows = GlyphTable::Build(readme, ordering, cmap, substitutions);

  ResourceDatabases::WriteGlyphDatabase(in.out + "/AJ1.sqlite", rows);
  ResourceDatabases::WriteGsubDatabase(in.out + "/GSUB.sqlite", substitutions);
  ResourceDatabases::WriteIvsDatabase(
      in.out + "/IVS.sqlite",
      CollectionFiles::ReadSequences(in.Collection("Adobe-Japan1_sequences.txt")));
  ResourceDatabases::WriteCodePointDatabase(
      in.out + "/EAW.sqlite", "EAW", "property",
      UnicodeFiles::ReadEastAsianWidth(in.eastAsianWidth));
  ResourceDatabases::WriteCodePointDatabase(in.out + "/UnicodeName.sqlite", "UnicodeName",
                                            "name",
                                            UnicodeFiles::ReadNames(in.unicodeData));

  const auto kanji = CollectionFiles::ReadKanjiCids(in.Collection("aj17-kanji.txt"));
  CidLists::Write(in.out + "/cid-range",
                  CidLists::Build(readme, ordering, rows, kanji, substitutions));
  SettingPictures::Write(in.out);

  SourceVersions::Versions versions;
  versions.cmap = cmap.version;
  // UnicodeData.txt carries no version line; both files come from one release
  // of the Unicode Character Database.
  versions.unicode = UnicodeFiles::VersionOf(in.eastAsianWidth);
  SourceVersions::ReadSourceNotes(in.data + "/SOURCES.md", versions);
  SourceVersions::Write(in.out + "/source-versions.txt", versions);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Build(ParseArguments(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "varentis-resource-builder: error: %s\n", error.what());
    return 1;
  }
  return 0;
}
