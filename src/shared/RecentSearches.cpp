#include "shared/RecentSearches.h"

#include <algorithm>

void RecentSearches::Add(const QString& text) {
  // Only blanks would show as an empty entry, and search for nothing.
  if (text.trimmed().isEmpty() || maximum_ <= 0) return;
  texts_.removeAll(text);
  texts_.prepend(text);
  while (texts_.size() > maximum_) texts_.removeLast();
}

void RecentSearches::SetMaximum(int maximum) {
  maximum_ = std::max(0, maximum);
  while (texts_.size() > maximum_) texts_.removeLast();
}
