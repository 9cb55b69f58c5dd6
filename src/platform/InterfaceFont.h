#pragma once

#include <QFont>
#include <QString>

// The font of the interface, whatever the user's language, draws Japanese in
// a Japanese face. The desktop's interface font rarely covers Japanese, and
// outside a Japanese locale the fallback fontconfig picks for kanji is then a
// Chinese or generic face: beside kana drawn in the Japanese one, the kanji
// of the same word come out smaller and thinner.
namespace InterfaceFont {

// font with japanese as the family after its own, for the characters its own
// families lack.
QFont WithJapaneseBehind(QFont font, const QString& japanese);

// Puts the Japanese sans-serif family (FontLookup::JapaneseSansFamily) behind
// the application's font and behind the fonts the platform theme gives to
// single classes of widgets (menus, message boxes, ...). Nothing changes when
// no installed face covers Japanese.
void PutJapaneseBehind();

}  // namespace InterfaceFont
