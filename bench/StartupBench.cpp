// Speed of the application's start-up on the reference font, printed as a
// ratio against a baseline measured in the same run:
//   startup  the Open event through the first document window shown (offscreen)
//   tools    the five runs of tx and spot alone on the same font
// The start-up finds a working copy already in place, as every start but the
// first does. Each time is the median of several runs.
// Usage: bench_startup [fontconfig file listing the reference font]

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "glyphdb/InfoDB.h"
#include "mainwindow/AFDKO.h"
#include "mainwindow/FontInfo.h"
#include "platform/FontLookup.h"
#include "platform/KeyboardState.h"
#include "shared/AppPaths.h"
#include "shared/DialogSeam.h"
#include "shared/General.h"
#include "shared/Preferences.h"

namespace {

constexpr int kRuns = 9;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const QString& why) {
  std::fprintf(stderr, "bench_startup: %s\n", qPrintable(why));
  std::exit(1);
}

// Any alert means the start-up did not run as measured.
class NoDialogs final : public DialogSeam::Provider {
 public:
  bool ShowAlert(const DialogSeam::Alert& alert) override {
    Fail("unexpected alert: " + alert.message + " " + alert.explanation);
  }
  void ShowMessage(const QString& text) override { Fail("unexpected message: " + text); }
  QString ChooseSaveFile(const QString&, const QString&, const QString&,
                         QWidget*) override {
    return {};
  }
  QString ChooseOpenFile(const QString&, const QString&, QWidget*) override { return {}; }
  QString ChooseFolder(const QString&, const QString&, QWidget*) override { return {}; }
};

double Milliseconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double MedianOf(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  if (argc > 1)
    FontLookup::UseConfigFileForTesting(
        QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
  QTemporaryDir support;
  AppPaths::SetApplicationSupportFolderForTesting(support.path());
  KeyboardState::SetForTesting(Qt::NoModifier);
  NoDialogs dialogs;
  DialogSeam::Install(&dialogs);

  const auto font = FontLookup::FindByPostScriptName(FontInfo::kPostScriptName);
  if (!font) Fail("the reference font is not installed (pass a fontconfig file)");
  AFDKO::Get();
  if (AFDKO::txBin().isEmpty()) Fail("tx and spot are missing from the resources");

  auto runTools = [&] {
    AFDKO::Get();
    if (std::holds_alternative<FontInfo::ToolFailure>(FontInfo::RunTools(font->path))) {
      Fail("a tool failed on " + font->path);
    }
  };

  std::unique_ptr<App> app;
  qsizetype glyphs = 0;
  auto start = [&] {
    app = std::make_unique<App>();
    if (!app->Start() || app->GetAllWindow1().isEmpty()) Fail("start-up ended early");
    QApplication::processEvents();  // the first window is shown and laid out
    glyphs = FontInfo::BaseFont() != nullptr ? FontInfo::BaseFont()->CID.size() : 0;
  };
  auto finish = [&] {
    app.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App::ResetModulesForTesting();
  };
  // The first start copies the template; the measured ones find the copy.
  App::ResetModulesForTesting();
  start();
  finish();
  // The two are measured in turns, so that a busy machine slows both alike.
  std::vector<double> toolTimes;
  std::vector<double> startupTimes;
  for (int i = 0; i < kRuns; ++i) {
    toolTimes.push_back(Milliseconds(runTools));
    App::ResetModulesForTesting();
    startupTimes.push_back(Milliseconds(start));
    finish();
  }
  const double tools = MedianOf(toolTimes);
  const double startup = MedianOf(startupTimes);

  std::printf("font     %s (%lld glyphs)\n", qPrintable(font->path),
              static_cast<long long>(glyphs));
  std::printf("tools    %.1f ms (five runs of tx and spot)\n", tools);
  std::printf("startup  %.1f ms (Open through the first window shown)\n", startup);
  std::printf("ratio    %.2f (target <= 1.30)\n", startup / tools);
  return 0;
}
