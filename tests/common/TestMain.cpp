#include <gtest/gtest.h>

#include <QApplication>

#include "common/TestFolders.h"

// Every suite runs inside one QApplication (widgets need it) with the
// application's folders pointed at temporary ones.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                 ? QByteArray("offscreen")
                                 : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  TestFolders::InstallEnvironment();
  return RUN_ALL_TESTS();
}
