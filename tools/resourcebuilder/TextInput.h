#pragma once

#include <string>
#include <vector>

// Reading the builder's input files.
namespace TextInput {

// The lines of a UTF-8 text file, without their line ends (LF or CR LF).
// A file that is missing or unreadable stops the build with a message that
// names it.
std::vector<std::string> ReadLines(const std::string& path);

// Throws the "missing input" error for path unless it is a readable file.
void RequireFile(const std::string& path);

std::string Trim(const std::string& text);
std::vector<std::string> Split(const std::string& text, char separator);
bool StartsWith(const std::string& text, const std::string& prefix);

// Uppercase hexadecimal with at least four digits, as code points are written
// throughout the databases ("0020", "20B9F").
std::string CodePointText(char32_t codePoint);

}  // namespace TextInput
