#pragma once

#include <QStringList>

// The texts last searched in a search field, newest first, without repeats,
// at most a given number of them.
class RecentSearches {
 public:
  explicit RecentSearches(int maximum = 20) : maximum_(maximum) {}

  // An empty or blank text is not remembered; a repeated one moves to the
  // front.
  void Add(const QString& text);
  void Clear() { texts_.clear(); }
  const QStringList& Texts() const { return texts_; }
  int Maximum() const { return maximum_; }
  void SetMaximum(int maximum);

 private:
  QStringList texts_;
  int maximum_;
};
