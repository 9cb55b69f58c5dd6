#include "shared/SearchField.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include "shared/Localization.h"
#include "shared/MenuEntry.h"

namespace {

// A magnifying glass in mid grey, readable on light and dark fields.
QIcon MagnifierIcon() {
  QPixmap pixmap(32, 32);
  pixmap.setDevicePixelRatio(2.0);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(QRectF(2.5, 2.5, 8, 8));
  painter.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
  return QIcon(pixmap);
}

// A drag whose source proposes a move (lines dragged out of the List Tool)
// is taken as a copy, so the source never deletes what it handed over.
void AcceptAsCopy(QDropEvent* event) {
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

}  // namespace

SearchField::SearchField(QWidget* parent) : QLineEdit(parent) {
  setAcceptDrops(true);
  setClearButtonEnabled(true);
  magnifier_ = addAction(MagnifierIcon(), QLineEdit::LeadingPosition);
  connect(magnifier_, &QAction::triggered, this, &SearchField::ShowRecentMenu);
  connect(this, &QLineEdit::returnPressed, this, [this] {
    recent_.Add(text());
    emit pressed();
  });
}

QString SearchField::kRecent_Searches(const QString& lang) {
  return Localization::Lookup("mySearchField.kRecent_Searches", "Recent Searches", lang);
}

QString SearchField::kClear(const QString& lang) {
  return Localization::Lookup("mySearchField.kClear", "Clear", lang);
}

QMenu* SearchField::BuildRecentMenu(QWidget* parent) const {
  auto* menu = new QMenu(parent);
  menu->addAction(kRecent_Searches())->setEnabled(false);
  // A long search (a pasted number of hundreds of digits) would make the menu
  // wider than the screen: the entry shows it elided, and searches it whole.
  menu->setToolTipsVisible(true);
  for (const QString& entry : recent_.Texts()) {
    QAction* item = menu->addAction(QString());
    MenuEntry::ShowUserText(item, entry);
    auto* self = const_cast<SearchField*>(this);
    connect(item, &QAction::triggered, self, [self, entry] {
      self->setText(entry);
      self->recent_.Add(entry);
      emit self->pressed();
    });
  }
  menu->addSeparator();
  QAction* clear = menu->addAction(kClear());
  clear->setEnabled(!recent_.Texts().isEmpty());
  auto* self = const_cast<SearchField*>(this);
  connect(clear, &QAction::triggered, self, [self] { self->recent_.Clear(); });
  return menu;
}

void SearchField::ShowRecentMenu() {
  QMenu* menu = BuildRecentMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(mapToGlobal(QPoint(0, height())));
}

void SearchField::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText())
    AcceptAsCopy(event);
  else
    event->ignore();
}

void SearchField::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasText())
    AcceptAsCopy(event);
  else
    event->ignore();
}

void SearchField::dropEvent(QDropEvent* event) {
  // The dropped text replaces the field's text; it is not inserted at the
  // drop position, and no search starts until the user presses Return.
  if (!event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  setText(event->mimeData()->text());
  setFocus(Qt::OtherFocusReason);
  AcceptAsCopy(event);
}
