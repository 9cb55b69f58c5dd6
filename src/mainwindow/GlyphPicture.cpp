/*
 * Renders the glyph view's scene into an off-screen image and writes it as a PNG tagged with the
 * colour profile of the screen under the window. SavePNG runs the chain: GetWindowProfile finds
 * that screen and its profile, EncodePng converts the pixels from sRGB into the profile and embeds
 * it, and FileSave writes the bytes. When the profile cannot be used, the picture is written in
 * sRGB without one.
 */
#include "mainwindow/GlyphPicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "mainwindow/PngFile.h"
#include "platform/DisplayProfile.h"
#include "shared/FileSave.h"

namespace GlyphPicture {

QImage Render(const GlyphViewPainter::Scene& scene, QSizeF size, qreal ratio) {
  // The painter works in points while the pixels scale by the ratio: 800 points at ratio 2 give
  // 1600 by 1600 pixels.
  const QSize pixels = (size * ratio).toSize();
  QImage image(pixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  // The drawing paints its own background; white shows only where it paints
  // nothing at all (no metrics).
  image.fill(Qt::white);
  QPainter painter(&image);
  GlyphViewPainter::Paint(painter, size, scene);
  painter.end();
  return image;
}

WindowProfile GetWindowProfile(const QRect& frame) {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->geometry();
  const int index = DisplayProfile::ScreenIndexForFrame(frame, areas);
  // A negative index means no screen's area matched the frame; the fallback text becomes the name
  // and the empty profile makes the picture go out in sRGB.
  if (index < 0) return {QString::fromLatin1(kCannotIdentifyMonitor), {}};
  const ColourProfile profile =
      ColourProfile::FromBytes(DisplayProfile::ProfileOfScreen(index));
  if (!profile.IsValid()) return {QString::fromLatin1(kProfileCannotBeOpened), {}};
  return {profile.Description(), profile};
}

Encoded EncodePng(QImage picture, const WindowProfile& display) {
  Encoded result;
  // RGB32 gives four-byte pixels, which ConvertFromSrgb walks as QRgb values, width times height
  // of them.
  QImage image = std::move(picture).convertToFormat(QImage::Format_RGB32);
  std::optional<PngFile::EmbeddedProfile> embedded;
  if (display.profile.IsRgb()) {
    embedded = PngFile::EmbeddedProfile{display.name, display.profile.Serialise()};
    // A profile the encoder refuses is left out, and the picture stays in
    // sRGB: a tiny picture finds out before the pixels are converted.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.fill(Qt::white);
    if (embedded->bytes.isEmpty() || !PngFile::Encode(probe, embedded).ok() ||
        !display.profile.ConvertFromSrgb(reinterpret_cast<QRgb*>(image.bits()),
                                         qsizetype(image.width()) * image.height())) {
      embedded.reset();
    }
  }
  const PngFile::Encoded png = PngFile::Encode(image, embedded);
  result.bytes = png.bytes;
  result.error = png.error;
  // True only when encoding succeeded and the profile passed every check above.
  result.withProfile = png.ok() && embedded.has_value();
  return result;
}

QString SavePNG(const QString& path, QImage picture, const QWidget& window) {
  const Encoded png =
      EncodePng(std::move(picture), GetWindowProfile(window.frameGeometry()));
  // Nothing touches path until encoding has succeeded; the write's own answer, empty on success,
  // is passed back as it is.
  if (!png.ok()) return png.error;
  return FileSave::WriteAll(path, png.bytes);
}

}  // namespace GlyphPicture
