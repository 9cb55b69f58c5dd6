#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

#include "mainwindow/GlyphViewPainter.h"
#include "platform/ColourProfile.h"

class QWidget;

// The picture export: the glyph view's drawing rendered apart from the live
// view, and written as a PNG that carries the colour profile of the display
// under the window.
namespace GlyphPicture {

// The picture's size in points.
inline constexpr double kSide = 800;

// The fallback profile names.
inline constexpr char kCannotIdentifyMonitor[] = "(Cannot identify the monitor)";
inline constexpr char kProfileCannotBeOpened[] = "(profile cannot be opened)";

// The view's drawing of scene at size points on size x ratio pixels whose
// device pixel ratio is ratio; colours in sRGB. The live view is not touched.
QImage Render(const GlyphViewPainter::Scene& scene, QSizeF size, qreal ratio);

// The display's profile and the name it is embedded under; the profile is
// empty when the display has none or it cannot be opened.
struct WindowProfile {
  QString name;
  ColourProfile profile;
};

// The profile of the display that shows a window with this frame, among the
// application's screens.
WindowProfile GetWindowProfile(const QRect& frame);

// The picture as PNG bytes: converted into the profile's colours and carrying
// it when there is one that fits an RGB picture, otherwise in sRGB without a
// profile.
struct Encoded {
  QByteArray bytes;
  bool withProfile = false;
  QString error;
  bool ok() const { return error.isEmpty(); }
};
// The picture is converted in place when it is not shared.
Encoded EncodePng(QImage picture, const WindowProfile& display);

// Writes the picture of window to path with its display's profile. Answers
// "" on success, otherwise the reason; the old file is untouched then.
QString SavePNG(const QString& path, QImage picture, const QWidget& window);

}  // namespace GlyphPicture
