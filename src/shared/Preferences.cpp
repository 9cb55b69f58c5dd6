/*
 * Carries the application's settings between the store Prefs and the p* globals. Read makes a
 * store named after the executable, may offer a reset, loads the file or writes defaults into the
 * store, then copies each member into its global. Each copy checks the member's type, so a missing
 * or wrongly typed member leaves the global as it was. Save copies every global back into the
 * store and writes the file. SetDefault and Save do nothing until Initialize or Read has created
 * Prefs.
 */
#include "shared/Preferences.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/Appearance.h"
#include "platform/KeyboardState.h"
#include "platform/ScreenArea.h"
#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Localized.h"
#include "shared/TextFile.h"

namespace Preferences {
namespace {

using Json = PreferenceStore::Json;

// A JSON number as a 64-bit integer, a fraction truncated toward zero; nothing
// for another kind or a number beyond the integer range.
std::optional<qint64> AsInteger(const Json& value) {
  // An unsigned value above the qint64 maximum, such as 18446744073709551615, gives nothing rather
  // than wrapping to a negative number.
  if (value.is_number_integer()) {
    if (value.is_number_unsigned() &&
        value.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
      return std::nullopt;
    return value.get<qint64>();
  }
  if (!value.is_number_float()) return std::nullopt;
  // A fraction is cut toward zero, so 3.9 gives 3 and -3.9 gives -3. NaN, an infinity, or a value
  // outside the qint64 range gives nothing.
  const double number = std::trunc(value.get<double>());
  if (!std::isfinite(number) || number < -9223372036854775808.0 ||
      number >= 9223372036854775808.0)
    return std::nullopt;
  return static_cast<qint64>(number);
}

const Json* Member(const QString& key) {
  // Asking Has first means Get never throws here.
  if (!Prefs->Has(key)) return nullptr;
  return &Prefs->Get(key);
}

void ReadInteger(const QString& key, qint64& variable) {
  const Json* value = Member(key);
  if (!value) return;
  // A non-number or an out-of-range number keeps the variable's previous value.
  if (const auto number = AsInteger(*value)) variable = *number;
}

void ReadBoolean(const QString& key, bool& variable) {
  const Json* value = Member(key);
  if (value && value->is_boolean()) variable = value->get<bool>();
}

void ReadText(const QString& key, QString& variable) {
  const Json* value = Member(key);
  if (value && value->is_string()) {
    // The reference and the raw data avoid copying the text. This holds because the member stays
    // in the store for the whole call.
    const auto& text = value->get_ref<const std::string&>();
    variable = TextFile::DecodeUtf8(
        QByteArray::fromRawData(text.data(), qsizetype(text.size())));
  }
}

// Only an array of four numbers is a frame; anything else would leave the
// panels without a usable frame.
void ReadFrame(const QString& key, PanelFrame& variable) {
  const Json* value = Member(key);
  // Every element is checked before GetArrayInteger because that splits the dumped text on commas
  // and turns a non-number into 0. For example [1,"a",3,4] would become 1,0,3,4, and ["1,2",3,4,5]
  // would split inside the string. Rejecting such arrays keeps the previous frame.
  if (!value || !value->is_array() || value->size() != variable.size()) return;
  for (const Json& element : *value)
    if (!AsInteger(element)) return;
  const std::vector<qint64> numbers = Prefs->GetArrayInteger(key);
  // The comma split can still yield a different count than the array's size, so the count is
  // checked again.
  if (numbers.size() != variable.size()) return;
  std::copy(numbers.begin(), numbers.end(), variable.begin());
}

void ReadListToolKind() {
  qint64 kind = pListToolKind;
  ReadInteger(QStringLiteral("ListToolKind"), kind);
  // A kind outside 0 to 2, such as 5 or -1, keeps the current pListToolKind.
  if (kind >= 0 && kind <= 2) pListToolKind = kind;
}

void OfferReset(const std::function<void()>& removeDatabaseCopy) {
  // The reset is offered only when both Option and Command are held while Read runs.
  if (!KeyboardState::OptionHeld() || !KeyboardState::CommandHeld()) return;
  const bool confirmed = General::ShowAlertYesNo(
      Localized::The_default_settings_will_be_deleted_Do_you_want_to_run_it(),
      Localized::The_database_file_will_also_return_to_its_initial_state());
  if (!confirmed) return;
  // Once the file is deleted, the Load in Read fails, so SetDefault fills the store and the
  // defaults reach the globals.
  Prefs->Remove();
  if (removeDatabaseCopy) removeDatabaseCopy();
}

Json FrameJson(const PanelFrame& frame) { return Json(frame); }

// A panel frame's left or top: computed in floating point, truncated toward
// zero.
qint64 Truncated(double value) { return static_cast<qint64>(std::trunc(value)); }

}  // namespace

void Initialize(const QString& appName) {
  Prefs = std::make_unique<PreferenceStore>(appName);
}

void Read(const std::function<void()>& removeDatabaseCopy) {
  Initialize(AppPaths::ExecutableName());
  OfferReset(removeDatabaseCopy);
  // On a failed load the store is the fresh empty one from Initialize. SetDefault's values are
  // therefore what the reads below copy into the globals.
  if (!Prefs->Load()) SetDefault();
  ReadInteger(QStringLiteral("BaseWinWidth"), pBaseWinWidth);
  ReadInteger(QStringLiteral("BaseWinHeight"), pBaseWinHeight);
  ReadBoolean(QStringLiteral("UseDarkMode"), pUseDarkMode);
  ReadText(QStringLiteral("GlyphsVerInfo"), pGlyphsVerInfo);
  ReadInteger(QStringLiteral("ListSize"), pListSize);
  ReadFrame(QStringLiteral("InfoPanelXYWH"), pInfoPanelXYWH);
  ReadBoolean(QStringLiteral("IsSkipAALT"), pIsSkipAALT);
  ReadFrame(QStringLiteral("ListToolPanelXYWH"), pListToolPanelXYWH);
  ReadListToolKind();
  ReadBoolean(QStringLiteral("IsReflectAllVORG"), pIsReflectAllVORG);
  // The Develop submenu is shown after every start, whatever the file says.
  pIsShowAlwaysDevelop = true;
}

void SetDefault() {
  if (!Prefs) return;
  Prefs->Set(QStringLiteral("BaseWinWidth"), 680);
  Prefs->Set(QStringLiteral("BaseWinHeight"), 600);
  // This can only turn dark mode on; a global already true stays true.
  if (Appearance::IsDark()) pUseDarkMode = true;
  Prefs->Set(QStringLiteral("UseDarkMode"), pUseDarkMode);
  Prefs->Set(QStringLiteral("GlyphsVerInfo"), "");
  Prefs->Set(QStringLiteral("ListSize"), 11);

  pInfoPanelXYWH = DefaultInfoPanelFrame();
  Prefs->Set(QStringLiteral("InfoPanelXYWH"), FrameJson(pInfoPanelXYWH));
  Prefs->Set(QStringLiteral("IsSkipAALT"), false);
  pListToolPanelXYWH = DefaultListToolPanelFrame();
  Prefs->Set(QStringLiteral("ListToolPanelXYWH"), FrameJson(pListToolPanelXYWH));
  // The current global is written rather than a fixed value.
  Prefs->Set(QStringLiteral("ListToolKind"), pListToolKind);
  Prefs->Set(QStringLiteral("IsReflectAllVORG"), false);
  // The store gets false here, but Read sets the global true after every start.
  Prefs->Set(QStringLiteral("IsShowAlwaysDevelop"), false);
}

PanelFrame DefaultInfoPanelFrame() {
  const QRect area = ScreenArea::MainAvailable();
  // On a 1440 by 900 area this gives left 720 - 150 = 570, top 450 - 300 = 150, and a size of 300
  // by 400.
  return {Truncated(area.width() / 2.0 - 150), Truncated(area.height() / 2.0 - 200 - 100),
          300, 400};
}

PanelFrame DefaultListToolPanelFrame() {
  const QRect area = ScreenArea::MainAvailable();
  // On the same 1440 by 900 area the left is 720 - 135 + 300 = 885. That is 15 past the info
  // panel's right edge at 870, with the same top of 150.
  return {Truncated(area.width() / 2.0 - 135 + 300),
          Truncated(area.height() / 2.0 - 200 - 100), 280, 400};
}

void Save() {
  // Without a store nothing is written.
  if (!Prefs) return;
  Prefs->Set(QStringLiteral("BaseWinWidth"), pBaseWinWidth);
  Prefs->Set(QStringLiteral("BaseWinHeight"), pBaseWinHeight);
  Prefs->Set(QStringLiteral("UseDarkMode"), pUseDarkMode);
  // Stored as UTF-8 text.
  Prefs->Set(QStringLiteral("GlyphsVerInfo"), pGlyphsVerInfo.toStdString());
  Prefs->Set(QStringLiteral("ListSize"), pListSize);
  Prefs->Set(QStringLiteral("InfoPanelXYWH"), FrameJson(pInfoPanelXYWH));
  Prefs->Set(QStringLiteral("IsSkipAALT"), pIsSkipAALT);
  Prefs->Set(QStringLiteral("ListToolPanelXYWH"), FrameJson(pListToolPanelXYWH));
  Prefs->Set(QStringLiteral("ListToolKind"), pListToolKind);
  Prefs->Set(QStringLiteral("IsReflectAllVORG"), pIsReflectAllVORG);
  Prefs->Set(QStringLiteral("IsShowAlwaysDevelop"), pIsShowAlwaysDevelop);
  Prefs->Save();
}

// Restores the globals to the fixed defaults with zero frames, and drops the store so SetDefault
// and Save do nothing until Initialize or Read runs.
void ResetForTesting() {
  pBaseWinWidth = 680;
  pBaseWinHeight = 600;
  pUseDarkMode = false;
  pGlyphsVerInfo.clear();
  pListSize = 11;
  pInfoPanelXYWH = {0, 0, 0, 0};
  pIsSkipAALT = false;
  pListToolPanelXYWH = {0, 0, 0, 0};
  pListToolKind = 0;
  pIsReflectAllVORG = false;
  pIsShowAlwaysDevelop = false;
  Prefs.reset();
}

}  // namespace Preferences
