#pragma once

#include <QLineEdit>

#include "shared/RecentSearches.h"

class QAction;
class QMenu;

// The search field of the document window: Return raises pressed() and
// remembers the text among the recent searches, offered in a menu behind the
// magnifier; a text dropped on the field replaces its text and takes the
// focus without starting a search.
class SearchField : public QLineEdit {
  Q_OBJECT

 public:
  explicit SearchField(QWidget* parent = nullptr);

  RecentSearches& Recent() { return recent_; }
  // Captions of the recent-searches menu: its heading and its clearing item.
  void SetRecentMenuTexts(const QString& heading, const QString& clear);
  // The menu as it would open now.
  QMenu* BuildRecentMenu(QWidget* parent) const;

 signals:
  // Return in the field; the text is already remembered.
  void pressed();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ShowRecentMenu();

  RecentSearches recent_;
  QString heading_ = QStringLiteral("Recent Searches");
  QString clear_ = QStringLiteral("Clear");
  QAction* magnifier_;
};
