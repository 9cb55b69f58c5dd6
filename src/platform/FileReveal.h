#pragma once

#include <QString>
#include <functional>

class QDBusConnection;

// Reveals a file in the desktop's file manager: the file shown selected in a
// file-manager window through the org.freedesktop.FileManager1 D-Bus service,
// or, when no file manager answers, its folder opened by the desktop.
namespace FileReveal {

// False when neither a file manager nor the desktop answered.
bool Reveal(const QString& path);

// Reveal over the given bus in place of the session bus.
bool RevealOver(const QDBusConnection& bus, const QString& path);

// Test-only: replace how a file is revealed (an empty function restores the
// desktop's), so that tests open no window. The function answers whether
// something showed the file.
void SetRevealerForTesting(std::function<bool(const QString&)> revealer);

}  // namespace FileReveal
