#pragma once

#include <QString>
#include <functional>

class QDBusConnection;

// Reveals a file in the desktop's file manager: the file shown selected in a
// file-manager window through the org.freedesktop.FileManager1 D-Bus service,
// or, when no file manager answers, its folder opened by the desktop.
namespace FileReveal {

void Reveal(const QString& path);

// Reveal over the given bus in place of the session bus.
void RevealOver(const QDBusConnection& bus, const QString& path);

// Test-only: replace how a file is revealed (an empty function restores the
// desktop's), so that tests open no window.
void SetRevealerForTesting(std::function<void(const QString&)> revealer);

}  // namespace FileReveal
