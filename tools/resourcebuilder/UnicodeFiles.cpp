/*
 * Turns UnicodeData.txt and EastAsianWidth.txt into lists of code points with text, and reads the
 * version from a UCD file's first line. ReadNames expands each range given only by its ends and
 * names every member through RangeMemberName; Hangul names come from the syllable algorithm.
 * ReadEastAsianWidth expands the ranges of the width file in the same way. All three read through
 * TextInput::ReadLines, so a missing input stops the build with its path.
 */
#include "UnicodeFiles.h"

#include <regex>

#include "BuildError.h"
#include "TextInput.h"

namespace UnicodeFiles {

namespace {

char32_t ParseCode(const std::string& hex) {
  // The field is read in base 16; one that does not start with a hexadecimal digit makes
  // std::stoul throw.
  return static_cast<char32_t>(std::stoul(hex, nullptr, 16));
}

// The Hangul syllable name algorithm of the Unicode Standard (section 3.12).
std::string HangulSyllableName(char32_t code) {
  static const char* const kLeading[] = {"G", "GG", "N", "D",  "DD", "R", "M",
                                         "B", "BB", "S", "SS", "",   "J", "JJ",
                                         "C", "K",  "T", "P",  "H"};
  static const char* const kVowel[] = {"A",   "AE", "YA", "YAE", "EO", "E",  "YEO",
                                       "YE",  "O",  "WA", "WAE", "OE", "YO", "U",
                                       "WEO", "WE", "WI", "YU",  "EU", "YI", "I"};
  static const char* const kTrailing[] = {
      "",   "G",  "GG", "GS", "N",  "NJ", "NH", "D",  "L", "LG", "LM", "LB", "LS", "LT",
      "LP", "LH", "M",  "B",  "BS", "S",  "SS", "NG", "J", "C",  "K",  "T",  "P",  "H"};
  // Valid only from AC00 to D7A3. Each leading consonant covers 21 x 28 = 588 syllables and each
  // vowel covers 28. For AC01 the index is 1, giving leading 0 "G", vowel 0 "A" and trailing 1
  // "G": "HANGUL SYLLABLE GAG". For D7A3 the index is 11171, giving 18 "H", 20 "I" and 27 "H".
  const unsigned index = code - 0xAC00;
  return std::string("HANGUL SYLLABLE ") + kLeading[index / (21 * 28)] +
         kVowel[(index % (21 * 28)) / 28] + kTrailing[index % 28];
}

// The name of a code point inside a range given as "<..., First>" and
// "<..., Last>"; empty for ranges whose characters have no names.
std::string RangeMemberName(const std::string& rangeName, char32_t code) {
  // Matched by prefix, so every CJK or Tangut range whose name starts this way, extensions
  // included, gets the same derived name form.
  if (rangeName.starts_with("CJK Ideograph")) {
    return "CJK UNIFIED IDEOGRAPH-" + TextInput::CodePointText(code);
  }
  if (rangeName.starts_with("Tangut Ideograph")) {
    return "TANGUT IDEOGRAPH-" + TextInput::CodePointText(code);
  }
  if (rangeName.starts_with("Hangul Syllable")) return HangulSyllableName(code);
  return {};
}

}  // namespace

std::vector<CodePointValue> ReadNames(const std::string& unicodeDataPath) {
  std::vector<CodePointValue> names;
  // Holds the code point of the most recent "First" line; the next "Last" line expands the range
  // from it.
  char32_t rangeStart = 0;
  for (const auto& line : TextInput::ReadLines(unicodeDataPath)) {
    if (line.empty()) continue;
    const auto fields = TextInput::Split(line, ';');
    if (fields.size() < 2)
      throw BuildError(unicodeDataPath + ": unexpected line " + line);
    const char32_t code = ParseCode(fields[0]);
    const std::string& name = fields[1];
    if (name.ends_with(", First>")) {
      rangeStart = code;
      continue;
    }
    if (name.ends_with(", Last>")) {
      // Drops the leading "<" and the trailing ", Last>", so "<CJK Ideograph Extension A, Last>"
      // gives "CJK Ideograph Extension A".
      const std::string rangeName =
          name.substr(1, name.size() - 1 - std::string(", Last>").size());
      // The range is kept only if its last code point gets a name, so a range with no derived name
      // adds no entries at all.
      if (RangeMemberName(rangeName, code).empty()) continue;
      for (char32_t member = rangeStart; member <= code; ++member) {
        names.emplace_back(member, RangeMemberName(rangeName, member));
      }
      continue;
    }
    // A control character gets a label built from its own code point, such as "<control-0009>" for
    // 9.
    if (name == "<control>") {
      names.emplace_back(code, "<control-" + TextInput::CodePointText(code) + ">");
      continue;
    }
    // Every other line keeps its name field as written.
    names.emplace_back(code, name);
  }
  return names;
}

std::vector<CodePointValue> ReadEastAsianWidth(const std::string& path) {
  std::vector<CodePointValue> widths;
  // Group 2 is the optional end of a range. Group 3 is the property, read up to the first non-word
  // character, so spaces and a trailing comment after it are ignored.
  static const std::regex entry(R"(^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+))");
  std::smatch match;
  for (const auto& line : TextInput::ReadLines(path)) {
    // Only empty lines and whole-line comments are skipped; any other line that does not start
    // with a code point stops the build.
    if (line.empty() || line.front() == '#') continue;
    if (!std::regex_search(line, match, entry)) {
      throw BuildError(path + ": unexpected line " + line);
    }
    const char32_t first = ParseCode(match[1]);
    const char32_t last = match[2].matched ? ParseCode(match[2]) : first;
    // "3000..303E;W" adds 63 entries, one for each code point from 3000 to 303E, each with "W".
    for (char32_t code = first; code <= last; ++code) widths.emplace_back(code, match[3]);
  }
  return widths;
}

std::string VersionOf(const std::string& ucdFilePath) {
  const auto lines = TextInput::ReadLines(ucdFilePath);
  // Looks for three dotted numbers right before ".txt"; only the first line is searched, and an
  // empty file fails as well.
  static const std::regex version(R"(-(\d+\.\d+\.\d+)\.txt)");
  std::smatch match;
  if (lines.empty() || !std::regex_search(lines.front(), match, version)) {
    throw BuildError(ucdFilePath + ": no Unicode version in its first line");
  }
  return match[1];
}

}  // namespace UnicodeFiles
