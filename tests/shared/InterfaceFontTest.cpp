#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include "platform/FontLookup.h"
#include "platform/InterfaceFont.h"

namespace {

// The child below runs in a process of its own, started by the test with this
// variable set: fontconfig reads its configuration once per process.
constexpr char kChild[] = "VARENTIS_INTERFACE_FONT_CHILD";

// The fontconfig configuration of a desktop whose first face for kanji
// outside a Japanese locale is a Chinese or generic one, as on many fresh
// machines: the system's fonts, with such faces preferred after the Latin one.
constexpr char kDesktopConfig[] = R"(<?xml version="1.0"?>
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias>
    <family>sans-serif</family>
    <prefer>
      <family>DejaVu Sans</family>
      <family>Droid Sans Fallback</family>
      <family>Noto Sans CJK SC</family>
    </prefer>
  </alias>
</fontconfig>
)";

// The faces that draw text in font, one per run of the laid-out line.
QStringList FacesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
  return faces;
}

// Kanji and kana of menus, labels and the fixed texts of alerts.
const char* const kTexts[] = {"編集",   "表示", "新規", "閉じる",
                              "未検索", "反映", "使用", "更新日"};

// True when every run of every text is drawn in face.
bool AllDrawnIn(const QFont& font, const QString& face) {
  for (const char* text : kTexts) {
    for (const QString& drawn : FacesDrawing(QString::fromUtf8(text), font)) {
      if (drawn != face) return false;
    }
  }
  return true;
}

TEST(InterfaceFontChild, KanjiAreDrawnInTheJapaneseFace) {
  if (qEnvironmentVariableIsEmpty(kChild)) {
    GTEST_SKIP() << "runs only inside InterfaceFontTest's font configuration";
  }
  const QString japanese = FontLookup::JapaneseSansFamily();
  if (japanese.isEmpty()) GTEST_SKIP() << "no sans-serif font covers Japanese";
  const QString latin =
      FacesDrawing(QStringLiteral("Edit"), QApplication::font()).value(0);
  if (AllDrawnIn(QApplication::font(), japanese)) {
    GTEST_SKIP() << "this machine's fonts draw kanji in the Japanese face anyway";
  }

  InterfaceFont::PutJapaneseBehind();
  QLabel label;
  QMenu menu;
  // A window that sets only a size of its own, as the document window does.
  QWidget window;
  QFont sized = window.font();
  sized.setPixelSize(13);
  window.setFont(sized);
  QLabel inWindow(&window);
  EXPECT_TRUE(AllDrawnIn(label.font(), japanese));
  EXPECT_TRUE(AllDrawnIn(menu.font(), japanese));
  EXPECT_TRUE(AllDrawnIn(inWindow.font(), japanese));
  // Latin text stays in the interface's own face.
  EXPECT_EQ(FacesDrawing(QStringLiteral("Edit"), label.font()), QStringList{latin});
}

// With the Japanese interface in a locale that is not Japanese (the tests run
// in the C locale), the kanji of a label are drawn in the Japanese face, as
// its kana are, and not in the fallback fontconfig picks for Han text.
TEST(InterfaceFontTest, KanjiAreDrawnInTheJapaneseFaceOutsideAJapaneseLocale) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile config(folder.filePath("fonts.conf"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(kDesktopConfig);
  config.close();

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("FONTCONFIG_FILE", config.fileName());
  environment.insert("LANG", "C.UTF-8");
  environment.insert("LANGUAGE", "ja");
  environment.remove("LC_ALL");
  environment.insert(kChild, "1");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=InterfaceFontChild.*")});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  if (output.contains(QStringLiteral("[  SKIPPED ]"))) {
    GTEST_SKIP() << output.toStdString();
  }
}

}  // namespace
