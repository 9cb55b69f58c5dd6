#pragma once

#include <QTextCursor>
#include <QWidget>

class QLineEdit;
class QTextDocument;
class QPlainTextEdit;
class QToolButton;

// Finding in a text: the next or previous occurrence of a text, ignoring
// letter case, wrapping around the ends of the document.
namespace TextFind {

enum class Direction { Incremental, Next, Previous };

// The match to select, searched from the current selection: an incremental
// search starts at the selection's start (so the match grows as the user
// types), Next after its end and Previous before its start. A null cursor
// when the text does not occur.
QTextCursor Find(const QTextDocument* document, const QTextCursor& selection,
                 const QString& text, Direction direction);

}  // namespace TextFind

// The find bar of a text area: a search line with previous and next buttons
// and a close button. Typing searches at once; Return finds the next match,
// Shift+Return the previous one, Escape closes the bar and gives the focus
// back to the text.
class TextFindBar : public QWidget {
  Q_OBJECT

 public:
  explicit TextFindBar(QPlainTextEdit* editor, QWidget* parent = nullptr);

  // Shows the bar and puts the focus into its search line.
  void Open();
  void Close();
  QString SearchText() const;
  void SetSearchText(const QString& text);
  // Selects the next or previous match; false when there is none.
  bool FindNext();
  bool FindPrevious();

 signals:
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Search(TextFind::Direction direction);

  QPlainTextEdit* editor_;
  QLineEdit* line_;
  QToolButton* previous_;
  QToolButton* next_;
  QToolButton* close_;
};
