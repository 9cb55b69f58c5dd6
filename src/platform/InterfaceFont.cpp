#include "platform/InterfaceFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QList>
#include <utility>

#include "platform/FontLookup.h"

namespace InterfaceFont {
namespace {

// The classes a platform theme may give fonts of their own (QApplication
// keeps them apart from the application's font, and setting the application's
// font drops them).
constexpr const char* kThemedClasses[] = {"QMenu",
                                          "QMenuBar",
                                          "QMenuItem",
                                          "QMessageBox",
                                          "QLabel",
                                          "QTipLabel",
                                          "QStatusBar",
                                          "QMdiSubWindowTitleBar",
                                          "QDockWidgetTitle",
                                          "QPushButton",
                                          "QCheckBox",
                                          "QRadioButton",
                                          "QToolButton",
                                          "QAbstractItemView",
                                          "QListView",
                                          "QHeaderView",
                                          "QListBox",
                                          "QComboMenuItem",
                                          "QComboLineEdit",
                                          "QSmallFont",
                                          "QMiniFont"};

}  // namespace

QFont WithJapaneseBehind(QFont font, const QString& japanese) {
  if (japanese.isEmpty()) return font;
  QStringList families = font.families();
  if (families.isEmpty()) families.append(font.family());
  // The face that draws the font now comes first after its own names: a
  // theme's name that is only an alias ("Sans Serif") is no installed family,
  // and with another family behind it the Japanese face would draw Latin too.
  const QString drawn = QFontInfo(font).family();
  if (!families.contains(drawn)) families.append(drawn);
  if (!families.contains(japanese)) families.append(japanese);
  font.setFamilies(families);
  return font;
}

void PutJapaneseBehind() {
  const QString japanese = FontLookup::JapaneseSansFamily();
  if (japanese.isEmpty()) return;
  const QFont general = QApplication::font();
  QList<std::pair<const char*, QFont>> themed;
  for (const char* name : kThemedClasses) {
    const QFont own = QApplication::font(name);
    if (own != general) themed.append({name, own});
  }
  QApplication::setFont(WithJapaneseBehind(general, japanese));
  for (const auto& [name, font] : themed) {
    QApplication::setFont(WithJapaneseBehind(font, japanese), name);
  }
}

}  // namespace InterfaceFont
