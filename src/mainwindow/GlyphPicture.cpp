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
  if (index < 0) return {QString::fromLatin1(kCannotIdentifyMonitor), {}};
  const ColourProfile profile =
      ColourProfile::FromBytes(DisplayProfile::ProfileOfScreen(index));
  if (!profile.IsValid()) return {QString::fromLatin1(kProfileCannotBeOpened), {}};
  return {profile.Description(), profile};
}

Encoded EncodePng(const QImage& picture, const WindowProfile& display) {
  Encoded result;
  QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  if (display.profile.IsRgb()) {
    QImage converted = rgb;
    const QByteArray bytes = display.profile.Serialise();
    if (!bytes.isEmpty() &&
        display.profile.ConvertFromSrgb(converted.bits(), converted.width(),
                                        converted.height(), converted.bytesPerLine())) {
      const PngFile::Encoded png =
          PngFile::Encode(converted, PngFile::EmbeddedProfile{display.name, bytes});
      // A profile the encoder refuses leaves the picture in sRGB without it.
      if (png.ok()) {
        result.bytes = png.bytes;
        result.withProfile = true;
        return result;
      }
    }
  }
  const PngFile::Encoded png = PngFile::Encode(rgb, std::nullopt);
  result.bytes = png.bytes;
  result.error = png.error;
  return result;
}

QString SavePNG(const QString& path, const QImage& picture, const QWidget& window) {
  const Encoded png = EncodePng(picture, GetWindowProfile(window.frameGeometry()));
  if (!png.ok()) return png.error;
  return FileSave::WriteAll(path, png.bytes);
}

}  // namespace GlyphPicture
