#include <gtest/gtest.h>

#include "app/App.h"
#include "common/TestFolders.h"
#include "shared/AppPaths.h"
#include "shared/Localization.h"

namespace {

// The alert of a start that cannot reach the running instance speaks the
// user's language, with its English wording as the default.
TEST(AlreadyRunningTextTest, EnglishAndJapanese) {
  const QString previous = AppPaths::ResourcesFolder();
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  Localization::SetUserLanguageForTesting(QStringLiteral("en"));
  EXPECT_EQ(App::kAlready_running(), QStringLiteral("Varentis is already running."));
  EXPECT_EQ(App::Use_its_window_or_quit_it_first(),
            QStringLiteral("Use its window, or quit it before starting Varentis again."));
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  EXPECT_EQ(App::kAlready_running(),
            QString::fromUtf8("Varentis はすでに起動しています。"));
  EXPECT_EQ(App::Use_its_window_or_quit_it_first(),
            QString::fromUtf8("起動中の Varentis のウインドウを使うか、"
                              "終了してから起動し直してください。"));
  Localization::SetUserLanguageForTesting(QStringLiteral("en"));
  AppPaths::SetResourcesFolderForTesting(previous);
}

}  // namespace
