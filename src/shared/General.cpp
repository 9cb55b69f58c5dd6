#include "shared/General.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include "platform/DesktopOpen.h"
#include "platform/FileReveal.h"
#include "platform/SystemVersion.h"
#include "platform/WindowActivation.h"
#include "shared/DialogSeam.h"
#include "shared/Localization.h"

namespace General {
namespace {

bool gQuitRequested = false;
QString gLastDialogFolder;

bool IsUnderPseudoFileSystem(const QString& folder) {
  for (const char* root : {"/proc", "/sys", "/dev"}) {
    const QLatin1String top(root);
    if (folder == top || folder.startsWith(top + QLatin1Char('/'))) return true;
  }
  return false;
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
  const QString chosen = DialogSeam::Current().ChooseSaveFile(
      suggestedName, extension, StartFolder(folder), parent);
  return DialogSeam::WithDefaultExtension(chosen, extension);
}

QString ShowOpenPanel(const QString& extension, const QString& folder, QWidget* parent) {
  BringFrontmostMe();
  return DialogSeam::Current().ChooseOpenFile(extension, StartFolder(folder), parent);
}

void NoteFileUsed(const QString& path) {
  if (path.isEmpty()) return;
  const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
  // Both spellings count: a link elsewhere may lead into /proc.
  const QString real = QFileInfo(folder).canonicalFilePath();
  if (real.isEmpty() || IsUnderPseudoFileSystem(folder) || IsUnderPseudoFileSystem(real))
    return;
  gLastDialogFolder = folder;
}

QString LastDialogFolder() {
  // The folder may have gone since (a removed drive, a deleted folder).
  if (gLastDialogFolder.isEmpty() || !QFileInfo(gLastDialogFolder).isDir())
    return QDir::homePath();
  return gLastDialogFolder;
}

void ResetLastDialogFolderForTesting() { gLastDialogFolder.clear(); }

void ShowInFinder(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  // The desktop was last asked to open the file's folder, not the file:
  // the alert names what it could not open.
  FileReveal::Reveal(path, [](const QString& tried) {
    ShowNothingCouldOpen(QDir::toNativeSeparators(tried));
  });
}

void OpenWebPage(const QString& address) {
  DesktopOpen::Open(QUrl(address), [address] { ShowNothingCouldOpen(address); });
}

void BringFrontmostMe() { WindowActivation::BringApplicationToFront(); }

qint64 GetSystemVersionInt() { return SystemVersion::Current(); }

}  // namespace General
