#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

#include "shared/PreferenceStore.h"

// The application's settings: module variables that live for the whole run,
// read from the preferences file once at start-up (Read) and written back once
// at quit (Save). Everything else reads and changes them directly.
namespace Preferences {

// left, top, width, height of a panel.
using PanelFrame = std::array<qint64, 4>;

inline qint64 pBaseWinWidth = 680;
inline qint64 pBaseWinHeight = 600;
inline bool pUseDarkMode = false;
inline QString pGlyphsVerInfo;
inline qint64 pListSize = 11;
inline PanelFrame pInfoPanelXYWH{0, 0, 0, 0};
inline bool pIsSkipAALT = false;
inline PanelFrame pListToolPanelXYWH{0, 0, 0, 0};
inline qint64 pListToolKind = 0;  // 0 CID, 1 code point, 2 character
inline bool pIsReflectAllVORG = false;
inline bool pIsShowAlwaysDevelop = false;

// The one store of the run; null until Initialize().
inline std::unique_ptr<PreferenceStore> Prefs;

// Makes a new store named appName the store of the run.
void Initialize(const QString& appName);

// The start-up read. With Option and Command held the user is offered a reset;
// when accepted the preferences file is deleted and removeDatabaseCopy runs
// (the caller passes the deletion of the glyph database's working copy, which
// this library cannot reach). Then the file is loaded, or the defaults taken
// when there is no usable file, and copied into the variables. A stored value
// of the wrong kind, an array not four long or a List Tool kind outside 0 to 2
// counts as absent and leaves its variable as it was. Show-Always is on after
// every start.
void Read(const std::function<void()>& removeDatabaseCopy);

// Puts the default of every key into the store and derives the panel frames
// from the main screen's available area. Writes nothing to disk.
void SetDefault();

// The frames SetDefault gives the panels on the main screen's available area
// now. A panel whose frame is still its default has never been closed on
// this screen, so it has no place of the user's yet.
PanelFrame DefaultInfoPanelFrame();
PanelFrame DefaultListToolPanelFrame();

// Writes the variables into the store and the store into its file. A file
// that cannot be written is not reported.
void Save();

// Test-only: every variable back to its initial value, and no store.
void ResetForTesting();

}  // namespace Preferences
