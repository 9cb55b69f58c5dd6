#pragma once

#include <QAction>
#include <QPointer>

class DocumentWindow;

// The Window-menu entry of one open document window. Choosing it brings its
// window to the front. Its text is the window's title, shown literally.
class WindowMenuItem final : public QAction {
  Q_OBJECT

 public:
  // Which mark the entry shows.
  enum class Mark { None, Selection, Diamond };

  WindowMenuItem(DocumentWindow* w, QObject* parent);

  // The window the entry stands for; null once that window is gone.
  QPointer<DocumentWindow> mWindow;

  bool IsMyWindow(const QWidget* w) const;
  bool isMiniaturized() const;

  // 0: the frontmost document window's mark; 1: a minimised window's diamond;
  // any other kind marks the entry without a picture.
  void SetOnStateImage(int kind);
  void ClearMark();
  Mark CurrentMark() const { return mark_; }

  // The window title, shown literally (no "&" is taken as a mnemonic) and
  // elided in its middle when long; Title() keeps the whole of it.
  void SetTitle(const QString& title);
  QString Title() const { return title_; }

 private:
  void Action();

  Mark mark_ = Mark::None;
  QString title_;
};
