#pragma once

#include <QString>

class QWidget;

// Every alert and file dialog of the application passes through this seam.
// The application uses the Qt dialogs; tests install a scripted provider that
// records what was shown and answers what the test chose.
namespace DialogSeam {

enum class AlertKind { OK, YesNo, Quit };

struct Alert {
  AlertKind kind = AlertKind::OK;
  QString message;      // the main, emphasised text
  QString explanation;  // the smaller text under it; empty shows none
  QString actionCaption;
  QWidget* parent = nullptr;  // shown window-modal within it when set
};

class Provider {
 public:
  virtual ~Provider() = default;
  // Shows a caution alert; true when the action button closed it.
  virtual bool ShowAlert(const Alert& alert) = 0;
  // The platform's plain message box with one OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // Answers the chosen path, or an empty text when the user cancelled.
  virtual QString ChooseSaveFile(const QString& suggestedName, const QString& extension,
                                 const QString& folder, QWidget* parent) = 0;
  virtual QString ChooseOpenFile(const QString& extension, const QString& folder,
                                 QWidget* parent) = 0;
  // A folder dialog whose caption is the prompt.
  virtual QString ChooseFolder(const QString& prompt, const QString& folder,
                               QWidget* parent) = 0;
};

// The name of the file type an extension stands for, as the save and open
// dialogs' filter shows it: "PNG image" for "png" (key "DialogSeam.PNG_image");
// any other extension is named by itself in capitals.
QString FileTypeName(const QString& extension, const QString& lang = {});

// The dialogs' filter for an extension, "PNG image (*.png)"; "" (every file)
// for an empty extension.
QString FileFilter(const QString& extension, const QString& lang = {});

// A chosen save path with "." and the extension added when the file's name has
// no extension of its own, as Qt's default suffix does: "glyph" becomes
// "glyph.png", while "glyph.jpg" stays as the user typed it. An empty path
// (cancelled) or extension changes nothing.
QString WithDefaultExtension(const QString& path, const QString& extension);

// The window a dialog shown without a parent belongs to: the active window of
// the application, or else its frontmost visible window (the one last
// activated or brought to the front); null when none is visible. The Qt dialogs are
// centred over it and kept above it (a floating panel included), while staying modal for
// the whole application.
QWidget* DefaultParent();

// The provider in use: the Qt one unless a test installed another.
Provider& Current();

// Installs a provider (not owned); nullptr restores the Qt one.
void Install(Provider* provider);

}  // namespace DialogSeam
