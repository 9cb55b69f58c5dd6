#pragma once

#include <QFont>
#include <QLabel>
#include <QStringList>

// The semantic-name label of the document window. Its lines ("Semantic: "
// and the name, "(CID+…)") never wrap: a line wider than the label is shown
// in a smaller font, down to kMinimumPixelSize, so a long name stays whole
// and the vrt2 line stays above the list. A line still too wide at that size
// is elided in its middle, and the whole text becomes the tooltip; a copy
// of a selection that takes in the ellipsis gives the characters it hides.
// The label keeps its width, so the fit is made once per text.
class SemanticNameLabel final : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kMinimumPixelSize = 11;

  // What the label shows for some lines at some width.
  struct Fit {
    int pixelSize = 0;
    QStringList lines;  // elided where they had to be
    bool elided = false;
  };
  // The largest pixel size from the design font's down to the minimum at
  // which every line fits width; the minimum with elided lines otherwise.
  static Fit FitLines(const QStringList& lines, const QFont& design, int width);

  // The part of whole that the selection [start, start + length) of shown
  // stands for, shown being whole with parts of its lines elided.
  static QString WholeOfSelection(const QString& shown, const QString& whole, int start,
                                  int length);

  explicit SemanticNameLabel(QWidget* parent = nullptr);

  // The font a text that fits is shown in; the label starts in it.
  void SetDesignFont(const QFont& font);
  // The label's text, lines joined by line feeds; empty clears it.
  void ShowText(const QString& text);
  // The text as given, also when the label shows it elided.
  const QString& WholeText() const { return whole_; }
  // What a copy of the current selection gives.
  QString SelectedWholeText() const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Refit();

  QFont design_;
  QString whole_;
};
