/*
 * Asks fontconfig for font files by PostScript name and for the Japanese sans-serif and monospace
 * families. Every query runs against the configuration that TestConfig holds, or fontconfig's
 * current one when TestConfig is null, and FcInit is called only in that second case.
 * UseConfigFileForTesting swaps the configuration that every later query uses.
 */
#include "platform/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <memory>

namespace FontLookup {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using ObjectSet = std::unique_ptr<FcObjectSet, ObjectSetDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// The configuration a test chose; null means fontconfig's current one.
Config& TestConfig() {
  // Lives until the program exits; null means the current configuration is used.
  static Config config;
  return config;
}

std::optional<FontFile> FirstFileOf(const FcFontSet& fonts) {
  // Takes the first listed font that has a file name. A missing face index falls back to 0, the
  // first face in the file.
  for (int i = 0; i < fonts.nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts.fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    int index = 0;
    if (FcPatternGetInteger(fonts.fonts[i], FC_INDEX, 0, &index) != FcResultMatch) {
      index = 0;
    }
    return FontFile{QFile::decodeName(reinterpret_cast<const char*>(file)), index};
  }
  return std::nullopt;
}

}  // namespace

std::optional<FontFile> FindByPostScriptName(const QString& psName) {
  // A test configuration is already built, so fontconfig only needs initialising for the default
  // one.
  if (TestConfig() == nullptr && !FcInit()) return std::nullopt;
  const QByteArray name = psName.toUtf8();
  Pattern pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME,
                     reinterpret_cast<const FcChar8*>(name.constData()));
  ObjectSet objects(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  if (!objects) return std::nullopt;
  // FcFontList returns only exact matches of the name, with no substitution; a null configuration
  // means the current one.
  FontSet fonts(FcFontList(TestConfig().get(), pattern.get(), objects.get()));
  if (!fonts) return std::nullopt;
  return FirstFileOf(*fonts);
}

namespace {

// The family fontconfig gives for the pattern (a generic family with
// lang=ja), when that face covers Japanese; empty otherwise.
QString JapaneseFamilyFor(const char* fcPattern) {
  if (TestConfig() == nullptr && !FcInit()) return QString();
  FcConfig* config = TestConfig().get();
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(fcPattern)));
  if (!pattern) return QString();
  // Applies configuration and default substitutions, which FcFontMatch expects to have been done
  // on the pattern.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, pattern.get(), &result));
  if (!match) return QString();
  FcLangSet* languages = nullptr;
  FcChar8* family = nullptr;
  // The matched face must declare Japanese, and have a family name; if either is missing, the
  // result is empty.
  if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) != FcResultMatch ||
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) !=
          FcLangEqual ||
      FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
    return QString();
  }
  return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

}  // namespace

QString JapaneseSansFamily() { return JapaneseFamilyFor("sans-serif:lang=ja"); }

QString JapaneseMonospaceFamily() {
  const QString name = JapaneseFamilyFor("monospace:lang=ja");
  if (name.isEmpty()) return QString();
  // fontconfig marks only single-width faces as monospaced, so the widths
  // are measured: a face with half-width Latin and full-width kanji passes,
  // a Mincho that only covers Japanese does not.
  QFont font(name);
  // At 100 px, the 0.5 tolerance is half a pixel. For example, 'M' at 50 passes with a kanji at
  // 100 and fails with one at 98.
  font.setPixelSize(100);
  const QFontMetricsF metrics(font);
  const qreal half = metrics.horizontalAdvance(QLatin1Char('M'));
  const qreal full = metrics.horizontalAdvance(QChar(0x5B57));  // 字
  // 'i' must be as wide as 'M', which rules out proportional Latin letters.
  if (half <= 0 || std::abs(full - 2 * half) > 0.5 ||
      std::abs(metrics.horizontalAdvance(QLatin1Char('i')) - half) > 0.5) {
    return QString();
  }
  return name;
}

void UseConfigFileForTesting(const QString& configFile) {
  if (configFile.isEmpty()) {
    // An empty path drops the test configuration, so queries return to fontconfig's current one.
    TestConfig().reset();
    return;
  }
  Config config(FcConfigCreate());
  const QByteArray path = QFile::encodeName(configFile);
  if (config &&
      FcConfigParseAndLoad(config.get(),
                           reinterpret_cast<const FcChar8*>(path.constData()), FcTrue) &&
      FcConfigBuildFonts(config.get())) {
    // Only a configuration that parsed and built its fonts replaces the previous one.
    TestConfig() = std::move(config);
    return;
  }
  // An unreadable configuration lists no font at all.
  TestConfig() = Config(FcConfigCreate());
}

}  // namespace FontLookup
