/*
 * Reads a display's ICC profile bytes from a property on the X11 root window through xcb, behind a
 * Source that tests can replace. PlatformSource goes from the Qt application's X11 connection to
 * the root window of the connected screen, then to the property named by PropertyName, which it
 * reads in pieces. ScreenIndexForFrame picks the screen index that a window's frame belongs to.
 */
#include "platform/DisplayProfile.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace DisplayProfile {

namespace {

// Replies of xcb are malloc'ed and freed by the caller.
struct FreeReply {
  // Releases an xcb reply with free(), which matches how xcb allocates replies.
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The X11 connection of the application, or null on another platform.
xcb_connection_t* X11Connection() {
#if QT_CONFIG(xcb)
  // qGuiApp is null before the application exists, and the X11 interface is null under a non-xcb
  // platform; either case gives no connection.
  auto* x11 = qGuiApp != nullptr
                  ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                  : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
#else
  return nullptr;
#endif
}

// The root window of the X screen the application connected to (the screen
// number of the display name, normally 0).
xcb_window_t RootWindow(xcb_connection_t* connection) {
  char* host = nullptr;
  int display = 0;
  int screenNumber = 0;
  // With a null name, xcb_parse_display reads the DISPLAY environment variable. When it cannot be
  // parsed, screen 0 is used, and host is freed either way.
  if (xcb_parse_display(nullptr, &host, &display, &screenNumber) == 0) screenNumber = 0;
  std::free(host);
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // A screen number beyond the listed screens yields XCB_WINDOW_NONE.
  for (int i = 0; it.rem > 0; ++i, xcb_screen_next(&it)) {
    if (i == screenNumber) return it.data->root;
  }
  return XCB_WINDOW_NONE;
}

QByteArray ReadRootProperty(xcb_connection_t* connection, const QByteArray& name) {
  const xcb_window_t root = RootWindow(connection);
  if (root == XCB_WINDOW_NONE) return {};
  // only_if_exists keeps a missing name from creating an atom: the reply then holds XCB_ATOM_NONE.
  const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, /*only_if_exists=*/1,
                      static_cast<uint16_t>(name.size()), name.constData()),
      nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return {};

  // Read in pieces of 1 MiB (lengths are in 32-bit units) until nothing is left.
  constexpr uint32_t kPieceUnits = 256 * 1024;
  QByteArray bytes;
  // The offset counts 32-bit units. After a first full piece of 1048576 bytes it advances to
  // 262144, and reading continues until bytes_after is 0.
  for (uint32_t offset = 0;;) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, atom->atom, XCB_GET_PROPERTY_TYPE_ANY,
                         offset, kPieceUnits),
        nullptr));
    // A type of NONE means the property is absent; any format other than 8-bit is refused. A
    // failed piece discards everything read so far.
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8) return {};
    const int length = xcb_get_property_value_length(reply.get());
    bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    if (reply->bytes_after == 0) break;
    offset += static_cast<uint32_t>(length) / 4;
  }
  return bytes;
}

class PlatformSource final : public Source {
 public:
  QByteArray ProfileOfScreen(int screen) override {
    // A negative index, such as the -1 from ScreenIndexForFrame, has no profile.
    if (screen < 0) return {};
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return {};
    return ReadRootProperty(connection, PropertyName(screen));
  }
};

Source* installed = nullptr;

}  // namespace

QByteArray PropertyName(int screen) {
  QByteArray name("_ICC_PROFILE");
  // Screen 0 gives _ICC_PROFILE and screen 2 gives _ICC_PROFILE_2.
  if (screen > 0) name += '_' + QByteArray::number(screen);
  return name;
}

int ScreenIndexForFrame(const QRect& frame, const QList<QRect>& screens) {
  // Integer halving: a frame at (100, 50) sized 200×100 has its centre at (200, 100).
  const QPoint centre(frame.left() + frame.width() / 2, frame.top() + frame.height() / 2);
  for (qsizetype i = 0; i < screens.size(); ++i) {
    if (screens[i].contains(centre)) return static_cast<int>(i);
  }
  // Reached only when no screen holds the centre, for example when the centre falls in a gap
  // between screens.
  for (qsizetype i = 0; i < screens.size(); ++i) {
    if (screens[i].intersects(frame)) return static_cast<int>(i);
  }
  return -1;
}

QByteArray ProfileOfScreen(int screen) { return CurrentSource().ProfileOfScreen(screen); }

Source& CurrentSource() {
  // Built on first use and returned whenever no test source is installed.
  static PlatformSource platform;
  return installed != nullptr ? *installed : platform;
}

void InstallSourceForTesting(Source* source) { installed = source; }

}  // namespace DisplayProfile
