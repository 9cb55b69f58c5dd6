#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

// A private X server (Xvfb) with a window manager (openbox), and xdotool to
// drive what runs on it as a person would: keys, clicks and window titles.
class DesktopSession {
 public:
  DesktopSession() = default;
  ~DesktopSession();

  // Starts the server and the window manager; false, with why(), when the
  // server cannot start here.
  bool Start();
  const QString& why() const { return why_; }
  QString Display() const { return display_; }

  // The environment of a program shown on this server.
  QProcessEnvironment Environment() const;

  // Runs xdotool with args; its standard output, trimmed.
  QString Xdo(const QStringList& args, int timeoutMs = 10000) const;

  // The id of the first visible window whose title matches the regular
  // expression, waiting up to timeoutMs; empty when none came.
  QString WaitForWindow(const QString& titlePattern, int timeoutMs = 10000) const;
  // True once no visible window's title matches, waiting up to timeoutMs.
  bool WaitForNoWindow(const QString& titlePattern, int timeoutMs = 10000) const;
  QString WindowTitle(const QString& window) const;

  // Activates the window and waits until it has the focus.
  void Activate(const QString& window) const;
  // Clicks at a point of the window (its inner coordinates).
  void Click(const QString& window, int x, int y, int button = 1) const;
  void Type(const QString& text) const;
  // Key names as xdotool takes them ("Return", "ctrl+q").
  void Key(const QString& keys) const;

 private:
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> windowManager_;
  QString display_;
  QString why_;
};
