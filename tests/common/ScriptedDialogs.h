#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "shared/DialogSeam.h"

// A dialog provider for tests: records every alert and dialog, and answers
// from queues the test filled (alerts answer true, file dialogs cancel, when
// their queue is empty). Installs itself while it lives.
class ScriptedDialogs final : public DialogSeam::Provider {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs() override;

  bool ShowAlert(const DialogSeam::Alert& alert) override;
  void ShowMessage(const QString& text) override;
  QString ChooseSaveFile(const QString& suggestedName, const QString& extension,
                         const QString& folder, QWidget* parent) override;
  QString ChooseOpenFile(const QString& extension, const QString& folder,
                         QWidget* parent) override;
  QString ChooseFolder(const QString& prompt, const QString& folder,
                       QWidget* parent) override;

  // Scripted answers, taken front first.
  QList<bool> alertAnswers;
  QStringList fileAnswers;    // save and open dialogs; "" means cancel
  QStringList folderAnswers;  // folder dialogs; "" means cancel

  // What was shown, in order.
  QList<DialogSeam::Alert> alerts;
  QStringList messages;
  struct FileRequest {
    QString kind;  // "save", "open" or "folder"
    QString suggestedName;
    QString extension;
    QString folder;
    QString prompt;  // folder dialogs only
  };
  QList<FileRequest> fileRequests;

  // "OK|message|explanation" lines of every alert, for compact assertions.
  QStringList AlertLines() const;

  // The AlertLines() line of an export that could not write path.
  static QString WriteFailureLine(const QString& path, const QString& reason);
};
