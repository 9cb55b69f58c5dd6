/*
 * Shared helpers for the fuzz targets: cutting one input into parts, reading bytes as UTF-16, and
 * process-wide setup. Setup and StartGuiApplication run their bodies once per process through
 * function-local statics, so a target can call them on every input at little cost. Setup installs
 * the SilentDialogs instance from Dialogs() into the dialog seam. That instance cancels every
 * dialog and counts each alert and message it is asked to show. TakeMessageCount reads that count
 * and resets it, so a target can tell whether the code it just ran reported anything.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "shared/AppPaths.h"
#include "shared/DialogSeam.h"

namespace Fuzz {
namespace {

class SilentDialogs final : public DialogSeam::Provider {
 public:
  bool ShowAlert(const DialogSeam::Alert&) override {
    ++shown;
    // Returning false is the declined answer, so code under test takes its cancel path instead of
    // waiting for a user.
    return false;
  }
  void ShowMessage(const QString&) override { ++shown; }
  QString ChooseSaveFile(const QString&, const QString&, const QString&,
                         QWidget*) override {
    return {};
  }
  QString ChooseOpenFile(const QString&, const QString&, QWidget*) override { return {}; }
  QString ChooseFolder(const QString&, const QString&, QWidget*) override { return {}; }

  int shown = 0;
};

SilentDialogs& Dialogs() {
  static SilentDialogs dialogs;
  return dialogs;
}

}  // namespace

QList<QByteArray> Parts(const uint8_t* data, size_t size, int count) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  QList<QByteArray> parts;
  qsizetype start = 0;
  // Stopping at count - 1 cut parts leaves the rest whole for the last part, so "a\x1eb\x1ec" with
  // count 2 gives "a" and "b\x1ec".
  while (parts.size() < count - 1) {
    const qsizetype at = input.indexOf(kSeparator, start);
    if (at < 0) break;
    parts.append(input.mid(start, at - start));
    start = at + 1;
  }
  parts.append(input.mid(start));
  while (parts.size() < count) parts.append(QByteArray());
  return parts;
}

QString Utf16(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size() / 2);
  // Each pair of bytes is one code unit, low byte first: 0x41 0x00 gives 'A'. The i + 1 < size
  // test drops an odd last byte.
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    text.append(QChar(char16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))));
  }
  return text;
}

QString Setup() {
  static const QString folder = [] {
    // Deleted by the operating system's temporary-file cleaning: a fuzzer
    // that is stopped by a signal runs no destructor.
    static QTemporaryDir scratch(QDir::tempPath() +
                                 QStringLiteral("/varentis-fuzz-XXXXXX"));
    DialogSeam::Install(&Dialogs());
    AppPaths::SetApplicationSupportFolderForTesting(scratch.filePath("support"));
    AppPaths::SetExecutableNameForTesting(QStringLiteral("varentis"));
    QDir().mkpath(scratch.filePath("support"));
    return scratch.path();
  }();
  return folder;
}

int TakeMessageCount() {
  const int shown = Dialogs().shown;
  Dialogs().shown = 0;
  return shown;
}

void StartGuiApplication() {
  // QGuiApplication keeps a reference to argc and the argv array, so both are static and outlive
  // the application object.
  static std::unique_ptr<QGuiApplication> app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "varentis-fuzz";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
  }();
}

}  // namespace Fuzz
