#include "glyphdb/TableChanges.h"

#include <utility>

namespace TableChanges {

namespace {

std::function<void()>& Listener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void SetListener(std::function<void()> listener) { Listener() = std::move(listener); }

void Notify() {
  // A copy: the listener may replace itself while it runs.
  const std::function<void()> listener = Listener();
  if (listener) listener();
}

}  // namespace TableChanges
