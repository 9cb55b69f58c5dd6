/*
 * Checks QtTranslation::Install, which loads Qt's own translations for a language. Japanese must
 * install and be reported as the installed language, English must report false and clear it, and
 * an unknown language must report false with Qt's texts left in English.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "shared/QtTranslation.h"

namespace {

// Texts of Qt's own file dialog and message-box buttons.
QString LookIn() { return QCoreApplication::translate("QFileDialog", "Look in:"); }
QString Cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(QtTranslationTest, JapaneseTranslatesQtsOwnTextsAndEnglishRemovesIt) {
  ASSERT_TRUE(QtTranslation::Install("ja"))
      << "Qt's Japanese translation (Debian's qt6-translations-l10n) is missing";
  EXPECT_EQ(QtTranslation::InstalledLanguage(), "ja");
  EXPECT_NE(LookIn(), "Look in:");
  EXPECT_NE(Cancel(), "Cancel");
  EXPECT_TRUE(Cancel().contains(QChar(0x30AD)))  // キャンセル
      << Cancel().toStdString();

  // English installs nothing and removes the Japanese translation, so Qt's texts go back to
  // English.
  EXPECT_FALSE(QtTranslation::Install("en"));
  EXPECT_EQ(QtTranslation::InstalledLanguage(), "");
  EXPECT_EQ(LookIn(), "Look in:");

  EXPECT_FALSE(QtTranslation::Install("xx"));  // no such translation: English stays
  EXPECT_EQ(Cancel(), "Cancel");
}

}  // namespace
