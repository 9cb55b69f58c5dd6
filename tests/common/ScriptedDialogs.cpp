/*
 * Records every alert, message and file or folder request a test causes, in the order they happen,
 * and answers each from the front of its own queue. The constructor installs the object as the
 * dialog provider, and the destructor installs null. AlertLines turns the recorded alerts into
 * flat strings, and WriteFailureLine builds the string a failed write is expected to produce.
 */
#include "common/ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs() { DialogSeam::Install(this); }

ScriptedDialogs::~ScriptedDialogs() { DialogSeam::Install(nullptr); }

bool ScriptedDialogs::ShowAlert(const DialogSeam::Alert& alert) {
  alerts.append(alert);
  // An empty queue answers true, so an unscripted alert counts as accepted. With alertAnswers
  // {false}, the first alert gets false and the second gets true.
  return alertAnswers.isEmpty() ? true : alertAnswers.takeFirst();
}

void ScriptedDialogs::ShowMessage(const QString& text) { messages.append(text); }

QString ScriptedDialogs::ChooseSaveFile(const QString& suggestedName,
                                        const QString& extension, const QString& folder,
                                        QWidget*) {
  // The request is recorded before answering, so a test can check what was asked even when the
  // dialog cancels. Save and open dialogs take from the same queue in call order.
  fileRequests.append({QStringLiteral("save"), suggestedName, extension, folder});
  return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedDialogs::ChooseOpenFile(const QString& extension, const QString& folder,
                                        QWidget*) {
  fileRequests.append({QStringLiteral("open"), QString(), extension, folder});
  return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedDialogs::ChooseFolder(const QString& prompt, const QString& folder,
                                      QWidget*) {
  // Folder dialogs use a separate queue, so a scripted folder answer is never used up by a file
  // dialog.
  fileRequests.append({QStringLiteral("folder"), QString(), QString(), folder, prompt});
  return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

QStringList ScriptedDialogs::AlertLines() const {
  QStringList lines;
  for (const auto& alert : alerts) {
    // Any kind other than YesNo and Quit is written as OK.
    QString kind = QStringLiteral("OK");
    if (alert.kind == DialogSeam::AlertKind::YesNo) kind = QStringLiteral("YesNo");
    if (alert.kind == DialogSeam::AlertKind::Quit) kind = QStringLiteral("Quit");
    // A YesNo alert with message "Quit?" and an empty explanation gives "YesNo|Quit?|".
    lines << kind + QLatin1Char('|') + alert.message + QLatin1Char('|') +
                 alert.explanation;
  }
  return lines;
}

QString ScriptedDialogs::WriteFailureLine(const QString& path, const QString& reason) {
  // Gives the same text as AlertLines for an OK alert, so a test can compare it with one of that
  // method's lines.
  return QStringLiteral("OK|Error accessing file.|\u201C") + path +
         QStringLiteral("\u201D could not be written: ") + reason;
}
