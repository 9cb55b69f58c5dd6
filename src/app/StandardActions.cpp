/*
 * Registers, once per process, a router responder that claims Find for TextArea widgets and opens
 * the find bar on perform; any other action or widget yields nullopt.
 */
#include "app/StandardActions.h"

#include "platform/ActionRouter.h"
#include "shared/TextArea.h"

namespace StandardActions {

void Register() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  AddResponder(
      [](QWidget* widget, SystemAction action, bool perform) -> std::optional<bool> {
        if (action != SystemAction::Find) return std::nullopt;
        auto* area = qobject_cast<TextArea*>(widget);
        if (area == nullptr) return std::nullopt;
        if (perform) area->ShowFindBar();
        return true;
      });
}

}  // namespace StandardActions
