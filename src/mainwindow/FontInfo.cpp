/*
 * Builds the reference font's metrics record once. MakeBaseFontInstance finds the font by its
 * PostScript name. RunTools runs the five commands of kRuns on it together and collects their
 * outputs, and MakeRecord parses and range-checks those outputs into a BaseFontMetrics. Any
 * failure along the way shows a quit alert and leaves the module-level record empty, so BaseFont
 * only ever hands out a record that passed every check.
 */
#include "mainwindow/FontInfo.h"

#include <QDir>
#include <algorithm>
#include <memory>

#include "mainwindow/AFDKO.h"
#include "mainwindow/AFDKOOutput.h"
#include "shared/General.h"
#include "shared/Localized.h"

namespace FontInfo {
namespace {

// Null until MakeBaseFontInstance succeeds, and cleared only by ResetForTesting. The pointee is
// const, so the record cannot change once it is stored.
std::unique_ptr<const BaseFontMetrics> gBaseFont;

// One tool run: the tool's short name, the options that go before the font path, and the
// ToolOutputs member that receives its output.
struct Run {
  QString tool;
  QStringList options;
  QByteArray ToolOutputs::*output;
};

// The order of this table is the order of the commands and of their results, so the first failure
// RunTools finds is the earliest run listed here.
const Run kRuns[] = {
    {QStringLiteral("tx"), {QStringLiteral("-4")}, &ToolOutputs::cids},
    {QStringLiteral("spot"),
     {QStringLiteral("-t"), QStringLiteral("hmtx")},
     &ToolOutputs::hmtx},
    {QStringLiteral("spot"),
     {QStringLiteral("-t"), QStringLiteral("vmtx")},
     &ToolOutputs::vmtx},
    {QStringLiteral("spot"),
     {QStringLiteral("-t"), QStringLiteral("head")},
     &ToolOutputs::head},
    {QStringLiteral("spot"),
     {QStringLiteral("-t"), QStringLiteral("VORG")},
     &ToolOutputs::vorg},
};

// The values a font's tables can hold: units per em as the head table allows,
// advances as unsigned 16-bit numbers, origins as signed 16-bit numbers.
struct Range {
  qint64 low;
  qint64 high;
  bool Holds(qint64 value) const { return value >= low && value <= high; }
};
constexpr Range kUnitsPerEmRange{16, 16384};
constexpr Range kAdvanceRange{0, 65535};
constexpr Range kOriginRange{-32768, 32767};

bool AllWithin(const QList<qint64>& values, Range range) {
  return std::all_of(values.begin(), values.end(),
                     [range](qint64 value) { return range.Holds(value); });
}

// Joins the tool and its options with spaces: "spot" with {"-t", "hmtx"} gives "spot -t hmtx", the
// form shown in the alert.
QString CommandText(const QString& tool, const QStringList& options) {
  return (QStringList{tool} + options).join(QLatin1Char(' '));
}

ToolFailure Unreadable(const char* command) {
  return ToolFailure{QString::fromLatin1(command),
                     AFDKO::Its_output_has_an_unexpected_form()};
}

void ShowFailure(const ToolFailure& failure, const QString& fontFile) {
  General::ShowAlertQuit(AFDKO::The_tool_failed_on_the_font().arg(
                             failure.tool, QDir::toNativeSeparators(fontFile)),
                         failure.reason);
}

}  // namespace

const BaseFontMetrics* BaseFont() { return gBaseFont.get(); }

std::variant<ToolOutputs, ToolFailure> RunTools(const QString& fontFile) {
  QList<AFDKO::Command> commands;
  for (const Run& run : kRuns) {
    const QString program =
        run.tool == QLatin1String("tx") ? AFDKO::txBin() : AFDKO::spotBin();
    // The font's path goes as one argument: it may hold blanks.
    commands.append({program, run.options + QStringList{fontFile}});
  }
  QList<AFDKO::RunResult> results = AFDKO::RunAll(commands);
  ToolOutputs outputs;
  // Each result is read by index against kRuns, the same order in which the commands were built
  // above.
  for (qsizetype i = 0; i < results.size(); ++i) {
    const Run& run = kRuns[i];
    if (!results[i].ok)
      return ToolFailure{CommandText(run.tool, run.options), results[i].errorText};
    // The pointer to member chooses the field: the second run moves its output into outputs.hmtx.
    outputs.*run.output = std::move(results[i].output);
  }
  return outputs;
}

std::variant<BaseFontMetrics, ToolFailure> MakeRecord(const FontLookup::FontFile& font,
                                                      const ToolOutputs& outputs) {
  using AFDKOOutput::Direction;
  BaseFontMetrics record;
  record.File = font.path;
  record.FaceIndex = font.index;
  record.PSFontName = QString::fromLatin1(kPostScriptName);
  record.CID = AFDKOOutput::ParseCIDList(outputs.cids);
  // An empty CID list fails at once, because the advance checks below compare their sizes against
  // it.
  if (record.CID.isEmpty()) return Unreadable("tx -4");
  record.Width = AFDKOOutput::ParseAdvances(outputs.hmtx, Direction::Horizontal);
  // Fewer widths than CIDs would leave glyphs without an advance; extra widths are accepted.
  if (record.Width.size() < record.CID.size()) return Unreadable("spot -t hmtx");
  record.Height = AFDKOOutput::ParseAdvances(outputs.vmtx, Direction::Vertical);
  if (record.Height.size() < record.CID.size()) return Unreadable("spot -t vmtx");
  if (!AllWithin(record.Width, kAdvanceRange)) return Unreadable("spot -t hmtx");
  if (!AllWithin(record.Height, kAdvanceRange)) return Unreadable("spot -t vmtx");
  record.UPM = AFDKOOutput::ParseUnitsPerEm(outputs.head);
  if (!kUnitsPerEmRange.Holds(record.UPM)) return Unreadable("spot -t head");
  record.VORG = AFDKOOutput::ParseVerticalOrigins(outputs.vorg);
  // Every listed vertical origin must fit a signed 16-bit value; -32769, for example, fails with
  // the VORG command named.
  if (!AllWithin(record.VORG.values(), kOriginRange)) return Unreadable("spot -t VORG");
  return record;
}

void MakeBaseFontInstance() {
  const std::optional<FontLookup::FontFile> font =
      FontLookup::FindByPostScriptName(QString::fromLatin1(kPostScriptName));
  if (!font) {
    General::ShowAlertQuit(Localized::The_font_Kozuka_Mincho_Pr6N_R_is_not_installed(),
                           Localized::Required_as_a_standard_font_for_AJ1());
    return;
  }
  // Without both tools AFDKO::Get() has already shown its Quit alert.
  if (AFDKO::txBin().isEmpty() || AFDKO::spotBin().isEmpty()) return;

  auto outputs = RunTools(font->path);
  if (const auto* failure = std::get_if<ToolFailure>(&outputs)) {
    ShowFailure(*failure, font->path);
    return;
  }
  auto record = MakeRecord(*font, std::get<ToolOutputs>(outputs));
  if (const auto* failure = std::get_if<ToolFailure>(&record)) {
    ShowFailure(*failure, font->path);
    return;
  }
  // The record is stored only after every check has passed, so BaseFont never exposes a partial
  // record.
  gBaseFont = std::make_unique<const BaseFontMetrics>(
      std::move(std::get<BaseFontMetrics>(record)));
}

void ResetForTesting() { gBaseFont.reset(); }

}  // namespace FontInfo
