/*
 * Routes system actions such as Undo, Cut, Close and Bring All to Front along a chain. The chain
 * starts at the focused widget and climbs through its parents to their window. At each widget,
 * ValidateObject asks the registered responder functions, then an ActionResponder, then Qt's line
 * and text editors, then the widget as a window; the first one that answers, true or false,
 * decides the action. If no widget answers, the application itself is asked, and only Bring All to
 * Front gets an answer there. Current returns the router given to Install, or a shared
 * FocusChainRouter while none is installed.
 */
#include "platform/ActionRouter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <vector>

#include "platform/WindowStack.h"

namespace {

// While this is null, Current uses the default router; Install(nullptr) brings that back.
ActionRouter* gInstalled = nullptr;

std::vector<ResponderFunction>& Responders() {
  static std::vector<ResponderFunction> responders;
  return responders;
}

// What a single-line editor answers.
std::optional<bool> ValidateLineEdit(QLineEdit* edit, SystemAction action) {
  const bool writable = !edit->isReadOnly();
  const bool selected = edit->hasSelectedText();
  // Password and other hidden echo modes refuse Cut and Copy, so hidden text never reaches the
  // clipboard.
  const bool plain = edit->echoMode() == QLineEdit::Normal;
  switch (action) {
    case SystemAction::Undo:
      return writable && edit->isUndoAvailable();
    case SystemAction::Redo:
      return writable && edit->isRedoAvailable();
    case SystemAction::Cut:
      return writable && selected && plain;
    case SystemAction::Copy:
      return selected && plain;
    case SystemAction::Paste:
      // Paste is offered on any writable line, with no clipboard check, unlike the text editors
      // below.
      return writable;
    case SystemAction::Delete:
      return writable && selected;
    case SystemAction::SelectAll:
      return !edit->text().isEmpty();
    default:
      // Returning nothing lets the chain go on to the parent.
      return std::nullopt;
  }
}

// QTextEdit and QPlainTextEdit share these calls but no base class.
template <typename Edit>
std::optional<bool> ValidateTextEdit(Edit* edit, SystemAction action) {
  const bool writable = !edit->isReadOnly();
  const bool selected = edit->textCursor().hasSelection();
  QTextDocument* doc = edit->document();
  switch (action) {
    case SystemAction::Undo:
      return writable && doc->isUndoAvailable();
    case SystemAction::Redo:
      return writable && doc->isRedoAvailable();
    case SystemAction::Cut:
      return writable && selected;
    case SystemAction::Copy:
      return selected;
    case SystemAction::Paste:
      return writable && edit->canPaste();
    case SystemAction::Delete:
      return writable && selected;
    case SystemAction::SelectAll:
      return !doc->isEmpty();
    default:
      return std::nullopt;
  }
}

void DeleteSelection(QLineEdit* edit) { edit->del(); }

template <typename Edit>
void DeleteSelection(Edit* edit) {
  QTextCursor cursor = edit->textCursor();
  cursor.removeSelectedText();
  // textCursor() returns a copy, so the cursor is set back to show the removal in the editor.
  edit->setTextCursor(cursor);
}

// Line and text editors share the edit calls but no base class.
template <typename Edit>
bool PerformEdit(Edit* edit, SystemAction action) {
  switch (action) {
    case SystemAction::Undo:
      edit->undo();
      return true;
    case SystemAction::Redo:
      edit->redo();
      return true;
    case SystemAction::Cut:
      edit->cut();
      return true;
    case SystemAction::Copy:
      edit->copy();
      return true;
    case SystemAction::Paste:
      edit->paste();
      return true;
    case SystemAction::Delete:
      DeleteSelection(edit);
      return true;
    case SystemAction::SelectAll:
      edit->selectAll();
      return true;
    default:
      return false;
  }
}

// A top-level window takes the window commands its title bar offers.
std::optional<bool> ValidateWindow(QWidget* window, SystemAction action) {
  const Qt::WindowFlags flags = window->windowFlags();
  // With CustomizeWindowHint set, only the title bar buttons named in the flags are offered;
  // without it, every command is assumed.
  const bool custom = flags.testFlag(Qt::CustomizeWindowHint);
  switch (action) {
    case SystemAction::Close:
      return !custom || flags.testFlag(Qt::WindowCloseButtonHint);
    case SystemAction::Minimize:
      return window->windowType() != Qt::Tool && window->windowType() != Qt::Dialog &&
             (!custom || flags.testFlag(Qt::WindowMinimizeButtonHint));
    case SystemAction::Zoom:
      return window->windowType() != Qt::Tool && window->windowType() != Qt::Dialog &&
             (!custom || flags.testFlag(Qt::WindowMaximizeButtonHint)) &&
             window->minimumSize() != window->maximumSize();
    default:
      return std::nullopt;
  }
}

bool PerformWindow(QWidget* window, SystemAction action) {
  switch (action) {
    case SystemAction::Close:
      // This is false when the window refused the close in its closeEvent.
      return window->close();
    case SystemAction::Minimize:
      window->showMinimized();
      return true;
    case SystemAction::Zoom:
      if (window->isMaximized()) {
        window->showNormal();
      } else {
        window->showMaximized();
      }
      return true;
    default:
      return false;
  }
}

std::optional<bool> ValidateObject(QWidget* w, SystemAction action) {
  for (const ResponderFunction& responder : Responders()) {
    // A responder is called with false to ask and with true to act; the first one that answers
    // ends the search.
    if (auto answer = responder(w, action, false)) return answer;
  }
  if (auto* responder = dynamic_cast<ActionResponder*>(w)) {
    if (auto answer = responder->ValidateAction(action)) return answer;
  }
  if (auto* line = qobject_cast<QLineEdit*>(w)) return ValidateLineEdit(line, action);
  if (auto* text = qobject_cast<QTextEdit*>(w)) return ValidateTextEdit(text, action);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
    return ValidateTextEdit(plain, action);
  if (w->isWindow()) return ValidateWindow(w, action);
  return std::nullopt;
}

bool PerformObject(QWidget* w, SystemAction action) {
  for (const ResponderFunction& responder : Responders()) {
    // This picks the same responder that ValidateObject stopped at; PerformFrom calls this only
    // after that answer was true.
    if (responder(w, action, false)) return responder(w, action, true).value_or(false);
  }
  if (auto* responder = dynamic_cast<ActionResponder*>(w)) {
    if (responder->ValidateAction(action)) return responder->PerformAction(action);
  }
  if (auto* line = qobject_cast<QLineEdit*>(w)) return PerformEdit(line, action);
  if (auto* text = qobject_cast<QTextEdit*>(w)) return PerformEdit(text, action);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return PerformEdit(plain, action);
  if (w->isWindow()) return PerformWindow(w, action);
  return false;
}

// The application itself takes Bring All to Front: every visible window is
// raised, back to front, so the frontmost stays in front.
std::optional<bool> ValidateApplication(SystemAction action) {
  if (action != SystemAction::BringAllToFront) return std::nullopt;
  for (QWidget* w : WindowStack::Instance().FrontToBack()) {
    // Any visible window is enough to enable the command.
    if (w->isVisible()) return true;
  }
  return false;
}

bool PerformApplication(SystemAction action) {
  if (action != SystemAction::BringAllToFront) return false;
  QList<QWidget*> windows = WindowStack::Instance().FrontToBack();
  // Raising from back to front leaves the frontmost window on top. Minimized windows are skipped
  // so that they stay minimized.
  for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
    QWidget* w = *it;
    if (!w->isVisible() || w->isMinimized()) continue;
    w->raise();
  }
  return true;
}

