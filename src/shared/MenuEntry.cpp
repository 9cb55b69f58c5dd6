/*
 * Shortens user text for a menu action, sets a tooltip only when it is shortened, and doubles
 * ampersands only after that comparison.
 */
#include "shared/MenuEntry.h"

#include <QAction>

#include "shared/StringEx.h"

namespace MenuEntry {

void ShowUserText(QAction* action, const QString& text) {
  QString shown = StringEx::ElideMiddle(text, kMaxLength);
  action->setToolTip(shown == text ? QString() : StringEx::PlainToolTip(text));
  shown.replace(QLatin1Char('&'), QLatin1String("&&"));
  action->setText(shown);
}

}  // namespace MenuEntry
