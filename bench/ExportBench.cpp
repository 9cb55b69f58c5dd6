// The exports against baselines measured in the same run:
//   ExportPng          the glyph picture at 800 x 800 points rendered, converted
//                      to a display profile and written with it, through a
//                      temporary file, / BaselineRenderAndEncodePng, the same
//                      picture rendered and encoded with libpng alone.
//                      Target: at most 2.
//   ExportAllColumns   the all-columns text of the 23,060 rows of the template
//                      composed and written / BaselineOneSaveFileWrite, the same
//                      bytes written with one QSaveFile write. Target: at most 1.5.
#include <benchmark/benchmark.h>
#include <png.h>

#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>

#include "glyphdb/GlyphRow.h"
#include "glyphdb/Sqlite.h"
#include "mainwindow/BaseFontMetrics.h"
#include "mainwindow/GlyphListExport.h"
#include "mainwindow/GlyphPicture.h"
#include "platform/ColourProfile.h"
#include "platform/DisplayProfile.h"
#include "shared/FileSave.h"

namespace {

const QString kTemplate = QStringLiteral(VARENTIS_RESOURCES_DIR "/AJ1.sqlite");
const QString kFont =
    QStringLiteral(VARENTIS_TEST_FONT_DIR "/KozMinPr6N-Regular-Test.otf");

QList<GlyphRow> ReadAllRows() {
  Sqlite::Connection db;
  if (!db.Open(kTemplate, Sqlite::OpenMode::ReadOnly)) return {};
  Sqlite::Statement rows(db, QStringLiteral("SELECT ") + GlyphRow::SelectList() +
                                 QStringLiteral(" FROM AJ1"));
  QList<GlyphRow> result;
  while (rows.Step() == Sqlite::StepResult::Row)
    result.append(GlyphRow::FromStatement(rows));
  return result;
}

BaseFontMetrics Metrics() {
  BaseFontMetrics font;
  font.File = kFont;
  font.UPM = 1000;
  font.Ascender = 880;
  font.Descender = -120;
  for (qint64 gid = 0; gid < 2000; ++gid) {
    font.CID << gid;
    font.Width << 1000;
    font.Height << 1000;
  }
  font.VORG.insert(1125, 880);
  return font;
}

GlyphViewPainter::Scene Scene(const BaseFontMetrics& font) {
  GlyphViewPainter::Scene scene;
  scene.font = &font;
  scene.gid = 1125;
  return scene;
}

// A display whose profile is a gamma-1.8 RGB profile.
class ProfiledDisplay final : public DisplayProfile::Source {
 public:
  ProfiledDisplay() : bytes_(ColourProfile::MakeRgb(1.8, "Bench Display").Serialise()) {
    DisplayProfile::InstallSourceForTesting(this);
  }
  ~ProfiledDisplay() override { DisplayProfile::InstallSourceForTesting(nullptr); }
  QByteArray ProfileOfScreen(int) override { return bytes_; }

 private:
  QByteArray bytes_;
};

void BaselineRenderAndEncodePng(benchmark::State& state) {
  const BaseFontMetrics font = Metrics();
  for (auto _ : state) {
    QImage image(800, 800, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      GlyphViewPainter::Paint(painter, QSizeF(800, 800), Scene(font));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 800;
    png.height = 800;
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(png, size, 0, image.constBits(),
                                    static_cast<png_int_32>(image.bytesPerLine()),
                                    nullptr);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.constBits(),
                                   static_cast<png_int_32>(image.bytesPerLine()),
                                   nullptr)) {
      state.SkipWithError("libpng failed");
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BaselineRenderAndEncodePng)->Unit(benchmark::kMillisecond);

void ExportPng(benchmark::State& state) {
  const BaseFontMetrics font = Metrics();
  const ProfiledDisplay display;
  QTemporaryDir folder;
  QWidget window;
  window.resize(800, 600);
  window.show();
  const QString path = folder.filePath("CID+1125.png");
  for (auto _ : state) {
    const QImage picture = GlyphPicture::Render(Scene(font), QSizeF(800, 800), 1.0);
    if (!GlyphPicture::SavePNG(path, picture, window).isEmpty()) {
      state.SkipWithError("not written");
    }
  }
}
BENCHMARK(ExportPng)->Unit(benchmark::kMillisecond);

void BaselineOneSaveFileWrite(benchmark::State& state) {
  const QByteArray bytes = GlyphListExport::AllColumns(ReadAllRows());
  QTemporaryDir folder;
  const QString path = folder.filePath("GlyphList-All.txt");
  for (auto _ : state) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
      state.SkipWithError("not written");
    }
  }
}
BENCHMARK(BaselineOneSaveFileWrite)->Unit(benchmark::kMillisecond);

void ExportAllColumns(benchmark::State& state) {
  const QList<GlyphRow> rows = ReadAllRows();
  if (rows.size() != 23060) state.SkipWithError("template not read");
  QTemporaryDir folder;
  const QString path = folder.filePath("GlyphList-All.txt");
  for (auto _ : state) {
    if (!FileSave::WriteAll(path, GlyphListExport::AllColumns(rows)).isEmpty()) {
      state.SkipWithError("not written");
    }
  }
}
BENCHMARK(ExportAllColumns)->Unit(benchmark::kMillisecond);

}  // namespace
