#include <gtest/gtest.h>

#include <QWidget>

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

}  // namespace
