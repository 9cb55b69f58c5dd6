#pragma once

#include <QString>
#include <functional>

class QDBusConnection;

// Reveals a file in the desktop's file manager: the file shown selected in a
// file-manager window through the org.freedesktop.FileManager1 D-Bus service,
// or, when no file manager answers, its folder opened by the desktop
// (DesktopOpen).
namespace FileReveal {

// What runs when the file could not be shown, given what was tried last: the
// file's folder, which the desktop was asked to open.
using FailureHandler = std::function<void(const QString& tried)>;

// onFailure runs when neither a file manager nor the desktop could show the
// file: at once when the answer is known at once, else later from the event
// loop (the desktop's opener reports after it ended).
void Reveal(const QString& path, FailureHandler onFailure);

// Reveal over the given bus in place of the session bus.
void RevealOver(const QDBusConnection& bus, const QString& path,
                FailureHandler onFailure);

// Test-only: replace how a file is revealed (an empty function restores the
// desktop's), so that tests open no window. The function answers whether
// something showed the file; when nothing did, the failure names the file's
// folder, as after the desktop's own last attempt.
void SetRevealerForTesting(std::function<bool(const QString&)> revealer);

}  // namespace FileReveal
