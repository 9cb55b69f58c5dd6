/*
 * Keeps at most one Qt base translator installed in the application. Install first removes the
 * previous one, then loads qtbase_<lang> from Qt's translations folder, and holds the translator
 * here for as long as it stays installed.
 */
#include "shared/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "shared/Localization.h"

namespace QtTranslation {
namespace {

std::unique_ptr<QTranslator> gTranslator;
QString gLanguage;

void Remove() {
  if (gTranslator) QCoreApplication::removeTranslator(gTranslator.get());
  gTranslator.reset();
  gLanguage.clear();
}

}  // namespace

bool Install(const QString& language) {
  const QString lang = language.isEmpty() ? Localization::UserLanguage() : language;
  // Removed before any early return, so a failed or English request leaves no translation
  // installed and the language empty.
  Remove();
  if (lang == QLatin1String("en") || QCoreApplication::instance() == nullptr)
    return false;
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qtbase_") + lang, folder)) return false;
  if (!QCoreApplication::installTranslator(translator.get())) return false;
  gTranslator = std::move(translator);
  gLanguage = lang;
  return true;
}

QString InstalledLanguage() { return gLanguage; }

}  // namespace QtTranslation
