#include <gtest/gtest.h>
#include <png.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "app/AppTestEnvironment.h"
#include "common/PngReadBack.h"
#include "common/XvfbDisplay.h"
#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/IVS.h"
#include "glyphdb/UnicodeName.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphPicture.h"
#include "mainwindow/GlyphView.h"
#include "platform/ColourProfile.h"

namespace {

// The part of the test that runs inside the X session: the test binary
// starts itself again with this environment variable naming the PNG to write.
constexpr char kChildOutput[] = "VARENTIS_XVFB_EXPORT_PNG";

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

void RunEventsFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

// A document window on the X display, with the shipped databases and the
// stand-in reference font, exporting the picture of CID 1125.
class XvfbChild : public AppTest {
 protected:
  void SetUp() override {
    out_ = qEnvironmentVariable(kChildOutput);
    if (out_.isEmpty()) GTEST_SKIP() << "runs only inside XvfbExportTest's X session";
    AppTest::SetUp();
    ProvideResources(AllDatabases() + QStringList{"tx", "spot"});
    StartOnShippedData();
    if (HasFatalFailure()) return;
    window_ = app_->createNewWindow();
  }
  void TearDown() override {
    if (out_.isEmpty()) return;
    for (DocumentWindow* w : app_->GetAllWindow1()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppTest::TearDown();
  }

  QString out_;
  DocumentWindow* window_ = nullptr;
};

TEST_F(XvfbChild, ExportPng) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  window_->show();
  RunEventsFor(300);
  window_->PressedSearchFieldCID(QStringLiteral("1125"));
  GlyphList* list = window_->glyphList();
  ASSERT_GE(list->SelectedRowIndex(), 0);
  ASSERT_EQ(list->RowAt(list->SelectedRowIndex()).cid, "1125");
  GlyphView* view = window_->glyphView();
  RunEventsFor(100);

  PaintCounter counter;
  view->installEventFilter(&counter);
  dialogs_.fileAnswers = {out_};
  EXPECT_EQ(window_->MenuHandlerTable().Invoke("FileExportPNG", 0), std::optional(true));
  RunEventsFor(100);
  view->removeEventFilter(&counter);

  EXPECT_TRUE(dialogs_.alerts.isEmpty())
      << dialogs_.AlertLines().join("\n").toStdString();
  ASSERT_FALSE(dialogs_.fileRequests.isEmpty());
  EXPECT_EQ(dialogs_.fileRequests.last().suggestedName, "CID+1125.png");
  EXPECT_EQ(dialogs_.fileRequests.last().extension, "png");
  // The live view was neither resized nor drawn again, and keeps its label.
  EXPECT_EQ(counter.paints, 0);
  EXPECT_EQ(view->size(), QSize(200, 200));
  EXPECT_FALSE(view->HideInfoVOR);

  // The view's drawing at the picture's size, without and with the label,
  // for the parent to compare with.
  GlyphViewPainter::Scene scene = view->CurrentScene();
  scene.hideVorgLabel = true;
  const QSizeF side(GlyphPicture::kSide, GlyphPicture::kSide);
  GlyphPicture::Render(scene, side, 1.0).save(out_ + ".view.png");
  scene.hideVorgLabel = false;
  GlyphPicture::Render(scene, side, 1.0).save(out_ + ".label.png");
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
  if (!child.waitForFinished(120000)) return QStringLiteral("the child did not finish");
  const QString output = QString::fromLocal8Bit(child.readAll());
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return output;
  return {};
}

TEST(XvfbExportTest, PngCarriesTheProfileOfTheRootWindow) {
  XvfbDisplay display;
  if (!display.Failure().isEmpty()) GTEST_SKIP() << display.Failure().toStdString();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());

  const ColourProfile profile = ColourProfile::MakeRgb(1.8, "Varentis Xvfb Monitor");
  const QByteArray bytes = profile.Serialise();
  ASSERT_TRUE(display.SetRootProperty("_ICC_PROFILE", bytes));
  const QString withProfile = folder.filePath("with.png");
  ASSERT_EQ(RunChild(display, withProfile).toStdString(), "");
  PngReadBack png = PngReadBack::FromFile(withProfile);
  ASSERT_TRUE(png.ok) << png.error.toStdString();
  EXPECT_EQ(png.width, 800);
  EXPECT_EQ(png.height, 800);
  EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE);
  EXPECT_FALSE(png.hasGama);
  EXPECT_TRUE(png.hasIccp);
  EXPECT_EQ(png.iccName, "Varentis Xvfb Monitor");
  EXPECT_EQ(png.iccBytes, bytes);

  ASSERT_TRUE(display.SetRootProperty("_ICC_PROFILE", {}));
  const QString without = folder.filePath("without.png");
  ASSERT_EQ(RunChild(display, without).toStdString(), "");
  png = PngReadBack::FromFile(without);
  ASSERT_TRUE(png.ok) << png.error.toStdString();
  EXPECT_EQ(png.width, 800);
  EXPECT_EQ(png.height, 800);
  EXPECT_FALSE(png.hasGama);
  EXPECT_FALSE(png.hasIccp);
  // In sRGB the picture is the view's drawing without its label, pixel for
  // pixel; with the label it would differ.
  const QImage view =
      QImage(without + ".view.png").convertToFormat(QImage::Format_RGB888);
  const QImage label =
      QImage(without + ".label.png").convertToFormat(QImage::Format_RGB888);
  EXPECT_EQ(png.pixels, view);
  EXPECT_NE(png.pixels, label);
}

}  // namespace
