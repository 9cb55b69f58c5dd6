// The preferences file: read at start-up, written at quit, read again. What
// the second start reads must be what the first one read, and the written
// file must load.
#include <QFile>
#include <QRect>

#include "FuzzSupport.h"
#include "platform/KeyboardState.h"
#include "platform/ScreenArea.h"
#include "shared/PreferenceStore.h"
#include "shared/Preferences.h"

namespace {

struct Values {
  qint64 width, height, listSize, kind;
  bool dark, skip, vorg;
  QString glyphs;
  Preferences::PanelFrame info, listTool;
  bool operator==(const Values&) const = default;
};

Values Current() {
  using namespace Preferences;
  return {pBaseWinWidth,  pBaseWinHeight,    pListSize,         pListToolKind,
          pUseDarkMode,   pIsSkipAALT,       pIsReflectAllVORG, pGlyphsVerInfo,
          pInfoPanelXYWH, pListToolPanelXYWH};
}

QString PrefsFile() { return Fuzz::Setup() + QStringLiteral("/support/varentis.pref"); }

void Start() {
  Preferences::ResetForTesting();
  Preferences::Read([] {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::StartGuiApplication();
  Fuzz::Setup();
  KeyboardState::SetForTesting(Qt::NoModifier);
  ScreenArea::SetMainAvailableForTesting(QRect(0, 25, 1440, 875));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(PrefsFile());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) ==
               qint64(size));
  }
  Start();
  const Values first = Current();
  // Reading every stored array as integers never fails on an array.
  for (const auto& [key, value] : Preferences::Prefs->Document().items()) {
    if (value.is_array() || value.is_object())
      (void)Preferences::Prefs->GetArrayInteger(QString::fromStdString(key));
  }
  Preferences::Save();

  Preferences::PreferenceStore written(QStringLiteral("varentis"));
  FUZZ_CHECK(written.Load());
  Start();
  FUZZ_CHECK(Current() == first);
  Preferences::ResetForTesting();
  return 0;
}
