#pragma once

#include <QImage>
#include <QWidget>

// A small picture button showing the settings icon, drawn from a PDF picture
// that matches the desktop's appearance. A click raises Action, a click with
// Ctrl (the Command key) held raises CommandkeyAction instead, each with the
// click position inside the button.
class SettingButton : public QWidget {
  Q_OBJECT

 public:
  explicit SettingButton(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {20, 20}; }

  // The first page of a PDF as an image of its own size in points, rendered
  // for the device pixel ratio; a null image when the bytes hold no PDF.
  static QImage RenderPicture(const QByteArray& pdf, qreal devicePixelRatio);

 signals:
  void Action(int x, int y);
  void CommandkeyAction(int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
};
