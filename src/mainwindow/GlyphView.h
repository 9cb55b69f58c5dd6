#pragma once

#include <QWidget>

#include "mainwindow/GlyphViewPainter.h"

// The document window's glyph view: draws the selected glyph from the
// reference font with the base-font metrics. Thin: the drawing is
// GlyphViewPainter's.
class GlyphView : public QWidget {
  Q_OBJECT

 public:
  explicit GlyphView(QWidget* parent = nullptr);

  // The glyph to draw, a glyph index of the reference font (the CID); -1 for
  // none. proportional is the glyph's vertical width class being "prop",
  // read once when the glyph is chosen: painting never queries a database, so
  // a failing query cannot raise an alert from inside a paint event.
  void SetGlyph(qint64 gid, bool proportional);
  qint64 GID() const { return gid_; }
  bool IsProportional() const { return proportional_; }

  // True only while the picture export renders the view: the VORG label is
  // left out.
  bool HideInfoVOR = false;

  // What a drawing of this view shows now: the metrics of the run and the
  // two preference variables, read afresh at every drawing.
  GlyphViewPainter::Scene CurrentScene() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 gid_ = -1;
  bool proportional_ = false;
};
