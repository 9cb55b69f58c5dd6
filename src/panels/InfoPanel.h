#pragma once

#include <QPointer>
#include <QWidget>

#include "mainwindow/InfoPanelView.h"

class QCheckBox;
class InfoPanelFeed;
class TextArea;

// The floating information panel: shows the information text that the
// feeding document window composes, with "Skip aalt" and "Lock". It never
// composes the text itself.
class InfoPanel : public QWidget, public InfoPanelView {
  Q_OBJECT

 public:
  explicit InfoPanel(QWidget* parent = nullptr);

  TextArea* infoText() const { return textArea_; }
  QCheckBox* skipAaltBox() const { return skipAalt_; }
  QCheckBox* lockBox() const { return lock_; }

  bool IsLocked() const override;
  bool IsSkipAALT() const override;
  QString Text() const;
  // Replaces the whole text; not an undoable edit.
  void SetText(const QString& text) override;

  // The feeding window: a QWidget that is an InfoPanelFeed. A window that has
  // closed counts as none.
  void SetFeed(QWidget* window) override;
  QWidget* w() const;

 signals:
  // The panel is closing; its frame and Skip-aalt state are in the
  // preferences.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InfoTextOpened();
  void CheckBoxChanged();
  InfoPanelFeed* Feed() const;

  TextArea* textArea_;
  QCheckBox* skipAalt_;
  QCheckBox* lock_;
  // Held weakly: the panel never keeps a closed window alive or calls it.
  QPointer<QWidget> w_;
  bool everFed_ = false;
};
