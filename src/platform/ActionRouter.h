#pragma once

#include <functional>
#include <optional>

class QObject;
class QWidget;

// The standard commands that macOS sends along its responder chain. On Linux
// the router walks from the focused widget up to its window and asks each
// object whether it takes the command; the first one that does decides the
// enabled state and performs it.
enum class SystemAction {
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  Delete,
  SelectAll,
  Find,
  Close,
  Minimize,
  Zoom,
  BringAllToFront,
};

// Implemented by widgets that take standard commands themselves (a text area
// with a find bar, a list that selects all).
class ActionResponder {
 public:
  virtual ~ActionResponder() = default;
  // Empty when this object does not take the action (the walk goes on);
  // otherwise whether the action is possible now.
  virtual std::optional<bool> ValidateAction(SystemAction action) = 0;
  // Carries the action out; true when it was performed.
  virtual bool PerformAction(SystemAction action) = 0;
};

class ActionRouter {
 public:
  virtual ~ActionRouter() = default;

  // Whether a receiver along the chain takes the action and allows it now.
  virtual bool CanPerform(SystemAction action) = 0;
  // Performs the action on the first receiver; true when one performed it.
  virtual bool Perform(SystemAction action) = 0;

  // The router in use: the focus-chain router unless a test installed one.
  static ActionRouter& Current();
  // Installs a router (not owned); nullptr restores the focus-chain router.
  static void Install(ActionRouter* router);
};

// A responder of a higher layer for widgets that cannot derive from
// ActionResponder: empty when it does not take the action on that widget;
// otherwise, when asked to perform, whether it performed it, else whether the
// action is possible now.
using ResponderFunction = std::function<std::optional<bool>(
    QWidget* widget, SystemAction action, bool perform)>;

// Adds such a responder; it is asked before the built-in ones.
void AddResponder(ResponderFunction responder);

// The focus-chain router, exposed so that tests can drive it with a given
// start widget.
class FocusChainRouter final : public ActionRouter {
 public:
  bool CanPerform(SystemAction action) override;
  bool Perform(SystemAction action) override;

  // The same questions for a chain that starts at a given widget.
  static std::optional<bool> Validate(QWidget* start, SystemAction action);
  static bool PerformFrom(QWidget* start, SystemAction action);
};
