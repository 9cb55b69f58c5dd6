#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class InfoPanelFeed;
class myTextArea;

// The floating information panel: shows the information text that the
// feeding document window composes, with "Skip aalt" and "Lock". It never
// composes the text itself.
class InfoPanel : public QWidget {
  Q_OBJECT

 public:
  explicit InfoPanel(QWidget* parent = nullptr);

  myTextArea* TextAreaInfo() const { return textArea_; }
  QCheckBox* CheckBoxSkipAALT() const { return skipAalt_; }
  QCheckBox* CheckBoxLock() const { return lock_; }

  bool IsLocked() const;
  bool IsSkipAALT() const;
  QString Text() const;
  // Replaces the whole text; not an undoable edit.
  void SetText(const QString& text);

  // The feeding window: a QWidget that is an InfoPanelFeed. A window that has
  // closed counts as none.
  void SetFeed(QWidget* window);
  QWidget* w() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TextAreaInfo_Open();
  void CheckBoxChanged();
  InfoPanelFeed* Feed() const;

  myTextArea* textArea_;
  QCheckBox* skipAalt_;
  QCheckBox* lock_;
  // Held weakly: the panel never keeps a closed window alive or calls it.
  QPointer<QWidget> w_;
  bool everFed_ = false;
};
