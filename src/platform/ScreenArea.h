#pragma once

#include <QRect>
#include <optional>

class QWidget;

// The available area of a screen, without the panels and docks of the
// desktop, in device-independent pixels. Tests give their own area so that
// the defaults and the window placements derived from it do not depend on the
// machine.
namespace ScreenArea {

// An empty rectangle when the application has no screen at all.
QRect MainAvailable();

// The available area of the screen that shows window (the main screen when
// it is on none); the test area when one is set.
QRect AvailableFor(const QWidget* window);

// Test-only: answer this area for every screen instead; nullopt restores the
// real screens.
void SetMainAvailableForTesting(std::optional<QRect> area);

}  // namespace ScreenArea
