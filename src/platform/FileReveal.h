#pragma once

#include <QString>
#include <functional>

class QDBusConnection;

// Reveals a file in the desktop's file manager: the file shown selected in a
// file-manager window through the org.freedesktop.FileManager1 D-Bus service,
// or, when no file manager answers, its folder opened by the desktop
// (DesktopOpen).
namespace FileReveal {

// onFailure runs when neither a file manager nor the desktop could show the
// file: at once when the answer is known at once, else later from the event
// loop (the desktop's opener reports after it ended).
void Reveal(const QString& path, std::function<void()> onFailure);

// Reveal over the given bus in place of the session bus.
void RevealOver(const QDBusConnection& bus, const QString& path,
                std::function<void()> onFailure);

// Test-only: replace how a file is revealed (an empty function restores the
// desktop's), so that tests open no window. The function answers whether
// something showed the file.
void SetRevealerForTesting(std::function<bool(const QString&)> revealer);

}  // namespace FileReveal
