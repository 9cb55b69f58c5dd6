/*
 * Finds the text for a key in a given language. Lookup settles the language from its argument,
 * from the language forced for tests, or from the system's interface languages, in that order. For
 * "en" it returns the compiled-in English default at once. For any other language it reads every
 * JSON file of that language's translation folder once, caches the result per language, and falls
 * back to the English default when a key is absent. The cache belongs to one resources folder and
 * is dropped when AppPaths reports another.
 */
#include "shared/Localization.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <nlohmann/json.hpp>

#include "shared/AppPaths.h"

namespace Localization {
namespace {

// Empty means nothing is forced. While it holds a language, UserLanguage returns it unchanged.
QString gForcedLanguage;

struct TranslationCache {
  QString resourcesFolder;
  // A language whose folder is missing or holds no usable file caches an empty table, so its
  // folder is not read again.
  QHash<QString, QHash<QString, QString>> byLanguage;  // language -> key -> text
};

// Constructed on first use, so nothing is read before the first non-English lookup.
TranslationCache& Cache() {
  static TranslationCache cache;
  return cache;
}

QHash<QString, QString> ReadLanguage(const QString& folder) {
  QHash<QString, QString> texts;
  const QDir dir(folder);
  // Files come sorted by name and insert replaces an existing key. A key defined in both a.json
  // and b.json therefore takes b.json's text.
  const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files,
                                          QDir::Name);
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    // With exceptions off, text that is not JSON parses to a discarded value, which fails the
    // object test below and skips the file.
    const auto json = nlohmann::json::parse(bytes.constData(),
                                            bytes.constData() + bytes.size(),
                                            nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) continue;
    for (const auto& [key, value] : json.items()) {
      if (!value.is_string()) continue;
      texts.insert(QString::fromStdString(key),
                   QString::fromStdString(value.get<std::string>()));
    }
  }
  return texts;
}

const QHash<QString, QString>& Translations(const QString& language) {
  TranslationCache& cache = Cache();
  const QString resources = AppPaths::ResourcesFolder();
  // A changed resources folder invalidates every cached language, so the next lookup rereads from
  // the new folder.
  if (cache.resourcesFolder != resources) {
    cache.byLanguage.clear();
    cache.resourcesFolder = resources;
  }
  auto it = cache.byLanguage.find(language);
  if (it == cache.byLanguage.end()) {
    const QString folder =
        QDir(resources).filePath(QStringLiteral("translations/") + language);
    // The returned reference points into the cache, so it should be used before another call can
    // clear or grow the table.
    it = cache.byLanguage.insert(language, ReadLanguage(folder));
  }
  return it.value();
}

}  // namespace

QString UserLanguage() {
  if (!gForcedLanguage.isEmpty()) return gForcedLanguage;
  // The first tag that starts with "ja" or "en" decides. For example ["fr-FR","ja-JP","en-US"]
  // gives "ja", and a list with neither gives "en".
  const QStringList languages = QLocale::system().uiLanguages();
  for (const QString& tag : languages) {
    if (tag.startsWith(QLatin1String("ja"))) return QStringLiteral("ja");
    if (tag.startsWith(QLatin1String("en"))) return QStringLiteral("en");
  }
  return QStringLiteral("en");
}

QString Lookup(const char* key, const char* englishDefault,
               const QString& language) {
  const QString lang = language.isEmpty() ? UserLanguage() : language;
  // English never touches the translation files.
  if (lang == QLatin1String("en")) return QString::fromUtf8(englishDefault);
  const auto& texts = Translations(lang);
  const auto it = texts.constFind(QString::fromUtf8(key));
  if (it == texts.constEnd()) return QString::fromUtf8(englishDefault);
  return it.value();
}

void SetUserLanguageForTesting(const QString& language) {
  // Leaves the cache alone; only the language chosen by later lookups changes.
  gForcedLanguage = language;
}

}  // namespace Localization
