/*
 * Builds the application's one menu tree from a flat list of rows and carries out chosen items.
 * Each builder calls Add in tree order. Add turns a MenuItemSpec into a QMenu or a QAction,
 * registers it by name, and appends action and spec at the same position of actions_ and specs_,
 * which Spec and RunEnablingPass depend on. Enabling runs on window-order and focus changes, on
 * menu opening and before Ctrl or Alt shortcuts. Dispatch sends system and text-editing items to
 * the action router, Quit to the quit handler, and any other item by name to the frontmost
 * document context, then to the application's handlers.
 */
#include "app/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/WindowStack.h"
#include "shared/Localized.h"
#include "shared/LocalizedMenu.h"
#include "shared/MenuHandlers.h"

namespace {

// Dynamic property names under which every action of the tree carries its spec's name and array
// index, read back by NameOf and IndexOf.
const char* const kNameProperty = "menuItemName";
const char* const kIndexProperty = "menuItemIndex";

// The shared bar lives in a function-local static, so it is created empty on first use; Reset
// empties it again.
std::unique_ptr<MainMenuBar>& Shared() {
  static std::unique_ptr<MainMenuBar> bar;
  return bar;
}

// True only while the constructor runs the builders, so an enabling pass that a signal or shortcut
// starts meanwhile does nothing on the half-built tree.
bool gBuilding = false;

// Row helpers: a command item, a separator, a submenu title, a system action.
MenuItemSpec Command(const QString& name, const QString& parent, const QString& text,
                     const QString& shortcut = {}, bool autoEnabled = true) {
  // The base row: every other helper starts from a Command and changes one or two fields.
  MenuItemSpec s;
  s.name = name;
  s.parent = parent;
  s.text = text;
  s.shortcut = shortcut;
  s.autoEnabled = autoEnabled;
  return s;
}

// A separator is a command row whose text is "-", which Add recognises.
MenuItemSpec Separator(const QString& name, const QString& parent) {
  return Command(name, parent, QStringLiteral("-"));
}

MenuItemSpec Submenu(const QString& name, const QString& parent, const QString& text) {
  MenuItemSpec s = Command(name, parent, text);
  s.isMenu = true;
  return s;
}

// A system action's enabled state and effect come from the action router; autoEnabled only sets
// its state before the first enabling pass.
MenuItemSpec System(const QString& name, const QString& parent, SystemAction action,
                    const QString& text, const QString& shortcut, bool autoEnabled) {
  MenuItemSpec s = Command(name, parent, text, shortcut, autoEnabled);
  s.itemClass = MenuItemClass::SystemAction;
  s.action = action;
  return s;
}

MenuItemSpec TextEditing(const QString& name, SystemAction action, const QString& text,
                         const QString& shortcut) {
  // Text-editing rows always go into the Edit menu and keep itemClass Plain, yet textEditing
  // routes them through the action router.
  MenuItemSpec s = Command(name, QStringLiteral("EditMenu"), text, shortcut);
  s.textEditing = true;
  s.action = action;
  return s;
}

MenuItemSpec WithClass(MenuItemSpec s, MenuItemClass itemClass) {
  s.itemClass = itemClass;
  return s;
}

MenuItemSpec Hidden(MenuItemSpec s) {
  s.visible = false;
  return s;
}

}  // namespace

MainMenuBar& MainMenuBar::Instance() {
  std::unique_ptr<MainMenuBar>& bar = Shared();
  if (!bar) {
    // Stored only once fully built: a failed build leaves nothing behind.
    std::unique_ptr<MainMenuBar> built(new MainMenuBar);
    bar = std::move(built);
  }
  return *bar;
}

bool MainMenuBar::Exists() { return Shared() != nullptr; }

void MainMenuBar::Reset() { Shared().reset(); }

// Each builder appends its top-level menu to topLevel_, so this call order is the order in which
// AttachTo adds File, Edit, View, Window and Help. The filter and signals are connected only after
// gBuilding is cleared.
MainMenuBar::MainMenuBar() {
  gBuilding = true;
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
  gBuilding = false;
  qApp->installEventFilter(this);
  connect(&WindowStack::Instance(), &WindowStack::orderChanged, this,
          &MainMenuBar::RunEnablingPass);
  connect(qApp, &QApplication::focusChanged, this, &MainMenuBar::RunEnablingPass);
}

MainMenuBar::~MainMenuBar() {
  // At shutdown qApp may already be gone, and qApp would then be null.
  if (QCoreApplication::instance() != nullptr) qApp->removeEventFilter(this);
  // Window-menu entries and the menus' own actions die with their menus.
  ownedMenus_.clear();
}