// The chain starts at the focused widget, or the active window, or the
// frontmost visible window when no window is active (as under a test).
QWidget* ChainStart() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : WindowStack::Instance().FrontToBack()) {
    if (w->isVisible()) return w;
  }
  return nullptr;
}

FocusChainRouter& DefaultRouter() {
  static FocusChainRouter router;
  return router;
}

}  // namespace

void AddResponder(ResponderFunction responder) {
  Responders().push_back(std::move(responder));
}

ActionRouter& ActionRouter::Current() {
  return gInstalled != nullptr ? *gInstalled : DefaultRouter();
}

void ActionRouter::Install(ActionRouter* router) { gInstalled = router; }

std::optional<bool> FocusChainRouter::Validate(QWidget* start, SystemAction action) {
  for (QWidget* w = start; w != nullptr;
       w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (auto answer = ValidateObject(w, action)) return answer;
  }
  return ValidateApplication(action);
}

bool FocusChainRouter::PerformFrom(QWidget* start, SystemAction action) {
  for (QWidget* w = start; w != nullptr;
       w = w->isWindow() ? nullptr : w->parentWidget()) {
    // The first widget that answers decides, so a false answer ends the action there. For example,
    // Cut in a read-only editor does nothing even if an ancestor could cut.
    if (auto answer = ValidateObject(w, action)) {
      return *answer && PerformObject(w, action);
    }
  }
  if (auto answer = ValidateApplication(action))
    return *answer && PerformApplication(action);
  return false;
}

bool FocusChainRouter::CanPerform(SystemAction action) {
  // No answer counts as false. When there is no chain start at all, the loop is skipped and only
  // the application is asked.
  return Validate(ChainStart(), action).value_or(false);
}

bool FocusChainRouter::Perform(SystemAction action) {
  return PerformFrom(ChainStart(), action);
}
