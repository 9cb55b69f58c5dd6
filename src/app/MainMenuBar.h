#pragma once

#include <QKeySequence>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ActionRouter.h"

class QAction;
class QMenu;
class QMenuBar;
class MenuHandlers;
class MenuContext;

// How an item behaves beyond its name and text.
enum class MenuItemClass {
  Plain,
  ApplicationMenuItem,  // would move to the macOS application menu; stays put here
  QuitMenuItem,         // quits through the application
  SystemAction,         // carried out by the action router
};

// One row of the menu tree as it is built.
struct MenuItemSpec {
  QString name;
  QString parent;  // empty for a top-level menu
  MenuItemClass itemClass = MenuItemClass::Plain;
  SystemAction action = SystemAction::Undo;  // SystemAction items only
  QString text;
  QString shortcut;  // "Cmd+N", "Cmd+Shift+Z", "Cmd++"; empty for none
  bool autoEnabled = true;
  bool visible = true;
  int index = -1;       // position in a menu-item array (DefaultSize), else -1
  bool isMenu = false;  // a top-level menu or a submenu title
  // Cut, Copy, Paste and Delete act on the focused text control through the
  // action router although they are plain items.
  bool textEditing = false;
};

// The one menu bar of the application: one set of menus and actions, built
// once and added to every document window's QMenuBar, so a change to an item
// shows in every window. Items are found by name; commands are dispatched by
// name to the frontmost document window's handlers, then the application's.
class MainMenuBar final : public QObject {
  Q_OBJECT

 public:
  // The shared bar, built on the first call.
  static MainMenuBar& Instance();
  // Whether the shared bar exists (without building it).
  static bool Exists();
  // Test-only and shut-down: drops the shared bar; the next call builds anew.
  static void Reset();

  ~MainMenuBar() override;

  // The item of that name (the first of a menu-item array), or nullptr.
  QAction* Item(const QString& name) const;
  // The member of a menu-item array with that index, or nullptr.
  QAction* Item(const QString& name, int index) const;
  // The menu that a top-level menu or submenu title opens, or nullptr.
  QMenu* Menu(const QString& name) const;
  // The spec an item was built from, or nullptr for items not of the tree.
  const MenuItemSpec* Spec(const QAction* item) const;
  // Every item in build order with its spec.
  const std::vector<MenuItemSpec>& Specs() const { return specs_; }

  // Adds the five menus to a window's menu bar.
  void AttachTo(QMenuBar* bar) const;

  // Lets the menus' shortcuts work while window (a panel without a menu bar)
  // is the active window, also when no document window is open.
  void AttachShortcutsTo(QWidget* window) const;

  // The application's handlers and its part of the enabling pass.
  void SetApplicationContext(const MenuHandlers* handlers, std::function<void()> enable);

  // The menu-enabling pass: automatic enabling, the system actions, then the
  // application's and the frontmost document window's enabling steps.
  void RunEnablingPass();
  // Carries out a chosen item; true when a handler or receiver performed it.
  bool Dispatch(QAction* item);

  // The frontmost document window as a menu context, or nullptr.
  static MenuContext* FrontmostContext();

  // Name and array index of any item of the bar (also the Window-menu entries).
  static QString NameOf(const QAction* item);
  static int IndexOf(const QAction* item);

  // "Cmd+N" -> Ctrl+N: Command is Ctrl, Option is Alt.
  static QKeySequence KeysFromShortcut(const QString& shortcut);

  // Called once by the application when it quits through the Quit item.
  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainMenuBar();
  // The five builders, File, Edit, View, Window and Help.
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();
  void Add(MenuItemSpec spec);

  std::vector<MenuItemSpec> specs_;
  QList<QAction*> actions_;  // parallel to specs_
  QMultiHash<QString, QAction*> byName_;
  QHash<QString, QMenu*> menus_;
  QList<QMenu*> topLevel_;
  std::vector<std::unique_ptr<QMenu>> ownedMenus_;
  const MenuHandlers* appHandlers_ = nullptr;
  std::function<void()> appEnable_;
  std::function<void()> quit_;
};
