#include "shared/General.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include "platform/FileReveal.h"
#include "platform/SystemVersion.h"
#include "platform/WindowActivation.h"
#include "shared/DialogSeam.h"
#include "shared/Localization.h"

namespace General {
namespace {

bool gQuitRequested = false;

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

QString ShowSavePanel(const QString& suggestedName, const QString& extension,
                      const QString& folder, QWidget* parent) {
  BringFrontmostMe();
  return DialogSeam::Current().ChooseSaveFile(suggestedName, extension, folder, parent);
}

QString ShowOpenPanel(const QString& extension, const QString& folder, QWidget* parent) {
  BringFrontmostMe();
  return DialogSeam::Current().ChooseOpenFile(extension, folder, parent);
}

void ShowInFinder(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  FileReveal::Reveal(path);
}

void BringFrontmostMe() { WindowActivation::BringApplicationToFront(); }

qint64 GetSystemVersionInt() { return SystemVersion::Current(); }

}  // namespace General
