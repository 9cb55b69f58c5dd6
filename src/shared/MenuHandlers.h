#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

// A table of menu handlers by item name. The application has one and every
// document window has its own; a chosen item goes to the frontmost document
// window's table first, then to the application's. A handler answers true
// when it carried the command out.
class MenuHandlers {
 public:
  using Handler = std::function<bool()>;
  using IndexedHandler = std::function<bool(int index)>;

  void Bind(const QString& name, Handler handler);
  // For a menu-item array: the handler receives the chosen item's index.
  void BindIndexed(const QString& name, IndexedHandler handler);

  bool Has(const QString& name) const;
  // Empty when nothing is bound to the name; otherwise the handler's answer.
  std::optional<bool> Invoke(const QString& name, int index) const;
  // Names in binding order.
  QStringList Names() const { return order_; }

 private:
  QHash<QString, Handler> plain_;
  QHash<QString, IndexedHandler> indexed_;
  QStringList order_;
};

// A window that takes part in menu handling: its handler table and its part
// of the menu-enabling pass.
class MenuContext {
 public:
  virtual ~MenuContext() = default;
  virtual const MenuHandlers& MenuHandlerTable() const = 0;
  virtual void EnableMenuItems() {}
};
