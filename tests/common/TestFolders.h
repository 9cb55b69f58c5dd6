#pragma once

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Points the application's folders at temporary ones for the whole run and
// offers a fixture with a fresh application-support folder per test.
namespace TestFolders {

// Called once by the test main: a temporary resources folder (empty) and a
// temporary application-support folder, and English texts.
void InstallEnvironment();

// The resources folder the build produced (databases, translations, tools).
QString BuildResources();

}  // namespace TestFolders

// A test fixture whose application-support folder is new and empty.
class FreshSupportFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QString SupportPath(const QString& name) const;

  QTemporaryDir support_;
};
