/*
 * Every query goes through Current, so one test override changes OptionHeld and CommandHeld alike.
 */
#include "platform/KeyboardState.h"

#include <QGuiApplication>

namespace KeyboardState {
namespace {
std::optional<Qt::KeyboardModifiers> gOverride;
}  // namespace

Qt::KeyboardModifiers Current() {
  // An override of no modifiers still wins; only nullopt falls through to the window system.
  if (gOverride) return *gOverride;
  return QGuiApplication::queryKeyboardModifiers();
}

bool OptionHeld() { return Current().testFlag(Qt::AltModifier); }

bool CommandHeld() { return Current().testFlag(Qt::ControlModifier); }

void SetForTesting(std::optional<Qt::KeyboardModifiers> modifiers) {
  gOverride = modifiers;
}

}  // namespace KeyboardState
