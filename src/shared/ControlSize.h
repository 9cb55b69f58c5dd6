#pragma once

#include <QCheckBox>

// Control sizes of the original desktop. Linux styles draw every control in
// one size, so a size is recorded as Qt's size attribute of the widget and
// changes nothing on screen.
namespace ControlSize {

enum class NSControlSize { Regular = 0, Small = 1, Mini = 2, Large = 3 };

void setControlSize(QWidget* control, NSControlSize size);

// A check box of the small control size from its first display on.
class CheckBoxSmall : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBoxSmall(QWidget* parent = nullptr);
  explicit CheckBoxSmall(const QString& text, QWidget* parent = nullptr);
};

}  // namespace ControlSize
