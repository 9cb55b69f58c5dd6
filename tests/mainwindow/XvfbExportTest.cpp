/*
 * Checks that a PNG exported under an X server carries the ICC profile set in the root window's
 * _ICC_PROFILE property, and no profile when that property is empty. The parent test starts the
 * test binary again, points it at the Xvfb display through DISPLAY and QT_QPA_PLATFORM, and
 * filters it to XvfbChild.ExportPng. The child renders and saves the picture. The parent then
 * reads the PNG back and checks its size, format and colour chunks.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include "mainwindow/GlyphPicture.h"
#include "mainwindow/PngReadBack.h"
#include "mainwindow/XvfbDisplay.h"
#include "platform/ColourProfile.h"

namespace {

// The part of the test that runs inside the X session: the test binary
// starts itself again with this environment variable naming the PNG to write.
constexpr char kChildOutput[] = "VARENTIS_XVFB_EXPORT_PNG";

TEST(XvfbChild, ExportPng) {
  const QString out = qEnvironmentVariable(kChildOutput);
  // In a normal run the variable is unset, so this test skips instead of failing.
  if (out.isEmpty()) GTEST_SKIP() << "runs only inside XvfbExportTest's X session";
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  QWidget window;
  window.resize(400, 300);
  // The window is shown and events are processed so that it is on the display before SavePNG
  // receives it.
  window.show();
  QCoreApplication::processEvents();
  const QImage picture = GlyphPicture::Render({}, QSizeF(800, 800), 1.0);
  ASSERT_EQ(GlyphPicture::SavePNG(out, picture, window), QString());
}

// Runs the child test on the display; answers its output when it failed.
QString RunChild(const XvfbDisplay& display, const QString& out) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display.Name());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert(kChildOutput, out);
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=XvfbChild.ExportPng")});
  // The child gets sixty seconds, and one that hangs counts as a failure.
  if (!child.waitForFinished(60000)) return QStringLiteral("the child did not finish");
  const QString output = QString::fromLocal8Bit(child.readAll());
  // A crash or a nonzero exit returns the merged output, so the caller's assertion prints it.
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return output;
  return {};
}

TEST(XvfbExportTest, PngCarriesTheProfileOfTheRootWindow) {
  const XvfbDisplay display;
  // Without a working Xvfb the test skips and reports the reason.
  if (!display.Failure().isEmpty()) GTEST_SKIP() << display.Failure().toStdString();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());

  const ColourProfile profile = ColourProfile::MakeRgb(1.8, "Varentis Xvfb Monitor");
  const QByteArray bytes = profile.Serialise();
  ASSERT_TRUE(const_cast<XvfbDisplay&>(display).SetRootProperty("_ICC_PROFILE", bytes));
  const QString withProfile = folder.filePath("with.png");
  ASSERT_EQ(RunChild(display, withProfile).toStdString(), "");
  PngReadBack png = PngReadBack::FromFile(withProfile);
  ASSERT_TRUE(png.ok) << png.error.toStdString();
  EXPECT_EQ(png.width, 800);
  EXPECT_EQ(png.height, 800);
  EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(png.bitDepth, 8);
  // The profile is embedded instead of a gamma chunk, and its name and bytes must match those set
  // on the root window exactly.
  EXPECT_FALSE(png.hasGama);
  EXPECT_TRUE(png.hasIccp);
  EXPECT_EQ(png.iccName, "Varentis Xvfb Monitor");
  EXPECT_EQ(png.iccBytes, bytes);

  // An empty property means no profile, so the second PNG must have no iCCP chunk.
  ASSERT_TRUE(const_cast<XvfbDisplay&>(display).SetRootProperty("_ICC_PROFILE", {}));
  const QString without = folder.filePath("without.png");
  ASSERT_EQ(RunChild(display, without).toStdString(), "");
  png = PngReadBack::FromFile(without);
  ASSERT_TRUE(png.ok) << png.error.toStdString();
  EXPECT_EQ(png.width, 800);
  EXPECT_FALSE(png.hasIccp);
}

}  // namespace
