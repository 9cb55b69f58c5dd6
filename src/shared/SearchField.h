#pragma once

#include <QLineEdit>

#include "shared/RecentSearches.h"

class QAction;
class QMenu;

// The search field of the document window: Return raises pressed() and
// remembers the text among the recent searches, offered in a menu behind the
// magnifier; a text dropped on the field replaces its text and takes the
// focus without starting a search. A drop only ever copies: the place the
// text came from keeps it.
class SearchField : public QLineEdit {
  Q_OBJECT

 public:
  explicit SearchField(QWidget* parent = nullptr);

  // Captions of the recent-searches menu, in the user's language when the
  // language is empty: its heading and its clearing item.
  static QString kRecent_Searches(const QString& lang = {});
  static QString kClear(const QString& lang = {});

  RecentSearches& Recent() { return recent_; }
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
  QAction* magnifier_;
};
