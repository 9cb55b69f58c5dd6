/*
 * Starts a private X server that chooses its own display number, then waits until a client
 * connection succeeds and keeps it for writing properties on the root window of screen 0. Every
 * early return leaves a reason in failure_ and a null connection, so SetRootProperty then returns
 * false. The destructor closes the connection before ending the server.
 */
#include "common/XvfbDisplay.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>

XvfbDisplay::XvfbDisplay() {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (program.isEmpty()) {
    failure_ = QStringLiteral("Xvfb is not installed");
    return;
  }
  // The server picks a free display number itself and prints it once it
  // accepts connections.
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server_.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
  if (!server_.waitForStarted(5000)) {
    failure_ = QStringLiteral("Xvfb did not start: ") + server_.errorString();
    return;
  }
  // Waits until a whole line can be read, or until a 10 s wait brings no new data. The loop needs
  // no body because waitForReadyRead does the waiting.
  while (!server_.canReadLine() && server_.waitForReadyRead(10000)) {
  }
  bool isNumber = false;
  // The line is the display number, so "99" gives the name ":99". An empty line, as when the
  // server exited, fails toInt.
  const int number = QString::fromLatin1(server_.readLine()).trimmed().toInt(&isNumber);
  if (!isNumber) {
    failure_ = QStringLiteral("Xvfb named no display");
    return;
  }
  name_ = QStringLiteral(":%1").arg(number);
  QElapsedTimer clock;
  clock.start();
  const QByteArray display = name_.toLatin1();
  // Tries to connect every 50 ms for up to 10 s, and stops early once the server is no longer
  // running.
  while (clock.elapsed() < 10000) {
    connection_ = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection_) == 0) return;
    // xcb_connect returns a connection object even on failure, and it must be disconnected to free
    // it.
    xcb_disconnect(connection_);
    connection_ = nullptr;
    if (server_.state() != QProcess::Running) break;
    QThread::msleep(50);
  }
  failure_ = QStringLiteral("Xvfb %1 accepts no connection").arg(name_);
}

XvfbDisplay::~XvfbDisplay() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  // Asks the server to end first, and kills it only if it has not finished within 5 s.
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
  }
}

bool XvfbDisplay::SetRootProperty(const QByteArray& name, const QByteArray& bytes) {
  if (connection_ == nullptr) return false;
  const xcb_window_t root =
      xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  // With only_if_exists set to 0, the server creates the atom if the name is new.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()),
                      name.constData()),
      nullptr);
  if (atom == nullptr) return false;
  const xcb_atom_t property = atom->atom;
  std::free(atom);
  // Items are 8 bits wide, so the byte count equals the item count.
  const xcb_void_cookie_t cookie =
      bytes.isEmpty()
          ? xcb_delete_property_checked(connection_, root, property)
          : xcb_change_property_checked(
                connection_, XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_CARDINAL, 8,
                static_cast<uint32_t>(bytes.size()), bytes.constData());
  // Checked requests with xcb_request_check wait for the server's answer, so the result shows
  // whether the change was applied. After the free, the error pointer is only compared with null.
  xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
  std::free(error);
  return error == nullptr;
}
