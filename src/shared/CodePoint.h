#pragma once

#include <QString>

// Conversion between a character and its code point written as upper-case
// hexadecimal digits without prefix ("0041", "4E00", "20B9F").
namespace CodePoint {

// The code point of the text's first character: at least four digits, all of
// them above U+FFFFF ("10FFFD"); "" for the empty text.
QString Encode(const QString& text);

// The one character whose code point the text gives in hexadecimal (one to
// six digits, either case); "" when the text is no Unicode scalar value:
// empty, not all hexadecimal, a surrogate or above 10FFFF.
QString Decode(const QString& codePointText);

}  // namespace CodePoint
