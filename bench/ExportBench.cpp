// The exports against baselines measured in the same run:
//   ExportPng          the Export PNG command past its dialog: the glyph picture
//                      at 800 x 800 points rendered, the display's profile looked
//                      up, the pixels converted to it and written with it through
//                      a temporary file / BaselineRenderAndEncodePng, the same
//                      picture rendered and encoded with libpng alone.
//                      Target: at most 2.
//   ExportAllColumns   the Export All Columns command past its dialog on a glyph
//                      list of the 23,060 rows of the template: rows taken in list
//                      order, composed and written / BaselineOneSaveFileWrite, the
//                      same bytes written with one QSaveFile write. Target: at
//                      most 1.5.
#include <benchmark/benchmark.h>
#include <png.h>

#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>

#include "glyphdb/GlyphRow.h"
#include "glyphdb/Sqlite.h"
#include "mainwindow/BaseFontMetrics.h"
#include "mainwindow/ExportCommands.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphListExport.h"
#include "mainwindow/GlyphPicture.h"
#include "platform/ColourProfile.h"
#include "platform/DisplayProfile.h"
#include "shared/DialogSeam.h"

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

// The save dialog answers path at once; nothing else is asked.
class SaveTo final : public DialogSeam::Provider {
 public:
  explicit SaveTo(QString path) : path_(std::move(path)) { DialogSeam::Install(this); }
  ~SaveTo() override { DialogSeam::Install(nullptr); }
  bool ShowAlert(const DialogSeam::Alert&) override {
    alerted = true;
    return true;
  }
  void ShowMessage(const QString&) override {}
  QString ChooseSaveFile(const QString&, const QString&, const QString&,
                         QWidget*) override {
    return path_;
  }
  QString ChooseOpenFile(const QString&, const QString&, QWidget*) override { return {}; }
  QString ChooseFolder(const QString&, const QString&, QWidget*) override { return {}; }
  bool alerted = false;

 private:
  QString path_;
};

// libpng on its own: the rows of 32-bit pixels written as 8-bit RGB.
bool EncodeWithLibpng(const QImage& image, QByteArray* out) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const bool ok = [&] {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_write_fn(
        png, out,
        [](png_structp p, png_bytep data, size_t length) {
          static_cast<QByteArray*>(png_get_io_ptr(p))
              ->append(reinterpret_cast<const char*>(data), qsizetype(length));
        },
        nullptr);
    png_set_IHDR(png, info, 800, 800, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    return true;
  }();
  png_destroy_write_struct(&png, &info);
  return ok;
}

void BaselineRenderAndEncodePng(benchmark::State& state) {
  const BaseFontMetrics font = Metrics();
  for (auto _ : state) {
    QImage image(800, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      GlyphViewPainter::Paint(painter, QSizeF(800, 800), Scene(font));
    }
    QByteArray bytes;
    if (!EncodeWithLibpng(image, &bytes)) state.SkipWithError("libpng failed");
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BaselineRenderAndEncodePng)->Unit(benchmark::kMillisecond);

void ExportPng(benchmark::State& state) {
  const BaseFontMetrics font = Metrics();
  const ProfiledDisplay display;
  QTemporaryDir folder;
  SaveTo dialog(folder.filePath("CID+1125.png"));
  QWidget window;
  window.resize(800, 600);
  window.show();
  for (auto _ : state) {
    ExportCommands::ExportPng("CID+1125", Scene(font), 1.0, window);
    if (dialog.alerted) state.SkipWithError("not written");
  }
}
BENCHMARK(ExportPng)->Unit(benchmark::kMillisecond);

void BaselineOneSaveFileWrite(benchmark::State& state) {
  const QList<GlyphRow> rows = ReadAllRows();
  const QByteArray bytes = GlyphListExport::AllColumns(GlyphListExport::Refs(rows));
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
  GlyphList list;
  list.AddRowsWithDatabaseRows(rows);
  QTemporaryDir folder;
  SaveTo dialog(folder.filePath("GlyphList-All.txt"));
  for (auto _ : state) {
    QList<const GlyphRow*> inOrder;
    inOrder.reserve(list.RowCount());
    for (int row = 0; row < list.RowCount(); ++row) inOrder.append(&list.RowAt(row));
    ExportCommands::ExportGlyphList(ExportCommands::ListForm::AllColumns, inOrder);
    if (dialog.alerted) state.SkipWithError("not written");
  }
}
BENCHMARK(ExportAllColumns)->Unit(benchmark::kMillisecond);

}  // namespace
