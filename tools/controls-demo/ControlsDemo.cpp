// Shows the list box, the text area with its find bar, a search field, the
// settings button and the small check box side by side in a light and a dark
// window, sized as the document window and the panels use them.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include "shared/ControlSize.h"
#include "shared/ListBox.h"
#include "shared/SearchField.h"
#include "shared/SettingButton.h"
#include "shared/TextArea.h"
#include "shared/TextFindBar.h"
#include "shared/WindowEx.h"

namespace {

// Colours for the dark window. A palette set on a widget is inherited by its child widgets, so
// every control below draws with these roles.
QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
  p.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
  p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
  p.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
  p.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
  p.setColor(QPalette::ButtonText, QColor(0xE6, 0xE6, 0xE6));
  p.setColor(QPalette::Highlight, QColor(0x0A, 0x5F, 0xCC));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::PlaceholderText, QColor(0x8C, 0x8C, 0x8C));
  return p;
}

// Builds one unparented window holding the controls at fixed pixel positions. The caller owns the
// window and must show it; the children take window as their parent and are deleted with it.
QWidget* MakeWindow(const QString& title, bool dark) {
  auto* window = new QWidget;
  window->setWindowTitle(title);
  if (dark) window->setPalette(DarkPalette());

  auto* search = new SearchField(window);
  search->setGeometry(20, 20, 120, 24);
  search->setPlaceholderText("CID");
  search->setText("1125");
  auto* name = new SearchField(window);
  name->setGeometry(152, 20, 179, 24);
  name->setPlaceholderText("Name");

  auto* button = new SettingButton(window);
  button->move(350, 22);
  auto* check = new ControlSize::CheckBoxSmall("Reflect All VORG", window);
  check->move(380, 22);
  check->setChecked(true);

  auto* list = new ListBox(window);
  // Setting x to -1 puts the list's left edge one pixel outside the window.
  list->setGeometry(-1, 60, 682, 250);
  list->SetColumnCount(7);
  const QStringList headings{
      "CID", "Sap", "hW", "vH", "CMap - UniJIS2004", "Semantic Name", "Glyphs Name"};
  for (int c = 0; c < headings.size(); ++c) list->SetHeaderAt(c, headings.at(c));
  for (int c : {1, 2, 3}) list->SetColumnAlignment(c, Qt::AlignHCenter);
  // Seven entries for seven columns: pixel widths for the first five and * for the last two.
  list->SetColumnWidths("50,32,42,42,140,*,*");
  QList<QStringList> rows;
  // Forty rows: row i has CID 1125 + i and the code 4E00 + i in upper-case hex. Row 0 is 1125,
  // 4E00, Kanji.r0.c0, and row 3, the one selected below, has CID 1128.
  for (int i = 0; i < 40; ++i)
    rows << QStringList{QString::number(1125 + i),
                        "0",
                        "full",
                        "full",
                        QString::number(0x4E00 + i, 16).toUpper(),
                        QString("Kanji.r%1.c%2").arg(i).arg(i * 3),
                        ""};
  list->AddRows(rows);
  list->SetSelectedRowIndex(3);

  auto* text = new TextArea(window);
  text->setGeometry(20, 325, 300, 160);
  text->SetFixedPitchFont(11);
  text->SetLineWrap(false);
  text->setPlainText(
      "1125\n1126\n4E00\n"
      "a long line that does not wrap but scrolls sideways instead of breaking\n"
      "CID+1125 again");
  // The find bar searches for 1125, which occurs on the first line and the last.
  text->ShowFindBar();
  text->FindBar()->SetSearchText("1125");

  auto* wrapped = new TextArea(window);
  wrapped->setGeometry(340, 325, 320, 160);
  wrapped->SetFixedPitchFont(13);
  wrapped->SetLineWrap(true);
  wrapped->setPlainText(
      "CID+1125\nU+4E00 一\nEAW: W\na long line that wraps at the visible width of the "
      "text area");

  window->resize(680, 500);
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget* light = MakeWindow("Controls (light)", false);
  QWidget* dark = MakeWindow("Controls (dark)", true);
  light->show();
  dark->show();
  // The bounds are set after show(). The dark window starts 20 pixels to the right of the light
  // window's 680-pixel width.
  WindowEx::SetWindowBounds(light, 0, 0, 680, 500);
  WindowEx::SetWindowBounds(dark, 700, 0, 680, 500);
  // With a number of seconds as argument the demo ends by itself.
  if (argc > 1)
    QTimer::singleShot(QString(argv[1]).toInt() * 1000, &app, &QApplication::quit);
  // exec runs until quit. If the argument is not a number, toInt() gives 0 and the timer ends the
  // demo as soon as the event loop starts.
  return QApplication::exec();
}
