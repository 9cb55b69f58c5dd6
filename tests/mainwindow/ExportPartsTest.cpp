/*
 * Checks the pieces the exports are built from, below any window: the glyph list text forms, the
 * PNG keyword of a colour profile, profile round trips, PNG encoding under a display profile, the
 * choice of screen under a window, rendering at a device ratio, and the one-page test sheet. Each
 * test gives one piece fixed input and reads the result back through PngReadBack, lcms2 or
 * QPdfDocument. FakeDisplays replaces the desktop's profile source for the lifetime of one object.
 */
#include <gtest/gtest.h>
#include <lcms2.h>
#include <png.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include "common/PngReadBack.h"
#include "glyphdb/GlyphRow.h"
#include "mainwindow/BaseFontMetrics.h"
#include "mainwindow/GlyphListExport.h"
#include "mainwindow/GlyphPicture.h"
#include "mainwindow/PngFile.h"
#include "mainwindow/TestSheet.h"
#include "platform/ColourProfile.h"
#include "platform/DisplayProfile.h"

namespace {

GlyphRow Row(const QString& cid, const QString& name = "name",
             const QString& h = "full") {
  GlyphRow row;
  row.cid = cid;
  row.sup = "0";
  row.w = "full";
  row.h = h;
  row.cmap = "U+4E00";
  row.name = name;
  row.glyphs = "uni4E00";
  // These two fields are filled so the expected seven-column lines show that neither export writes
  // them.
  row.vrt2org = "ignored";
  row.gsub = "ignored";
  return row;
}

TEST(GlyphListExportTest, RowsJoinedByLineFeedWithoutHeadingOrLastLineEnd) {
  const GlyphRow withEmptyCell = Row("20", "", "prop");
  const GlyphRow japanese = Row("1125", QString::fromUtf8("\xE4\xB8\x80"));
  struct Case {
    QList<GlyphRow> rows;
    QByteArray all;
    QByteArray cids;
  } cases[] = {
      {{Row("7")}, "7\t0\tfull\tfull\tU+4E00\tname\tuni4E00", "7"},
      {{japanese, withEmptyCell, Row("3")},
       "1125\t0\tfull\tfull\tU+4E00\t\xE4\xB8\x80\tuni4E00\n"
       "20\t0\tfull\tprop\tU+4E00\t\tuni4E00\n"
       "3\t0\tfull\tfull\tU+4E00\tname\tuni4E00",
       "1125\n20\n3"},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    const GlyphListExport::RowRefs rows = GlyphListExport::Refs(c.rows);
    EXPECT_EQ(GlyphListExport::AllColumns(rows), c.all);
    EXPECT_EQ(GlyphListExport::CIDOnly(rows), c.cids);
  }
}

TEST(PngKeywordTest, MadeOfOneTo79PrintableLatin1CharactersWithSingleInnerBlanks) {
  const QString long100(100, QLatin1Char('a'));
  // Blanks are trimmed, runs of blanks, tabs and line breaks become one blank, and characters
  // outside Latin-1 are dropped. A no-break space beside a space collapses into one blank, and é
  // stays as the byte E9. A name with nothing left becomes "ICC profile". A cut at 79 may end on a
  // blank that is trimmed too: 78 b's, a blank and c cut to 78 b's and a blank, then to 78 b's.
  const struct {
    QString name;
    QByteArray keyword;
  } cases[] = {
      {"Display P3", "Display P3"},
      {"  Lead and trail  ", "Lead and trail"},
      {"Double  blank\tand\nline", "Double blank and line"},
      {QString::fromUtf8("Caf\xC3\xA9 \xC2\xA0nbsp"), "Caf\xE9 nbsp"},
      {QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC monitor \xE6\x97\xA5"), "monitor"},
      {QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), "ICC profile"},
      {"", "ICC profile"},
      {long100, QByteArray(79, 'a')},
      {QString(78, QLatin1Char('b')) + " c", QByteArray(78, 'b')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PngFile::Keyword(c.name), c.keyword) << c.name.toStdString();
  }
}

TEST(ColourProfileTest, OpensNamesAndSerialisesAProfile) {
  const ColourProfile made = ColourProfile::MakeRgb(1.8, "Test Monitor 1.8");
  ASSERT_TRUE(made.IsRgb());
  // Serialised bytes opened again keep the description and serialise to the same bytes.
  const QByteArray bytes = made.Serialise();
  ASSERT_FALSE(bytes.isEmpty());
  const ColourProfile opened = ColourProfile::FromBytes(bytes);
  ASSERT_TRUE(opened.IsValid());
  EXPECT_EQ(opened.Description(), "Test Monitor 1.8");
  EXPECT_EQ(opened.Serialise(), bytes);

  // Empty and non-profile bytes both open as invalid.
  for (const QByteArray& notAProfile : {QByteArray(), QByteArray("not a profile")}) {
    EXPECT_FALSE(ColourProfile::FromBytes(notAProfile).IsValid());
  }
}

QImage Flat(QRgb colour, QSize size = {4, 3}) {
  // A flat RGB32 picture, 4 by 3 by default.
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(GlyphPictureTest, PngIsPlainRgbAndCarriesAFittingProfileUnderItsName) {
  const ColourProfile display = ColourProfile::MakeRgb(1.0, "Linear Test Display");
  const QImage grey = Flat(qRgb(128, 128, 128));

  const GlyphPicture::Encoded with =
      GlyphPicture::EncodePng(grey, {"Linear Test Display", display});
  ASSERT_TRUE(with.ok()) << with.error.toStdString();
  EXPECT_TRUE(with.withProfile);
  const PngReadBack png = PngReadBack::FromBytes(with.bytes);
  ASSERT_TRUE(png.ok) << png.error.toStdString();
  EXPECT_EQ(png.width, 4);
  EXPECT_EQ(png.height, 3);
  EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE);
  EXPECT_FALSE(png.hasGama);
  EXPECT_TRUE(png.hasIccp);
  EXPECT_EQ(png.iccName, "Linear Test Display");
  EXPECT_EQ(png.iccBytes, display.Serialise());
  // sRGB's middle grey is darker in linear light: the pixels were converted.
  const QRgb pixel = png.pixels.pixel(0, 0);
  EXPECT_LT(qRed(pixel), 70);
  EXPECT_EQ(qRed(pixel), qGreen(pixel));

  // No profile, or one that does not describe RGB colours: sRGB, no iCCP.
  cmsHPROFILE grayHandle = nullptr;
  const ColourProfile gray = [&] {
    // A gamma 2.2 grey profile with a D50 white point, saved by asking for its size with a null
    // buffer, then writing into bytes of that size; the handle is closed once the bytes are taken.
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    grayHandle = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    QByteArray bytes;
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(grayHandle, nullptr, &size);
    bytes.resize(size);
    cmsSaveProfileToMem(grayHandle, bytes.data(), &size);
    cmsCloseProfile(grayHandle);
    return ColourProfile::FromBytes(bytes);
  }();
  ASSERT_TRUE(gray.IsValid());
  // An unopenable profile and a valid grey one both give sRGB output with no iCCP chunk and
  // unchanged pixels.
  const GlyphPicture::WindowProfile withoutProfile[] = {
      {GlyphPicture::kProfileCannotBeOpened, {}},
      {"Gray", gray},
  };
  const QImage coloured = Flat(qRgb(200, 100, 50));
  for (const auto& display : withoutProfile) {
    const GlyphPicture::Encoded plain = GlyphPicture::EncodePng(coloured, display);
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain.withProfile);
    const PngReadBack back = PngReadBack::FromBytes(plain.bytes);
    EXPECT_FALSE(back.hasIccp);
    EXPECT_FALSE(back.hasGama);
    EXPECT_EQ(back.pixels.pixel(0, 0), qRgb(200, 100, 50));
    EXPECT_EQ(coloured.pixel(0, 0), qRgb(200, 100, 50));  // the caller's picture is kept
  }
}

