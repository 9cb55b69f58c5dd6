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
// "" when the user cancelled. An empty extension filters nothing. An empty
// folder, or one that does not exist, starts in the folder of the file last
// chosen in a save or open dialog, or in the home folder before the first
// choice.
QString ShowSavePanel(const QString& suggestedName, const QString& extension,
                      const QString& folder = {}, QWidget* parent = nullptr);

// The open dialog: answers the chosen existing file, or "" when cancelled;
// starts where ShowSavePanel does.
QString ShowOpenPanel(const QString& extension, const QString& folder = {},
                      QWidget* parent = nullptr);

// The folder an open or save dialog without a folder of its own starts in.
QString LastDialogFolder();

// Test-only: forget the folder of the last choice.
void ResetLastDialogFolderForTesting();

// Shows the file selected in the desktop's file manager. Does nothing for ""
// or a file that does not exist. When nothing answers, an OK alert names the
// file (No_application_could_open()).
void ShowInFinder(const QString& path);

// Opens a web page in the desktop's browser. When nothing answers, an OK
// alert names the address.
void OpenWebPage(const QString& address);

// Brings the application's window to the front.
void BringFrontmostMe();

// The running system's version as one integer of two digits per part:
// major, minor, patch ("12" gives 120000, "10.15.7" gives 101507).
qint64 GetSystemVersionInt();

}  // namespace General
