#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "mainwindow/GlyphViewPainter.h"
#include "mainwindow/TestSheet.h"

class QWidget;
struct GlyphRow;

// The document window's export commands, apart from the window: each asks
// for the file in the save dialog, writes it through a temporary file
// renamed into place, and on failure shows the alert every export shows
// (DatabaseAlerts::ShowWriteError), leaving any old file as it was.
namespace ExportCommands {

inline constexpr char kAllColumnsName[] = "GlyphList-All.txt";
inline constexpr char kCIDOnlyName[] = "GlyphList-CID.txt";

enum class ListForm { AllColumns, CIDOnly };

// Writes rows, in their order, as a text file. False when the dialog was
// cancelled, true once it went past the dialog (written or not).
bool ExportGlyphList(ListForm form, const QList<const GlyphRow*>& rows);

// Writes the picture of scene (the glyph view's drawing at 800 x 800 points,
// the VORG label left out, at ratio pixels per point) as a PNG suggested as
// cidLabel + ".png", with the profile of the display under window. False when
// the dialog was cancelled.
bool ExportPng(const QString& cidLabel, const GlyphViewPainter::Scene& scene, qreal ratio,
               const QWidget& window);

// Writes the proof sheet to path and opens it with the desktop's default
// application; a failure shows the alert instead.
void WriteTestSheet(const QString& path, const QList<TestSheet::Cell>& cells);

// Test-only: replace how a written file is opened (an empty function restores
// the desktop's), so that tests start no viewer.
void SetOpenerForTesting(std::function<void(const QString&)> opener);

}  // namespace ExportCommands
