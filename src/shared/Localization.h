#pragma once

#include <QString>

// Lookup of localised text constants by key ("Localized.kSave"). The English
// defaults are compiled into the constants themselves; the translations are
// JSON objects of key to text in <resources>/translations/<language>/*.json.
// A key missing from a language falls back to its English default alone.
namespace Localization {

// The translation of key in language, or englishDefault when the language
// holds no text for it. An empty language means the user's language.
QString Lookup(const char* key, const char* englishDefault,
               const QString& language = QString());

// The language the texts follow: "ja" when the user's interface languages
// put Japanese before English, otherwise "en".
QString UserLanguage();

// Test-only: force the user's language ("ja", "en"); empty restores the
// system's. Translations are reread when the resources folder changes.
void SetUserLanguageForTesting(const QString& language);

}  // namespace Localization
