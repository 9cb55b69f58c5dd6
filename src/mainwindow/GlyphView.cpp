/*
 * Keeps the chosen glyph and draws it by handing a freshly built scene to GlyphViewPainter at
 * every paint; SetGlyph stores the glyph and schedules a repaint.
 */
#include "mainwindow/GlyphView.h"

#include <QPainter>

#include "mainwindow/FontInfo.h"
#include "shared/Preferences.h"

GlyphView::GlyphView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // The view never takes keyboard focus, so clicking it leaves focus where it was.
  setFocusPolicy(Qt::NoFocus);
}

void GlyphView::SetGlyph(qint64 gid, bool proportional) {
  gid_ = gid;
  proportional_ = proportional;
  update();
}

GlyphViewPainter::Scene GlyphView::CurrentScene() const {
  GlyphViewPainter::Scene scene;
  scene.font = FontInfo::BaseFont();
  scene.gid = gid_;
  scene.proportional = proportional_;
  scene.dark = Preferences::pUseDarkMode;
  scene.reflectAllVorg = Preferences::pIsReflectAllVORG;
  scene.hideVorgLabel = HideInfoVOR;
  return scene;
}

void GlyphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  GlyphViewPainter::Paint(painter, size(), CurrentScene());
}
