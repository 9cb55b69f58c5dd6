#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

// The ICC profile of a display, as the desktop publishes it. Under X11 the
// colour manager puts the profile of screen 0 into the root window's
// property _ICC_PROFILE and that of screen n into _ICC_PROFILE_n; a screen
// without the property has no profile. Other platforms give none.
namespace DisplayProfile {

// Where the profile bytes come from; tests replace it.
class Source {
 public:
  virtual ~Source() = default;
  // The profile bytes of screen n, empty when the screen has none.
  virtual QByteArray ProfileOfScreen(int screen) = 0;
};

// The name of the root-window property that holds screen n's profile.
QByteArray PropertyName(int screen);

// The screen that shows a window with this frame: the first screen that
// holds its centre, otherwise the first that meets the frame; -1 for none.
// Screens are numbered in the application's order, which lists the primary
// screen first, as X11 numbers it 0.
int ScreenIndexForFrame(const QRect& frame, const QList<QRect>& screens);

// The profile bytes of screen n from the source in use.
QByteArray ProfileOfScreen(int screen);

// The source in use: the X11 root window's properties under the xcb
// platform, nothing elsewhere, unless a test installed another (not owned;
// nullptr restores the platform's).
Source& CurrentSource();
void InstallSourceForTesting(Source* source);

}  // namespace DisplayProfile
