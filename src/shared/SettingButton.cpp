#include "shared/SettingButton.h"

#include <QBuffer>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>

#include "platform/Appearance.h"
#include "shared/SettingPictures.h"

SettingButton::SettingButton(QWidget* parent) : QWidget(parent) { setFixedSize(20, 20); }

QImage SettingButton::RenderPicture(const QByteArray& pdf, qreal devicePixelRatio) {
  if (!pdf.startsWith("%PDF")) return {};
  QByteArray bytes(pdf);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
    return {};
  // A point is one device-independent pixel.
  const QSizeF points = document.pagePointSize(0);
  const QSize pixels = (points * devicePixelRatio).toSize();
  if (pixels.isEmpty()) return {};
  QImage image = document.render(0, pixels);
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

void SettingButton::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Ctrl stands for the Command key: the keys held at the press decide.
  if (event->modifiers().testFlag(Qt::ControlModifier))
    emit CommandkeyAction(at.x(), at.y());
  else
    emit Action(at.x(), at.y());
  event->accept();
}

void SettingButton::paintEvent(QPaintEvent*) {
  // Decoded anew at each paint; only the file's bytes are kept.
  const QByteArray pdf = Appearance::IsDark(this) ? SettingPictures::DMSetting()
                                                  : SettingPictures::Setting();
  const QImage picture = RenderPicture(pdf, devicePixelRatioF());
  if (picture.isNull()) return;  // no picture: the button shows nothing
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture);
}

void SettingButton::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) update();
}
