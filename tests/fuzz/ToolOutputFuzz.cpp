// The outputs of tx and spot for the reference font, read into its record,
// and the glyph view painted with that record. The parts are, in order, the
// outputs of tx -4, spot -t hmtx, spot -t vmtx, spot -t head and spot -t VORG;
// part 6 holds the glyph to draw and the switches.
#include <QImage>
#include <QPainter>

#include "FuzzSupport.h"
#include "mainwindow/AFDKOOutput.h"
#include "mainwindow/FontInfo.h"
#include "mainwindow/GlyphViewLayout.h"
#include "mainwindow/GlyphViewPainter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::StartGuiApplication();
  Fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = Fuzz::Parts(data, size, 6);
  const FontInfo::ToolOutputs outputs{parts[0], parts[1], parts[2], parts[3], parts[4]};

  // The readers on their own never fail.
  (void)AFDKOOutput::ParseCIDList(outputs.cids);
  (void)AFDKOOutput::ParseAdvances(outputs.hmtx, AFDKOOutput::Direction::Horizontal);
  (void)AFDKOOutput::ParseAdvances(outputs.vmtx, AFDKOOutput::Direction::Vertical);
  (void)AFDKOOutput::ParseUnitsPerEm(outputs.head);
  (void)AFDKOOutput::ParseVerticalOrigins(outputs.vorg);

  const auto made =
      FontInfo::MakeRecord({QStringLiteral("/no/such/font.otf"), 0}, outputs);
  const auto* font = std::get_if<BaseFontMetrics>(&made);
  if (!font) return 0;
  FUZZ_CHECK(!font->CID.isEmpty());
  FUZZ_CHECK(font->Width.size() >= font->CID.size());
  FUZZ_CHECK(font->Height.size() >= font->CID.size());
  FUZZ_CHECK(font->UPM > 0);

  const QByteArray& choice = parts[5];
  const qint64 pick = choice.isEmpty() ? 0 : uint8_t(choice[0]);
  const quint8 switches = choice.size() > 1 ? uint8_t(choice[1]) : 0;
  const int side = choice.size() > 2 ? 1 + uint8_t(choice[2]) * 4 : 200;
  GlyphViewPainter::Scene scene;
  scene.font = font;
  scene.proportional = switches & 1;
  scene.dark = switches & 2;
  scene.reflectAllVorg = switches & 4;
  scene.hideVorgLabel = switches & 8;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  for (const qint64 gid : {qint64(0), pick % font->CID.size(), font->CID.size() - 1}) {
    scene.gid = gid;
    FUZZ_CHECK(GlyphViewPainter::HasGlyph(*font, gid));
    QPainter painter(&image);
    GlyphViewPainter::Paint(painter, QSizeF(side, side), scene);
  }
  return 0;
}
