#pragma once

#include <QString>

class QWidget;

// What a document window needs of the floating information panel: the panel
// shows the text that the window composes, and its "Lock" and "Skip aalt"
// boxes decide whether and how the window composes it.
class InfoPanelView {
 public:
  virtual ~InfoPanelView() = default;

  virtual bool IsLocked() const = 0;
  virtual bool IsSkipAALT() const = 0;
  // Replaces the whole text; not an undoable edit.
  virtual void SetText(const QString& text) = 0;
  // The window whose selection the panel shows from now on: a window that is
  // an InfoPanelFeed.
  virtual void SetFeed(QWidget* window) = 0;
};
