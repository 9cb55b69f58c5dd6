#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

struct xcb_connection_t;

// A private X server (Xvfb) for one test, ended with it, and a connection of
// the test's own to set properties on its root window.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // "" when the server runs; otherwise why it could not start.
  const QString& Failure() const { return failure_; }
  // The display name, ":n".
  const QString& Name() const { return name_; }

  // Sets (or, for empty bytes, deletes) a property of 8-bit items on the root
  // window of screen 0, as a colour manager does.
  bool SetRootProperty(const QByteArray& name, const QByteArray& bytes);

 private:
  QProcess server_;
  xcb_connection_t* connection_ = nullptr;
  QString name_;
  QString failure_;
};
