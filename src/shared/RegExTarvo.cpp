/*
 * Gives the lone-metacharacter alert through Localization::Lookup, passing its key, its English
 * text and lang.
 */
#include "shared/RegExTarvo.h"

#include "shared/Localization.h"

namespace RegExTarvo {

QString kAlert_Metacharacters(const QString& lang) {
  return Localization::Lookup("RegExTarvo.kAlert_Metacharacters",
                              "Metacharacters ^ $ \\b cannot be used alone.", lang);
}

}  // namespace RegExTarvo
