#include "shared/General.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include "platform/FileReveal.h"
#include "platform/SystemVersion.h"
#include "platform/WindowActivation.h"
#include "shared/DialogSeam.h"
#include "shared/Localization.h"

namespace General {
namespace {

bool gQuitRequested = false;
QString gLastDialogFolder;

// A chosen file makes its folder the start of the next dialog.
QString Remembered(const QString& chosen) {
  if (!chosen.isEmpty()) gLastDialogFolder = QFileInfo(chosen).absolutePath();
  return chosen;
}

// A folder that does not exist (a desktop without a Desktop folder) is no
// start either.
QString StartFolder(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return LastDialogFolder();
  return folder;
}

void ShowNothingCouldOpen(const QString& what) {
  ShowAlertOK(No_application_could_open().arg(what), QString());
}

bool ShowCautionAlert(DialogSeam::AlertKind kind, const QString& caption,
                      const QString& message, const QString& explanation,
                      QWidget* parent) {
  DialogSeam::Alert alert;
  alert.kind = kind;
  alert.message = message;
  alert.explanation = explanation;
  alert.actionCaption = caption;
  alert.parent = parent;
  BringFrontmostMe();
  return DialogSeam::Current().ShowAlert(alert);
}

// QCoreApplication::exit() does nothing before the event loop runs, and once
// called with no loop running it would make the next loop return at once; so
// a running loop is told to exit and otherwise the request is only recorded.
void EndApplication() {
  gQuitRequested = true;
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(0);
  }
}

}  // namespace

QString kQuit(const QString& lang) {
  return Localization::Lookup("General.kQuit", "Quit", lang);
}

void ShowAlertOK(const QString& message, const QString& explanation, QWidget* parent) {
  ShowCautionAlert(DialogSeam::AlertKind::OK, QStringLiteral("OK"), message, explanation,
                   parent);
}

bool ShowAlertYesNo(const QString& message, const QString& explanation, QWidget* parent) {
  return ShowCautionAlert(DialogSeam::AlertKind::YesNo, QStringLiteral("OK"), message,
                          explanation, parent);
}

void ShowAlertQuit(const QString& message, const QString& explanation, QWidget* parent) {
  ShowCautionAlert(DialogSeam::AlertKind::Quit, kQuit(), message, explanation, parent);
  EndApplication();
}

bool QuitRequested() { return gQuitRequested; }

void ResetQuitRequestForTesting() { gQuitRequested = false; }

QString No_application_could_open(const QString& lang) {
  return Localization::Lookup("General.No_application_could_open",
                              "No application could open \u201C%1\u201D.", lang);
}

QString ShowSavePanel(const QString& suggestedName, const QString& extension,
                      const QString& folder, QWidget* parent) {
  BringFrontmostMe();
  return Remembered(DialogSeam::Current().ChooseSaveFile(suggestedName, extension,
                                                         StartFolder(folder), parent));
}

QString ShowOpenPanel(const QString& extension, const QString& folder, QWidget* parent) {
  BringFrontmostMe();
  return Remembered(
      DialogSeam::Current().ChooseOpenFile(extension, StartFolder(folder), parent));
}

QString LastDialogFolder() {
  return gLastDialogFolder.isEmpty() ? QDir::homePath() : gLastDialogFolder;
}

void ResetLastDialogFolderForTesting() { gLastDialogFolder.clear(); }

void ShowInFinder(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  if (!FileReveal::Reveal(path)) ShowNothingCouldOpen(QDir::toNativeSeparators(path));
}

void OpenWebPage(const QString& address) {
  if (!QDesktopServices::openUrl(QUrl(address))) ShowNothingCouldOpen(address);
}

void BringFrontmostMe() { WindowActivation::BringApplicationToFront(); }

qint64 GetSystemVersionInt() { return SystemVersion::Current(); }

}  // namespace General
