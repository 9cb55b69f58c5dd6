/*
 * Points the application's resources and support folders at temporary folders for the whole run.
 * The fixture then replaces the support folder with a new empty one for each test.
 */
#include "common/TestFolders.h"

#include <QDir>

#include "shared/AppPaths.h"
#include "shared/Localization.h"

namespace TestFolders {

void InstallEnvironment() {
  // Function-level statics keep both folders alive until the program exits, so the paths given to
  // AppPaths stay valid. A second call reuses the same folders.
  static QTemporaryDir resources;
  static QTemporaryDir support;
  AppPaths::SetResourcesFolderForTesting(resources.path());
  AppPaths::SetApplicationSupportFolderForTesting(support.path());
  AppPaths::SetExecutableNameForTesting(QStringLiteral("varentis"));
  Localization::SetUserLanguageForTesting(QStringLiteral("en"));
}

QString BuildResources() { return QStringLiteral(VARENTIS_BUILD_RESOURCES_DIR); }

}  // namespace TestFolders

void FreshSupportFolder::SetUp() {
  // If the temporary folder could not be created, the test stops here before any path is
  // redirected.
  ASSERT_TRUE(support_.isValid());
  AppPaths::SetApplicationSupportFolderForTesting(support_.path());
}

void FreshSupportFolder::TearDown() {}

QString FreshSupportFolder::SupportPath(const QString& name) const {
  return QDir(support_.path()).filePath(name);
}
