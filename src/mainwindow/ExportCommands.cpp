/*
 * Carries out the document window's exports. Each export asks for a path and writes the file, then
 * either shows the shared write-error alert or records the path as used. The glyph-list and PNG
 * exports return false only when the save dialog gives back no path. The proof sheet has no
 * dialog; once it is written, it is opened by the opener a test installed, or else by the desktop.
 */
#include "mainwindow/ExportCommands.h"

#include <QDesktopServices>
#include <QUrl>

#include "glyphdb/DatabaseAlerts.h"
#include "mainwindow/GlyphListExport.h"
#include "mainwindow/GlyphPicture.h"
#include "shared/FileSave.h"
#include "shared/General.h"

namespace ExportCommands {

namespace {

// A function-local static, so the opener exists on first use. It stays empty until a test installs
// one, and while it is empty WriteTestSheet falls back to the desktop.
std::function<void(const QString&)>& Opener() {
  static std::function<void(const QString&)> opener;
  return opener;
}

}  // namespace

bool ExportGlyphList(ListForm form, const QList<const GlyphRow*>& rows) {
  const bool all = form == ListForm::AllColumns;
  const QString path = General::ShowSavePanel(
      QString::fromLatin1(all ? kAllColumnsName : kCIDOnlyName), {});
  // An empty path is the cancelled dialog: nothing is written, and only this case returns false.
  if (path.isEmpty()) return false;
  const QByteArray bytes =
      all ? GlyphListExport::AllColumns(rows) : GlyphListExport::CIDOnly(rows);
  if (const QString reason = FileSave::WriteAll(path, bytes); !reason.isEmpty()) {
    DatabaseAlerts::ShowWriteError(path, reason);
    return true;
  }
  General::NoteFileUsed(path);
  return true;
}

bool ExportPng(const QString& cidLabel, const GlyphViewPainter::Scene& scene, qreal ratio,
               const QWidget& window) {
  const QString path =
      General::ShowSavePanel(cidLabel + QStringLiteral(".png"), QStringLiteral("png"));
  if (path.isEmpty()) return false;
  // The copy leaves the caller's scene untouched, while the exported picture drops the VORG label.
  GlyphViewPainter::Scene withoutLabel = scene;
  withoutLabel.hideVorgLabel = true;
  QImage picture = GlyphPicture::Render(
      withoutLabel, QSizeF(GlyphPicture::kSide, GlyphPicture::kSide), ratio);
  if (const QString reason = GlyphPicture::SavePNG(path, std::move(picture), window);
      !reason.isEmpty()) {
    DatabaseAlerts::ShowWriteError(path, reason);
    return true;
  }
  General::NoteFileUsed(path);
  return true;
}

void WriteTestSheet(const QString& path, const QList<TestSheet::Cell>& cells) {
  if (const QString reason = TestSheet::Write(path, cells); !reason.isEmpty()) {
    DatabaseAlerts::ShowWriteError(path, reason);
    return;
  }
  if (Opener()) {
    Opener()(path);
  } else {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }
}

void SetOpenerForTesting(std::function<void(const QString&)> opener) {
  Opener() = std::move(opener);
}

}  // namespace ExportCommands