// A display-profile source that answers from a table, as a desktop would.
class FakeDisplays final : public DisplayProfile::Source {
 public:
  // Installed for the object's lifetime; the destructor removes it so later tests see no fake.
  FakeDisplays() { DisplayProfile::InstallSourceForTesting(this); }
  ~FakeDisplays() override { DisplayProfile::InstallSourceForTesting(nullptr); }
  QByteArray ProfileOfScreen(int screen) override {
    // Screens asked are recorded, so a test can check the source was or was not consulted.
    asked << screen;
    return profiles.value(screen);
  }
  QHash<int, QByteArray> profiles;
  QList<int> asked;
};

TEST(GlyphPictureTest, WindowProfileIsThatOfTheScreenUnderTheWindow) {
  FakeDisplays displays;
  const QRect onScreen(QGuiApplication::primaryScreen()->geometry().center(),
                       QSize(50, 50));
  const QRect nowhere(-100000, -100000, 10, 10);

  // The window on the primary screen's centre is looked up as screen 0; an empty answer cannot be
  // opened.
  auto profile = GlyphPicture::GetWindowProfile(onScreen);
  EXPECT_EQ(profile.name, GlyphPicture::kProfileCannotBeOpened);
  EXPECT_FALSE(profile.profile.IsValid());
  EXPECT_EQ(displays.asked, QList<int>{0});

  displays.profiles[0] = "garbage";
  EXPECT_EQ(GlyphPicture::GetWindowProfile(onScreen).name,
            GlyphPicture::kProfileCannotBeOpened);

  displays.profiles[0] = ColourProfile::MakeRgb(2.2, "Screen Zero").Serialise();
  profile = GlyphPicture::GetWindowProfile(onScreen);
  EXPECT_EQ(profile.name, "Screen Zero");
  EXPECT_TRUE(profile.profile.IsRgb());

  displays.asked.clear();
  // A frame off every screen gets its own name, and the source is never asked.
  profile = GlyphPicture::GetWindowProfile(nowhere);
  EXPECT_EQ(profile.name, GlyphPicture::kCannotIdentifyMonitor);
  EXPECT_FALSE(profile.profile.IsValid());
  EXPECT_TRUE(displays.asked.isEmpty());
}

