#pragma once

#include <QPlainTextEdit>

class TextFindBar;

// The multi-line text of the panels: plain text with fixed insets, a find bar
// of its own (Ctrl+F, incremental, next and previous), font and line-wrap
// settings, and replacements of the whole text or the selection that the
// user's Undo takes back like typing. Nothing in the text is ever corrected
// or substituted automatically, so lists and names stay exactly as typed.
// Lines are laid out as they come into view, so a list of a million lines
// shows at once.
class TextArea : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextArea(QWidget* parent = nullptr);

  void SolvedSelectAll();
  // The next typing starts an undo step of its own instead of joining the
  // typing before it.
  void BreakUndo();
  // Inset above and below the text, and left and right of it.
  void SetMargin(double vertical, double horizontal);
  // The desktop has no font panel: nothing to switch.
  void SetFontPanelMenu(bool use);
  void SetFontWithName(const QString& family, double size);
  void SetSystemFont(double size);
  void SetFixedPitchFont(double size);
  double GetFontSize() const;
  // False: lines do not wrap and a horizontal scroll bar appears for long
  // lines; true: lines wrap at the visible width.
  void SetLineWrap(bool wrap);
  bool LineWraps() const;

  // The whole text; assigning it replaces the text as one undoable step.
  QString SolvedText() const;
  void SetSolvedText(const QString& text);
  // The selected text; assigning it replaces the selection (or inserts at
  // the insertion point) as one undoable step.
  QString SolvedSelText() const;
  void SetSolvedSelText(const QString& text);

  // Vertical text layout has no counterpart here: always horizontal (0).
  int LayoutOrientation() const { return 0; }
  void SetLayoutOrientation(int) {}

  // The find bar, opened by Ctrl+F and by the Find menu item.
  void ShowFindBar();
  TextFindBar* FindBar() const { return findBar_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void UpdateMargins();
  void PlaceFindBar();

  TextFindBar* findBar_;
  int vertical_ = 0;
  int horizontal_ = 0;
};
