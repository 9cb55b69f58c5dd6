#pragma once

#include <QString>

// Qt's own texts (the file dialogs' buttons, columns and "Look in", the
// standard context menus, the message boxes' buttons) in the user's language,
// from the translations that Qt installs beside its libraries.
namespace QtTranslation {

// Installs Qt's translation of its own texts (qtbase) for language into the
// application, replacing one installed before. English needs none: "en", or
// a language Qt has no translation for, leaves Qt's texts in English. An empty
// language means the user's language (Localization::UserLanguage()). True when
// a translation is installed afterwards.
bool Install(const QString& language = {});

// The language of the installed translation, or "" when none is installed.
QString InstalledLanguage();

}  // namespace QtTranslation
