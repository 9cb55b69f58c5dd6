/*
 * Checks how FocusChainRouter answers and runs system actions for the focused widget, by that
 * widget's state. The built-in edit commands of a line edit and a text browser follow their text,
 * selection, undo history and read-only flag. Window commands follow the window reached from a
 * child, its flags and whether its size is fixed. A widget that is also an ActionResponder answers
 * before the built-in rules, and Find on a TextArea opens its find bar.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "app/StandardActions.h"
#include "platform/ActionRouter.h"
#include "shared/TextArea.h"
#include "shared/TextFindBar.h"

namespace {

using Router = FocusChainRouter;

TEST(ActionRouterTest, LineEditAnswersTheEditCommandsByItsState) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  edit->setText("CID+1234");
  // setText leaves nothing selected, so Copy has nothing to take.
  EXPECT_FALSE(Router::Validate(edit, SystemAction::Copy).value());
  EXPECT_TRUE(Router::Validate(edit, SystemAction::Paste).value());
  EXPECT_TRUE(Router::Validate(edit, SystemAction::SelectAll).value());
  EXPECT_FALSE(Router::Validate(edit, SystemAction::Redo).value());

  EXPECT_TRUE(Router::PerformFrom(edit, SystemAction::SelectAll));
  EXPECT_EQ(edit->selectedText(), "CID+1234");
  EXPECT_TRUE(Router::Validate(edit, SystemAction::Cut).value());
  // Delete removes the selection made by SelectAll, which empties the text and gives Undo a step.
  EXPECT_TRUE(Router::PerformFrom(edit, SystemAction::Delete));
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_TRUE(Router::Validate(edit, SystemAction::Undo).value());

  edit->setText("read only");
  edit->selectAll();
  edit->setReadOnly(true);
  // Read-only keeps Copy for the selection but refuses everything that would change the text.
  EXPECT_TRUE(Router::Validate(edit, SystemAction::Copy).value());
  EXPECT_FALSE(Router::Validate(edit, SystemAction::Cut).value());
  EXPECT_FALSE(Router::Validate(edit, SystemAction::Paste).value());
}

TEST(ActionRouterTest, ReadOnlyViewerCopiesAndSelectsButNeverPastes) {
  QWidget window;
  auto* viewer = new QTextBrowser(&window);
  viewer->setPlainText("change log");
  // A browser's new plain text starts with nothing selected.
  EXPECT_FALSE(Router::Validate(viewer, SystemAction::Copy).value());
  EXPECT_FALSE(Router::Validate(viewer, SystemAction::Paste).value());
  EXPECT_TRUE(Router::PerformFrom(viewer, SystemAction::SelectAll));
  EXPECT_TRUE(Router::Validate(viewer, SystemAction::Copy).value());
  // Nothing takes Find here: the walk ends at the window, which does not.
  EXPECT_FALSE(Router::Validate(viewer, SystemAction::Find).value_or(false));
}

TEST(ActionRouterTest, WindowsTakeTheWindowCommandsTheirTitleBarOffers) {
  QWidget document;
  auto* child = new QWidget(&document);
  document.show();
  // The child answers for its window: close, minimize and zoom are asked of the top-level widget
  // it belongs to.
  EXPECT_TRUE(Router::Validate(child, SystemAction::Close).value());
  EXPECT_TRUE(Router::Validate(child, SystemAction::Minimize).value());
  EXPECT_TRUE(Router::Validate(child, SystemAction::Zoom).value());
  EXPECT_TRUE(Router::PerformFrom(child, SystemAction::Close));
  EXPECT_FALSE(document.isVisible());

  QWidget panel(nullptr, Qt::Tool);
  // A tool window refuses minimize and zoom.
  EXPECT_FALSE(Router::Validate(&panel, SystemAction::Minimize).value());
  EXPECT_FALSE(Router::Validate(&panel, SystemAction::Zoom).value());
  QWidget fixed;
  fixed.setFixedSize(300, 200);
  // Zoom is refused when the minimum and maximum sizes are the same.
  EXPECT_FALSE(Router::Validate(&fixed, SystemAction::Zoom).value());
}

// A responder's own answer comes before the built-in ones.
class Responder final : public QLineEdit, public ActionResponder {
 public:
  std::optional<bool> ValidateAction(SystemAction action) override {
    // Returning nullopt for every other action hands it on to the built-in answers.
    if (action != SystemAction::SelectAll) return std::nullopt;
    return false;
  }
  bool PerformAction(SystemAction) override { return false; }
};

TEST(ActionRouterTest, OwnRespondersAreAskedFirst) {
  Responder edit;
  edit.setText("text");
  // The responder's false wins over the line edit's own true for SelectAll, while Paste still
  // comes from the built-in rules.
  EXPECT_FALSE(Router::Validate(&edit, SystemAction::SelectAll).value());
  EXPECT_FALSE(Router::PerformFrom(&edit, SystemAction::SelectAll));
  EXPECT_TRUE(Router::Validate(&edit, SystemAction::Paste).value());
}

TEST(ActionRouterTest, FindOpensTheFindBarOfATextArea) {
  StandardActions::Register();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* area = new TextArea(&window);
  layout->addWidget(area);
  // The window is shown so that the find bar can be visible at all; isVisible needs every ancestor
  // shown.
  window.show();
  EXPECT_TRUE(Router::Validate(area, SystemAction::Find).value());
  EXPECT_TRUE(Router::PerformFrom(area, SystemAction::Find));
  ASSERT_NE(area->FindBar(), nullptr);
  EXPECT_TRUE(area->FindBar()->isVisible());
}

}  // namespace
