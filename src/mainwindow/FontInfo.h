#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

#include "mainwindow/BaseFontMetrics.h"
#include "platform/FontLookup.h"

// The reference font and its metrics, built once at start-up.
namespace FontInfo {

// The PostScript name of the reference font, "Kozuka Mincho Pr6N R".
inline constexpr char kPostScriptName[] = "KozMinPr6N-Regular";

// The record of the run, or null while the reference font is not set up
// (missing, or its tools failed). It never changes once set.
const BaseFontMetrics* BaseFont();

// Finds the reference font, runs the AFDKO tools on it and sets BaseFont().
// A missing font, or a tool that fails or prints something unreadable, ends
// the application with a Quit alert and leaves BaseFont() null. Does nothing
// more when AFDKO::Get() could not locate the tools.
void MakeBaseFontInstance();

// The five outputs the record is read from.
struct ToolOutputs {
  QByteArray cids;  // tx -4
  QByteArray hmtx;  // spot -t hmtx
  QByteArray vmtx;  // spot -t vmtx
  QByteArray head;  // spot -t head
  QByteArray vorg;  // spot -t VORG
};

// Which tool run failed, and why.
struct ToolFailure {
  QString tool;  // the command as the user would type it, "spot -t hmtx"
  QString reason;
};

// The five tool runs alone (tx once, spot four times) on fontFile, with the
// tools AFDKO::Get() located, all at the same time. When runs fail, the one
// named is the first of them in the order tx -4, spot -t hmtx, vmtx, head,
// VORG.
std::variant<ToolOutputs, ToolFailure> RunTools(const QString& fontFile);

// Reads the record from the outputs. Fails when the outputs give no glyph,
// fewer advances than glyphs, or a value no font can hold (units per em
// outside 16 to 16384, an advance outside 0 to 65535, a vertical origin
// outside -32768 to 32767): a record like that would index past its lists or
// overflow the glyph view's arithmetic when a glyph is drawn.
std::variant<BaseFontMetrics, ToolFailure> MakeRecord(const FontLookup::FontFile& font,
                                                      const ToolOutputs& outputs);

// Test-only: forget the record.
void ResetForTesting();

}  // namespace FontInfo
