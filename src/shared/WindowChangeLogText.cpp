/*
 * Looks up the change-log window's title for lang, falling back to the English text.
 */
#include "shared/WindowChangeLogText.h"

#include "shared/Localization.h"

namespace WindowChangeLogText {

QString kChange_Log(const QString& lang) {
  return Localization::Lookup("WindowChangeLog.kChange_Log", "Change Log", lang);
}

}  // namespace WindowChangeLogText