void MainMenuBar::Add(MenuItemSpec spec) {
  QAction* action = nullptr;
  // A parent must be added before its children, because both branches look the parent up in menus_
  // by name.
  if (spec.isMenu) {
    auto menu = std::make_unique<QMenu>(spec.text);
    // Every separator of the tree is shown, also two in a row at the end.
    menu->setSeparatorsCollapsible(false);
    action = menu->menuAction();
    menus_.insert(spec.name, menu.get());
    connect(menu.get(), &QMenu::aboutToShow, this, &MainMenuBar::RunEnablingPass);
    if (spec.parent.isEmpty()) {
      topLevel_.append(menu.get());
    } else {
      menus_.value(spec.parent)->addMenu(menu.get());
    }
    // These menus have no QObject parent, so the bar owns them here; item actions are children of
    // their menu and go with it.
    ownedMenus_.push_back(std::move(menu));
  } else {
    QMenu* parent = menus_.value(spec.parent);
    action = new QAction(parent);
    if (spec.text == QLatin1String("-")) {
      action->setSeparator(true);
    } else {
      action->setText(spec.text);
      action->setShortcut(KeysFromShortcut(spec.shortcut));
      // As on a desktop with one menu bar, shortcuts also work while a panel
      // (which has no menu bar of its own) is the active window.
      action->setShortcutContext(Qt::ApplicationShortcut);
      // The lambda keeps the action so Dispatch can find its spec by its position in actions_.
      connect(action, &QAction::triggered, this, [this, action] { Dispatch(action); });
    }
    parent->addAction(action);
  }
  // Menu title actions get the properties too, so NameOf works on them.
  action->setProperty(kNameProperty, spec.name);
  action->setProperty(kIndexProperty, spec.index);
  action->setVisible(spec.visible);
  // Until the first enabling pass, only automatically enabled items are on.
  action->setEnabled(spec.isMenu || spec.autoEnabled);
  // A multi-hash, because array rows such as DefaultSize share one name.
  byName_.insert(spec.name, action);
  actions_.append(action);
  specs_.push_back(std::move(spec));
}

void MainMenuBar::Untitled0() {
  const QString m = QStringLiteral("FileMenu");
  Add(Submenu(m, {}, LocalizedMenu::kFile()));
  Add(Command("FileNew", m, LocalizedMenu::kNew(), "Cmd+N"));
  // Not auto-enabled: only the router's CanPerform, checked in each pass, turns Close on.
  Add(System("FileClose", m, SystemAction::Close, LocalizedMenu::kFileClose(), "Cmd+W",
             false));
  Add(Separator("UntitledSeparator0", m));
  Add(Command("FileExportPNG", m, LocalizedMenu::kExportPNG(), {}, false));
  Add(Separator("UntitledSeparator14", m));
  Add(Submenu("FileGlyphList", m, LocalizedMenu::kGlyphList()));
  Add(Command("GlyphListExportCIDOnly", "FileGlyphList",
              LocalizedMenu::kExport_CID_Only(), {}, false));
  Add(Command("GlyphListExportAllColumns", "FileGlyphList",
              LocalizedMenu::kExport_All_Columns(), {}, false));
  Add(Submenu("FileGlyphsName", m, LocalizedMenu::kGlyphsName()));
  Add(Command("FileImportGlyphs", "FileGlyphsName", LocalizedMenu::kImportGlyphsApp()));
  Add(Command("FileRemoveGlyphsName", "FileGlyphsName",
              LocalizedMenu::kRemoveAllGlyphsName()));
  Add(Separator("UntitledSeparator6", m));
  Add(Command("FileShowDatabaseFileinFinder", m,
              LocalizedMenu::Show_Database_File_in_Finder(), {}, false));
  Add(Command("FileResetDatabaseFiletoOriginal", m,
              Localized::Reset_Database_File_to_Original()));
  // Hiding the title action hides the whole Develop submenu in the menu bar; its items are still
  // built and registered by name.
  Add(Hidden(Submenu("FileDevelop", m, "Develop")));
  const QString d = QStringLiteral("FileDevelop");
  Add(Submenu("FileSemanticName", d, "Semantic Name"));
  const QString sn = QStringLiteral("FileSemanticName");
  Add(Command("SemanticNameEdit", sn, "Edit", "Cmd+E", false));
  Add(Separator("UntitledSeparator4", sn));
  Add(Command("SemanticNameExport", sn, "Export..."));
  Add(Command("SemanticNameImport", sn, "Import..."));
  Add(Separator("UntitledSeparator5", sn));
  Add(Command("SemanticNameDiff", sn, "Name Diff", {}, false));
  Add(Separator("UntitledSeparator10", d));
  Add(Command("DevelopExportW", d, "Export W"));
  Add(Command("DevelopImportW", d, "Import W"));
  Add(Separator("UntitledSeparator11", d));
  Add(Command("DevelopExportH", d, "Export H"));
  Add(Command("DevelopImportH", d, "Import H"));
  Add(Separator("UntitledSeparator12", d));
  Add(Command("DevelopExportCMap", d, "Export CMap"));
  Add(Command("DevelopImportCMap", d, "Import CMap"));
  Add(Separator("UntitledSeparator8", d));
  Add(Command("DevelopExportVrt2org", d, "Export Vrt2Org"));
  Add(Command("DevelopImportVrt2org", d, "Import Vrt2Org"));
  Add(Separator("UntitledSeparator9", d));
  Add(Command("DevelopExportAll", d, "Export All"));
  Add(Command("DevelopImportAll", d, "Import All"));
  Add(Separator("UntitledSeparator13", d));
  Add(Command("DevelopShowOriginalDBFileinFinder", d, "Show Original DB File in Finder"));
  Add(Command("DevelopCheckVerOrgDB", d, "Check Version of Original Database File"));
  Add(Hidden(Separator("UntitledSeparator15", d)));
  Add(Hidden(Command("DevelopShowAlways", d, "Show Always")));
  Add(Separator("UntitledSeparator7", m));
  // ApplicationMenuItem rows are enabled and dispatched exactly like plain rows; only QuitMenuItem
  // and SystemAction change behaviour.
  Add(WithClass(Command("AppAbout", m, "About"), MenuItemClass::ApplicationMenuItem));
  Add(WithClass(Command("FileSourceVersions", m, Localized::Source_Versions()),
                MenuItemClass::ApplicationMenuItem));
  Add(WithClass(Separator("FileSeparator1", m), MenuItemClass::ApplicationMenuItem));
  // Quit is always enabled by the pass and calls quit_ rather than any named handler.
  Add(WithClass(Command("FileQuit", m, "Quit", "Cmd+Q"), MenuItemClass::QuitMenuItem));
}

