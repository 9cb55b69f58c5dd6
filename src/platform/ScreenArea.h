#pragma once

#include <QRect>
#include <optional>

// The available area of the main screen (screen 0), without the panels and
// docks of the desktop, in device-independent pixels. Tests give their own
// area so that defaults derived from it do not depend on the machine.
namespace ScreenArea {

// An empty rectangle when the application has no screen at all.
QRect MainAvailable();

// Test-only: answer this area instead; nullopt restores the real screen.
void SetMainAvailableForTesting(std::optional<QRect> area);

}  // namespace ScreenArea
