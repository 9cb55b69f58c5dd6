#pragma once

#include <QString>
#include <functional>

// The information text of a glyph and the two-line semantic-name label,
// composed from the lookups without touching a window. Lines are joined with
// a line feed and none follows the last.
namespace InfoText {

// The lookups the composition asks, each taking a CID or a code point as text
// and answering the empty text when there is nothing.
struct Lookups {
  std::function<QString(const QString& cid)> ivsSequence;
  std::function<QString(const QString& cid)> gsub;
  std::function<QString(const QString& codePoint)> unicodeName;
  std::function<QString(const QString& codePoint)> eastAsianWidth;
};

// The lookups of the application's databases.
Lookups DatabaseLookups();

// The whole information text of cid, whose CMap cell (code points joined by
// ", ") is cmapCell.
QString Compose(const QString& cid, const QString& cmapCell, bool skipAalt,
                const Lookups& lookups);

// One line of the GSUB block: the entry "{source(tag)}" shown as the source
// right-aligned in five characters, " + ", the tag, an arrow and cid. An entry
// without "(" has an empty tag.
QString GsubLine(const QString& entry, const QString& cid);

// The feature tag of a GSUB entry, empty when it has none.
QString GsubFeatureTag(const QString& entry);

// The character of a code point given as hexadecimal text; the empty text when
// the text is not a code point, so that no NUL is ever shown.
QString CharacterOf(const QString& codePoint);

// The semantic-name label: "Semantic: " and the name, with "(CID+vrt2)" below
// it when the glyph has a vrt2 reference, else an empty line above it.
QString SemanticLabel(const QString& semanticName, const QString& vrt2Cid);

}  // namespace InfoText