void MainMenuBar::Untitled1() {
  const QString m = QStringLiteral("EditMenu");
  Add(Submenu(m, {}, LocalizedMenu::kEdit()));
  Add(System("EditUndo", m, SystemAction::Undo, "&Undo", "Cmd+Z", true));
  Add(System("EditRedo", m, SystemAction::Redo, "Redo", "Cmd+Shift+Z", true));
  Add(Separator("EditSeparator1", m));
  Add(TextEditing("EditCut", SystemAction::Cut, LocalizedMenu::kCut(), "Cmd+X"));
  Add(TextEditing("EditCopy", SystemAction::Copy, LocalizedMenu::kCopy(), "Cmd+C"));
  Add(TextEditing("EditPaste", SystemAction::Paste, LocalizedMenu::kPaste(), "Cmd+V"));
  Add(TextEditing("EditClear", SystemAction::Delete, LocalizedMenu::kDelete(), {}));
  Add(System("EditSelectAll", m, SystemAction::SelectAll, LocalizedMenu::kSelectAll(),
             "Cmd+A", true));
  Add(Separator("UntitledSeparator", m));
  Add(System("EditFind", m, SystemAction::Find, LocalizedMenu::kFind(), "Cmd+F", true));
}

void MainMenuBar::Untitled2() {
  const QString m = QStringLiteral("ViewMenu");
  Add(Submenu(m, {}, LocalizedMenu::kView()));
  Add(Command("ViewSwitchDarkMode", m, LocalizedMenu::kSwitch_Dark_Mode(), "Cmd+D"));
  Add(Submenu("ViewListSize", m, LocalizedMenu::kListSize()));
  const QString ls = QStringLiteral("ViewListSize");
  // Not auto-enabled, so every pass switches it off first; only the application's or the window's
  // enabling step can turn it on.
  Add(Command("ListSizeNow", ls, "pt", {}, false));
  Add(Command("ListBigger", ls, LocalizedMenu::kBigger(), "Cmd++", false));
  // "+" takes Shift on most keyboards; the unshifted key it shares, "=",
  // enlarges the list too. The menu shows the first shortcut.
  QAction* bigger = byName_.value(QStringLiteral("ListBigger"));
  bigger->setShortcuts({bigger->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  Add(Command("ListSmaller", ls, LocalizedMenu::kSmaller(), "Cmd+-", false));
  Add(Submenu("ListSizeDefault", ls, LocalizedMenu::kDefault()));
  // Ten rows share the name DefaultSize, with indexes 0 to 9 and texts "11" to "20";
  // Item("DefaultSize", 3) is the row reading "14", and the index is handed to the handler through
  // Invoke.
  for (int i = 0; i < 10; ++i) {
    MenuItemSpec size =
        Command("DefaultSize", "ListSizeDefault", QString::number(i + 11));
    size.index = i;
    Add(std::move(size));
  }
  // Two separators in a row both stay visible, since separators were made non-collapsible in Add.
  Add(Separator("UntitledSeparator1", m));
  Add(Separator("UntitledSeparator2", m));
}

void MainMenuBar::Untitled3() {
  const QString m = QStringLiteral("WindowMenu");
  Add(Submenu(m, {}, LocalizedMenu::kWindow()));
  Add(System("WindowMinimize", m, SystemAction::Minimize, LocalizedMenu::kMinimize(),
             "Cmd+M", false));
  Add(System("WindowZoom", m, SystemAction::Zoom, LocalizedMenu::kZoom(), {}, false));
  Add(Separator("WindowSeparator1", m));
  Add(System("WindowBringAlltoFront", m, SystemAction::BringAllToFront,
             LocalizedMenu::kBringAllToFront(), {}, false));
  Add(Separator("WindowSeparator2", m));
  Add(Command("WindowkAdjustPosition", m, LocalizedMenu::kAdjustPosition()));
  Add(Separator("UntitledSeparator17", m));
  Add(Command("WindowInfoPanel", m, LocalizedMenu::kInfoPanel(), "Cmd+I"));
  Add(Command("WindowListToolPanel", m, LocalizedMenu::kListToolPanel(), "Cmd+L"));
  Add(Separator("UntitledSeparator3", m));
}

void MainMenuBar::Untitled4() {
  const QString m = QStringLiteral("HelpMenu");
  Add(Submenu(m, {}, LocalizedMenu::kHelp()));
  Add(Command("HelpChangeLog", m, Localized::kChangeLog()));
  Add(Separator("UntitledSeparator16", m));
  Add(Command("HelpAJ1", m, "Adobe-Japan1"));
  Add(Command("HelpCMap", m, "cmap resources"));
}

QAction* MainMenuBar::Item(const QString& name) const {
  const QList<QAction*> found = byName_.values(name);
  // QMultiHash gives the latest insertion first; the first built comes last.
  return found.isEmpty() ? nullptr : found.last();
}

QAction* MainMenuBar::Item(const QString& name, int index) const {
  // A linear scan over the same-name actions; an index no row has, such as 10 for DefaultSize,
  // gives nullptr.
  for (QAction* action : byName_.values(name)) {
    if (IndexOf(action) == index) return action;
  }
  return nullptr;
}

QMenu* MainMenuBar::Menu(const QString& name) const { return menus_.value(name); }

const MenuItemSpec* MainMenuBar::Spec(const QAction* item) const {
  // Add is private and runs only from the constructor, so specs_ never grows afterwards and the
  // returned pointer stays valid for the bar's lifetime.
  const qsizetype i = actions_.indexOf(const_cast<QAction*>(item));
  return i < 0 ? nullptr : &specs_[static_cast<size_t>(i)];
}

void MainMenuBar::AttachTo(QMenuBar* bar) const {
  // The same QMenu objects go into every window's bar, so enabling or renaming an item shows in
  // all windows.
  for (QMenu* menu : topLevel_) bar->addMenu(menu);
}

void MainMenuBar::AttachShortcutsTo(QWidget* window) const {
  // Qt looks a shortcut up through the widgets that show its action: the
  // menus, then the menu bars that show the menus. A panel that holds the
  // menus' own actions serves as such a widget while it is visible.
  for (QMenu* menu : topLevel_) window->addAction(menu->menuAction());
}

void MainMenuBar::SetApplicationContext(const MenuHandlers* handlers,
                                        std::function<void()> enable) {
  appHandlers_ = handlers;
  appEnable_ = std::move(enable);
}

MenuContext* MainMenuBar::FrontmostContext() {
  // Only the first visible document window counts; if it is not a MenuContext, this returns
  // nullptr rather than trying windows further back.
  for (QWidget* w : WindowStack::Instance().FrontToBack()) {
    if (!WindowStack::IsDocument(w) || !w->isVisible()) continue;
    return dynamic_cast<MenuContext*>(w);
  }
  return nullptr;
}

void MainMenuBar::RunEnablingPass() {
  if (gBuilding) return;
  MenuContext* context = FrontmostContext();
  ActionRouter& router = ActionRouter::Current();
  for (qsizetype i = 0; i < actions_.size(); ++i) {
    const MenuItemSpec& spec = specs_[static_cast<size_t>(i)];
    QAction* action = actions_[i];
    // Menu titles and separators keep the state Add gave them.
    if (spec.isMenu || action->isSeparator()) continue;
    bool enabled = false;
    // System and text-editing items follow the router whatever their autoEnabled flag says.
    if (spec.itemClass == MenuItemClass::SystemAction || spec.textEditing) {
      enabled = router.CanPerform(spec.action);
    } else if (spec.itemClass == MenuItemClass::QuitMenuItem) {
      enabled = true;
    } else if (spec.autoEnabled) {
      enabled = (context != nullptr && context->MenuHandlerTable().Has(spec.name)) ||
                (appHandlers_ != nullptr && appHandlers_->Has(spec.name));
    }
    action->setEnabled(enabled);
  }
  // These two steps run after the automatic part, so what they enable or disable is the state that
  // stays.
  if (appEnable_) appEnable_();
  if (context != nullptr) context->EnableMenuItems();
}

bool MainMenuBar::Dispatch(QAction* item) {
  const MenuItemSpec* spec = Spec(item);
  if (spec == nullptr) return false;
  if (spec->itemClass == MenuItemClass::SystemAction || spec->textEditing) {
    return ActionRouter::Current().Perform(spec->action);
  }
  if (spec->itemClass == MenuItemClass::QuitMenuItem) {
    if (quit_) quit_();
    return true;
  }
  if (MenuContext* context = FrontmostContext()) {
    // An empty optional means no handler of that name, and the search goes on to the application;
    // a handler that returns false still ends it.
    if (auto handled = context->MenuHandlerTable().Invoke(spec->name, spec->index)) {
      return *handled;
    }
  }
  if (appHandlers_ != nullptr) {
    if (auto handled = appHandlers_->Invoke(spec->name, spec->index)) return *handled;
  }
  return false;
}

bool MainMenuBar::eventFilter(QObject* watched, QEvent* event) {
  // A disabled action also disables its shortcut, so the state is brought up
  // to date before Qt looks a shortcut up.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Ctrl or Alt combinations start a pass, since every shortcut of the tree uses Cmd or
    // Option; the event is never consumed.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) RunEnablingPass();
  }
  return QObject::eventFilter(watched, event);
}

QString MainMenuBar::NameOf(const QAction* item) {
  return item == nullptr ? QString() : item->property(kNameProperty).toString();
}

int MainMenuBar::IndexOf(const QAction* item) {
  if (item == nullptr) return -1;
  const QVariant index = item->property(kIndexProperty);
  // Tree actions always carry the property, -1 for rows outside an array, so -1 also stands for
  // items of other origins.
  return index.isValid() ? index.toInt() : -1;
}

QKeySequence MainMenuBar::KeysFromShortcut(const QString& shortcut) {
  // An empty shortcut gives an empty sequence, so the action gets no shortcut.
  if (shortcut.isEmpty()) return {};
  // The key is the last character; "Cmd++" names the "+" key.
  const QString key = shortcut.right(1);
  // For "Cmd+Shift+Z" the key is "Z" and the rest "Cmd+Shift+", chopped to "Cmd+Shift", giving
  // Ctrl+Shift+Z; for "Cmd++" the key is "+" and the rest "Cmd".
  QString modifiers = shortcut.left(shortcut.size() - 1);
  if (modifiers.endsWith(QLatin1Char('+'))) modifiers.chop(1);
  Qt::KeyboardModifiers mods;
  // Modifier names other than Cmd, Shift and Option are ignored.
  for (const QString& part : modifiers.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String("Cmd")) mods |= Qt::ControlModifier;
    if (part == QLatin1String("Shift")) mods |= Qt::ShiftModifier;
    if (part == QLatin1String("Option")) mods |= Qt::AltModifier;
  }
  const QKeySequence keyOnly = QKeySequence::fromString(key, QKeySequence::PortableText);
  // A key text that Qt cannot parse gives no shortcut; otherwise only the first key of the parsed
  // sequence is combined with the modifiers.
  if (keyOnly.isEmpty()) return {};
  return QKeySequence(QKeyCombination(mods, keyOnly[0].key()));
}
