#pragma once

#include <string>
#include <utility>
#include <vector>

// The two files of the Unicode Character Database that the lookup databases
// are made of.
namespace UnicodeFiles {

using CodePointValue = std::pair<char32_t, std::string>;

// Every code point of UnicodeData.txt with its name, ascending. The ranges that
// the file gives only by their first and last code point get the names that
// the Unicode Standard derives for them ("CJK UNIFIED IDEOGRAPH-4E00",
// "HANGUL SYLLABLE GA", "TANGUT IDEOGRAPH-17000"); ranges without character
// names (private use, surrogates) are left out. Control characters, whose name
// field is "<control>", get their code-point label "<control-0009>".
std::vector<CodePointValue> ReadNames(const std::string& unicodeDataPath);

// Every code point that EastAsianWidth.txt lists, ranges expanded, with its
// property as written there ("W", "Na", ...), in file order.
std::vector<CodePointValue> ReadEastAsianWidth(const std::string& path);

// The Unicode version named in the first line of a UCD file
// ("# EastAsianWidth-15.0.0.txt" gives "15.0.0").
std::string VersionOf(const std::string& ucdFilePath);

}  // namespace UnicodeFiles
