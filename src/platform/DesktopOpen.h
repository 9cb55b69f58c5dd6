#pragma once

#include <QString>
#include <functional>

class QUrl;

// Opens an address or a file in the desktop's default application through
// xdg-open. Qt's QDesktopServices starts xdg-open detached and so reports
// success once it has merely started; xdg-open exits with a failure when it
// finds no application, and only its exit status tells.
namespace DesktopOpen {

// How long after the start a failure of xdg-open still counts. Without a
// desktop session xdg-open runs the application it found in the foreground,
// so a later exit is the application's own end, not a failure to open.
inline constexpr int kVerdictMs = 20000;

// Starts xdg-open on url with the address as its one argument and returns at
// once. onFailure runs later, from the event loop, when xdg-open cannot be
// started or fails within kVerdictMs. Without xdg-open the desktop's other
// ways (QDesktopServices) are tried, and onFailure runs when none answers.
void Open(const QUrl& url, std::function<void()> onFailure);

// Test-only: run program in place of xdg-open; an empty text restores it.
void SetProgramForTesting(const QString& program);

}  // namespace DesktopOpen
