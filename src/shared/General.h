#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The one place where the application talks to the user through standard
// dialogs (caution alerts, open and save dialogs) and asks the desktop for a
// few small things. Every dialog is modal: the call returns once it is closed.
// Files are passed as native paths; the empty text stands for "none".
namespace General {

// Caption of the Quit alert's only button (key "General.kQuit").
QString kQuit(const QString& lang = {});

// A caution alert with one "OK" button.
void ShowAlertOK(const QString& message, const QString& explanation,
                 QWidget* parent = nullptr);

// A caution alert with "OK" and the platform's Cancel button; true only when
// "OK" closed it.
bool ShowAlertYesNo(const QString& message, const QString& explanation,
                    QWidget* parent = nullptr);

// The fatal alert: one button captioned kQuit(). However it is closed, the
// application is to end with exit code 0. A running event loop is told to
// exit at once; before the loop runs, the request is only recorded, and the
// start-up sequence ends the process when it sees QuitRequested().
void ShowAlertQuit(const QString& message, const QString& explanation,
                   QWidget* parent = nullptr);

// True once a Quit alert was closed: the application is ending, and no
// further step should run.
bool QuitRequested();

// Test-only: forget an earlier Quit alert.
void ResetQuitRequestForTesting();

// Alert text when nothing on the desktop opened an address or a file: "No
// application could open “%1”." (key "General.No_application_could_open").
QString No_application_could_open(const QString& lang = {});

// The save dialog: answers the chosen path (a file that may not exist yet), or
// "" when the user cancelled. A non-empty extension filters on it and is added
// to a chosen name without an extension (DialogSeam::WithDefaultExtension); an
// empty one filters nothing. An empty folder, or one that does not exist,
// starts in LastDialogFolder().
QString ShowSavePanel(const QString& suggestedName, const QString& extension,
                      const QString& folder = {}, QWidget* parent = nullptr);

// The open dialog: answers the chosen existing file, or "" when cancelled;
// starts where ShowSavePanel does.
QString ShowOpenPanel(const QString& extension, const QString& folder = {},
                      QWidget* parent = nullptr);

// Tells the dialogs that a file chosen in one of them was read or written in
// full: its folder becomes where the next dialog without a folder of its own
// starts. A choice alone is not enough, since a failed write may have been
// aimed at a folder that cannot even be listed safely.
void NoteFileUsed(const QString& path);

// The folder an open or save dialog without a folder of its own starts in:
// the folder of the file last noted by NoteFileUsed() while it still exists,
// else the home folder. A folder of the kernel's pseudo-filesystems (/proc,
// /sys, /dev) is never remembered: the Qt dialog reads every file it lists,
// and some of theirs block for ever.
QString LastDialogFolder();

// Test-only: forget the folder last noted.
void ResetLastDialogFolderForTesting();

// Shows the file selected in the desktop's file manager. Does nothing for ""
// or a file that does not exist. When nothing could show it, an OK alert
// names what the desktop was last asked to open, the file's folder
// (No_application_could_open()); the desktop's opener answers
// only once it has ended, so that alert may come from the event loop after
// the call returned.
void ShowInFinder(const QString& path);

// Opens a web page in the desktop's browser. When nothing could open it, an
// OK alert names the address, from the event loop as for ShowInFinder().
void OpenWebPage(const QString& address);

// Brings the application's window to the front.
void BringFrontmostMe();

// The running system's version as one integer of two digits per part:
// major, minor, patch ("12" gives 120000, "10.15.7" gives 101507).
qint64 GetSystemVersionInt();

}  // namespace General
