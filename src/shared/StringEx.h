#pragma once

#include <QString>

namespace StringEx {

// Folds the 63 full-width forms of the digits, the Latin letters and the plus
// sign (U+FF10-FF19, U+FF21-FF3A, U+FF41-FF5A, U+FF0B) to their ASCII forms.
// Every other character stays as it is: the ideographic space, full-width
// punctuation and half-width katakana included.
QString ToHan(const QString& text);

// True when the text is not empty and holds only the ASCII digits 0-9.
bool IsDecimal(const QString& text);

// The text cut to maxCharacters user-perceived characters (a kanji with its
// variation selector counts one), its middle replaced by "…" so that both its
// start and its end stay readable; a text that fits comes back unchanged.
QString ElideMiddle(const QString& text, int maxCharacters);

// A tooltip that shows text as typed, line breaks kept: Qt draws a tooltip
// that looks like HTML ("<b>", say) as rich text.
QString PlainToolTip(const QString& text);

}  // namespace StringEx
