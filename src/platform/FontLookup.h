#pragma once

#include <QString>
#include <optional>

// Finds an installed font by its PostScript name through fontconfig's font
// list. fontconfig's matching (FcFontMatch, fc-match) always answers with some
// fallback font, so it cannot say that a font is missing; listing with the
// name as the only pattern element can.
namespace FontLookup {

struct FontFile {
  QString path;   // FC_FILE
  int index = 0;  // FC_INDEX: the face within a collection file
};

// The first installed font whose PostScript name is psName, or nothing.
std::optional<FontFile> FindByPostScriptName(const QString& psName);

// The family that fontconfig gives for "sans-serif" in Japanese, when it
// covers Japanese; empty otherwise.
QString JapaneseSansFamily();

// The family that fontconfig gives for "monospace" in Japanese, when it
// covers Japanese and its full-width characters are exactly two half-width
// ones wide, so that text mixing both lines up in columns; empty otherwise.
QString JapaneseMonospaceFamily();

// Test-only: list the fonts of this fontconfig configuration file instead of
// the user's; an empty text restores the user's configuration.
void UseConfigFileForTesting(const QString& configFile);

}  // namespace FontLookup
