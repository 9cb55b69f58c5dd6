#pragma once

#include <QComboBox>

// A document window's popup: its row changes only when the user chooses one
// from the open list of rows. Each choice starts a search that replaces the
// result shown, so a closed popup does not step through its rows under the
// mouse wheel, the arrow keys or typed letters: the wheel passes over it, and
// the Up and Down keys open the list, as Space does.
class PopupMenu final : public QComboBox {
  Q_OBJECT

 public:
  explicit PopupMenu(QWidget* parent = nullptr);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