TEST(DisplayProfileTest, ScreenOfAFrameAndItsPropertyName) {
  const QList<QRect> screens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 1000, 800)};
  const struct {
    QRect frame;
    int screen;
  } cases[] = {
      {QRect(100, 100, 200, 200), 0},  {QRect(1500, 100, 200, 200), 1},
      {QRect(900, 100, 400, 200), 1},   // centre on the right screen
      {QRect(700, 100, 400, 200), 0},   // centre on the left screen
      {QRect(1950, 750, 100, 100), 1},  // centre off every screen, corner on one
      {QRect(5000, 5000, 10, 10), -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayProfile::ScreenIndexForFrame(c.frame, screens), c.screen)
        << c.frame.x() << "," << c.frame.y();
  }
  // Screen 0's property has no suffix; others end in an underscore and the screen number.
  EXPECT_EQ(DisplayProfile::PropertyName(0), "_ICC_PROFILE");
  EXPECT_EQ(DisplayProfile::PropertyName(1), "_ICC_PROFILE_1");
  EXPECT_EQ(DisplayProfile::PropertyName(12), "_ICC_PROFILE_12");
}

BaseFontMetrics StandInMetrics() {
  BaseFontMetrics font;
  font.File = QStringLiteral(VARENTIS_TEST_FONT_DIR "/KozMinPr6N-Regular-Test.otf");
  // 2000 CIDs of width and height 1000 with a VORG of 880 for CID 1125, equal to the ascender.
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

TEST(GlyphPictureTest, RendersTheViewsDrawingAtTheRatio) {
  const BaseFontMetrics font = StandInMetrics();
  GlyphViewPainter::Scene scene;
  scene.font = &font;
  scene.gid = 1125;
  scene.proportional = true;

  GlyphViewPainter::Scene withoutLabel = scene;
  withoutLabel.hideVorgLabel = true;
  QImage expected(800, 800, QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    QPainter painter(&expected);
    GlyphViewPainter::Paint(painter, QSizeF(800, 800), withoutLabel);
  }

  const QImage once = GlyphPicture::Render(withoutLabel, QSizeF(800, 800), 1.0);
  EXPECT_EQ(once.size(), QSize(800, 800));
  // At ratio 1 Render gives the same pixels as painting the scene straight onto a white 800 by 800
  // image.
  EXPECT_EQ(once, expected);

  const QImage twice = GlyphPicture::Render(withoutLabel, QSizeF(800, 800), 2.0);
  // At ratio 2 the pixel size doubles and the picture records the ratio.
  EXPECT_EQ(twice.size(), QSize(1600, 1600));
  EXPECT_EQ(twice.devicePixelRatio(), 2.0);
}

TEST(TestSheetTest, OnePageA4OfUpToTwentyCells) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // 25 cells test the cut at kCells, 20 a full page, 3 a partial one.
  for (const int cells : {25, 20, 3}) {
    QList<TestSheet::Cell> list;
    for (int i = 0; i < cells; ++i) {
      list.append({Flat(qRgb(0, 0, 0), QSize(200, 200)), QString::number(100 + i),
                   QStringLiteral("U+4E%1").arg(i, 2, 10, QLatin1Char('0'))});
    }
    const QString path = folder.filePath(QStringLiteral("sheet%1.pdf").arg(cells));
    ASSERT_EQ(TestSheet::Write(path, list), QString());

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    const QSizeF page = pdf.pagePointSize(0);
    EXPECT_NEAR(page.width(), 595, 0.5);
    EXPECT_NEAR(page.height(), 842, 0.5);
    const QString text = pdf.getAllText(0).text().remove(QRegularExpression("\\s"));
    const int drawn = std::min(cells, TestSheet::kCells);
    EXPECT_EQ(text.count(QStringLiteral("CID+")), drawn) << text.toStdString();
    // The first drawn cells are the first of the list: the last drawn CID is present, the next
    // absent.
    EXPECT_TRUE(text.contains(QStringLiteral("CID+%1").arg(100 + drawn - 1)));
    EXPECT_FALSE(text.contains(QStringLiteral("CID+%1").arg(100 + drawn)));

    // Each drawn cell's square is black at its centre; the next is empty
    // (the page renders on a transparent ground).
    const QImage rendered = pdf.render(0, QSize(595, 842));
    // Drawn cells and the first undrawn one are checked; the bound at kCells stops a full sheet
    // from probing a cell beyond the page.
    for (int i = 0; i <= drawn && i < TestSheet::kCells; ++i) {
      const QPointF centre = TestSheet::CellOrigin(i) + QPointF(50, 50);
      const QRgb pixel = rendered.pixel(centre.toPoint());
      EXPECT_EQ(qAlpha(pixel) > 128 && qGray(pixel) < 64, i < drawn) << i;
    }
  }
}

}  // namespace
