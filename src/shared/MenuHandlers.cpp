/*
 * Keeps plain and indexed handlers in two hash tables plus a list recording each name's first
 * binding. Rebinding a name replaces its handler in place without moving it in that list.
 */
#include "shared/MenuHandlers.h"

void MenuHandlers::Bind(const QString& name, Handler handler) {
  if (!Has(name)) order_.append(name);
  plain_.insert(name, std::move(handler));
}

void MenuHandlers::BindIndexed(const QString& name, IndexedHandler handler) {
  if (!Has(name)) order_.append(name);
  indexed_.insert(name, std::move(handler));
}

bool MenuHandlers::Has(const QString& name) const {
  return plain_.contains(name) || indexed_.contains(name);
}

std::optional<bool> MenuHandlers::Invoke(const QString& name, int index) const {
  // A name bound both ways runs only its plain handler, and index is then ignored.
  if (auto it = plain_.constFind(name); it != plain_.constEnd()) return (*it)();
  if (auto it = indexed_.constFind(name); it != indexed_.constEnd()) return (*it)(index);
  return std::nullopt;
}
