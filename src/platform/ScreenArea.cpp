/*
 * Both queries return the test rectangle whenever one is set, whatever the screen; otherwise they
 * read a screen's available geometry, or an empty QRect when there is no screen.
 */
#include "platform/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenArea {
namespace {
std::optional<QRect> gOverride;
}  // namespace

QRect MainAvailable() {
  if (gOverride) return *gOverride;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QRect AvailableFor(const QWidget* window) {
  if (gOverride) return *gOverride;
  // A null window, or one not on any screen, falls back to the primary screen.
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void SetMainAvailableForTesting(std::optional<QRect> area) { gOverride = area; }

}  // namespace ScreenArea
