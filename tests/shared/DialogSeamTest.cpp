#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/WindowStack.h"
#include "shared/DialogSeam.h"

namespace {

// A dialog without a parent of its own goes to the window in front: a panel
// when the user acted in the panel, else the document window.
TEST(DialogSeamTest, DefaultParentIsTheFrontmostVisibleWindow) {
  QWidget document;
  QWidget panel(nullptr, Qt::Tool);
  QWidget popup(nullptr, Qt::Popup);
  document.show();
  panel.show();
  WindowStack::Instance().ShowInFront(&document);
  EXPECT_EQ(DialogSeam::DefaultParent(), &document);

  WindowStack::Instance().ShowInFront(&panel);
  popup.show();  // a menu is never a dialog's owner
  EXPECT_EQ(DialogSeam::DefaultParent(), &panel);
  popup.hide();

  panel.hide();
  EXPECT_EQ(DialogSeam::DefaultParent(), &document);
  document.hide();
  EXPECT_EQ(DialogSeam::DefaultParent(), nullptr);
}

// Runs show, which opens a Qt message box, hands the box to inspect once it
// is on screen and then closes it.
void WhileShown(const std::function<void()>& show,
                const std::function<void(QMessageBox&)>& inspect) {
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      poll.stop();
      seen = true;
      inspect(*box);
      box->done(0);
      return;
    }
  });
  poll.start(10);
  show();
  EXPECT_TRUE(seen);
}

DialogSeam::Alert OKAlert(const QString& message, const QString& explanation) {
  DialogSeam::Alert alert;
  alert.message = message;
  alert.explanation = explanation;
  alert.actionCaption = QStringLiteral("OK");
  return alert;
}

// A file's name, a system's reason: the texts of alerts and message boxes
// are shown as typed, never read as markup.
TEST(DialogSeamTest, AlertsAndMessagesShowTheirTextsAsTyped) {
  const QString name = QStringLiteral("\u201C<b>x</b>.txt\u201D is not UTF-8 text.");
  const QString reason = QStringLiteral("<a href=\"https://example.org\">here</a>");
  const auto labels = [](QMessageBox& box) {
    QStringList formats;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;  // the icon
      formats << label->text() + '=' +
                     (label->textFormat() == Qt::PlainText ? "plain" : "markup");
    }
    formats.sort();
    return formats;
  };
  QStringList shown;
  WhileShown([&] { DialogSeam::Current().ShowAlert(OKAlert(name, reason)); },
             [&](QMessageBox& box) { shown = labels(box); });
  EXPECT_EQ(shown, QStringList({reason + "=plain", name + "=plain"}));
  WhileShown([&] { DialogSeam::Current().ShowMessage(QStringLiteral("<b>y</b>")); },
             [&](QMessageBox& box) { shown = labels(box); });
  EXPECT_EQ(shown, QStringList{"<b>y</b>=plain"});
}

// A short message over a longer explanation: the box is as wide as the
// explanation needs on one line, so that no line, Japanese included, breaks
// inside a word. A very long explanation still wraps, at a readable width.
TEST(DialogSeamTest, AnExplanationGetsTheWidthItNeeds) {
  // The label's height at its width against its height on one line.
  const auto wraps = [](const QLabel& label) {
    return label.heightForWidth(label.width()) > label.heightForWidth(10000);
  };
  const struct {
    const char* explanation;
    bool wraps;
  } cases[] = {
      {"The file is not UTF-8 text.", false},
      {"ファイルが UTF-8 のテキストでは"
       "ありません。",
       false},
      {"Not a file: /home/someone/lists", false},
      {"A reason of many words, far longer than any screen is wide. "
       "A reason of many words, far longer than any screen is wide.",
       true},
  };
  for (const auto& c : cases) {
    bool wrapped = false;
    int width = 0;
    WhileShown(
        [&] {
          DialogSeam::Current().ShowAlert(OKAlert(QStringLiteral("Error accessing file."),
                                                  QString::fromUtf8(c.explanation)));
        },
        [&](QMessageBox& box) {
          const auto* label =
              box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
          ASSERT_NE(label, nullptr);
          wrapped = wraps(*label);
          width = label->width();
        });
    EXPECT_EQ(wrapped, c.wraps) << c.explanation;
    EXPECT_LE(width, 500) << c.explanation;
  }
}

}  // namespace
