/*
 * Checks the settings reset offered at start-up while Alt and Ctrl are held. Each test first
 * writes a preferences file with a list size of 16 and copies the glyph database template as a
 * working copy stamped with a known time. It then starts the application with chosen modifier keys
 * and alert answers. A confirmed reset must delete both, while a refused or unoffered one must
 * leave both as they were.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>

#include "AppTestEnvironment.h"

namespace {

// The recorded alert line joins the alert's kind, message and informative text with '|'.
const char* const kResetOffer =
    "YesNo|The default settings will be deleted. Do you want to run it?|"
    "The database file will also return to its initial state.";

// The reset offered at start-up with Alt and Ctrl held, against the real
// working copy of the glyph database.
class PreferencesResetTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ProvideResources({"tx", "spot"});
    ProvideResources(AllDatabases());
    ProvideFont(true);
    QFile prefs(SupportPath("varentis.pref"));
    ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
    prefs.write(R"({"ListSize": 16})");
    prefs.close();
    // A working copy of the user's, told apart from a fresh one by its time.
    ASSERT_TRUE(QFile::copy(Resource("AJ1.sqlite"), SupportPath("AJ1.sqlite")));
    QFile copy(SupportPath("AJ1.sqlite"));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // The copy carries kUsersCopyTime, so comparing modification times later tells whether
    // start-up replaced it.
    ASSERT_TRUE(copy.setFileTime(kUsersCopyTime, QFileDevice::FileModificationTime));
  }
  QDateTime WorkingCopyTime() const {
    return QFileInfo(SupportPath("AJ1.sqlite")).lastModified();
  }
  const QDateTime kUsersCopyTime = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
};

TEST_F(PreferencesResetTest, ConfirmedResetDeletesPreferencesAndWorkingCopy) {
  KeyboardState::SetForTesting(Qt::AltModifier | Qt::ControlModifier);
  dialogs_.alertAnswers = {true};
  ASSERT_TRUE(MakeApp().Start());
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{kResetOffer});
  EXPECT_FALSE(QFile::exists(SupportPath("varentis.pref")));
  // 11 is the list size once no preferences file exists, against the 16 the deleted file gave.
  EXPECT_EQ(Preferences::pListSize, 11);
  EXPECT_NE(WorkingCopyTime(), kUsersCopyTime) << "a fresh copy of the template";
  EXPECT_EQ(WorkingCopyTime(), QFileInfo(Resource("AJ1.sqlite")).lastModified());
}

TEST_F(PreferencesResetTest, CancelledOrUnofferedResetDeletesNothing) {
  for (const auto keys : {Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier),
                          Qt::KeyboardModifiers(Qt::AltModifier)}) {
    ResetModules();
    dialogs_.alerts.clear();
    KeyboardState::SetForTesting(keys);
    dialogs_.alertAnswers = {false};
    ASSERT_TRUE(MakeApp().Start());
    // Alt alone offers no reset and records no alert; with Ctrl held the offer is refused by the
    // false answer.
    EXPECT_EQ(dialogs_.alerts.size(), keys.testFlag(Qt::ControlModifier) ? 1 : 0);
    EXPECT_TRUE(QFile::exists(SupportPath("varentis.pref")));
    EXPECT_EQ(Preferences::pListSize, 16);
    EXPECT_EQ(WorkingCopyTime(), kUsersCopyTime);
    app_.reset();
  }
}

}  // namespace
