#include "app/App.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QThread>
#include <exception>

#include "app/AboutDialog.h"
#include "app/DevelopExchange.h"
#include "app/MainMenuBar.h"
#include "app/StandardActions.h"
#include "app/WindowChangeLog.h"
#include "app/WindowMenuItem.h"
#include "app/WindowSourceVersions.h"
#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/GlyphsApp.h"
#include "glyphdb/IVS.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/TableChanges.h"
#include "glyphdb/UnicodeName.h"
#include "mainwindow/AFDKO.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/FontInfo.h"
#include "panels/InfoPanel.h"
#include "panels/ListToolPanel.h"
#include "panels/NameEditSheet.h"
#include "platform/FloatingPanel.h"
#include "platform/KeyboardState.h"
#include "platform/SingleInstance.h"
#include "platform/WindowStack.h"
#include "shared/AppPaths.h"
#include "shared/DialogSeam.h"
#include "shared/General.h"
#include "shared/Localization.h"
#include "shared/LocalizedMenu.h"
#include "shared/Preferences.h"
#include "shared/WindowEx.h"

namespace {

App* gInstance = nullptr;

// How long a second start waits for the running instance, which answers once
// its own start-up (the font tools among it) is over.
constexpr int kHandOverMs = 10000;

const char* const kAdobeJapan1Page = "https://github.com/adobe-type-tools/Adobe-Japan1";
const char* const kCMapResourcesPage =
    "https://github.com/adobe-type-tools/cmap-resources";

QString TemplateFile() { return AppPaths::Resource(QStringLiteral("AJ1.sqlite")); }

// SQL date-time form of a file's modification time, local time.
QString SqlDateTime(const QDateTime& time) {
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

MainMenuBar& Bar() { return MainMenuBar::Instance(); }

// What a panel's toggle does to an open panel: one on the screen closes, and
// a minimised one comes back with what it holds (a List Tool's list).
void CloseOrBringBack(QWidget* panel) {
  if (panel->isVisible() && !panel->isMinimized()) {
    panel->close();
  } else {
    WindowStack::Instance().ShowInFront(panel);
  }
}

}  // namespace

App::App() {
  gInstance = this;
  StandardActions::Register();
  if (QCoreApplication::instance() != nullptr) qApp->installEventFilter(this);
  MainMenuBar& bar = Bar();
  AddMenuHandlers();
  bar.SetApplicationContext(&handlers_, [this] { EnableMenuItems(); });
  bar.SetQuitHandler([this] { Close(); });
  TableChanges::SetListener([this] { GlyphTableChanged(); });
}

App::~App() {
  if (MainMenuBar::Exists()) {
    // Windows still open at the end go without touching the window list.
    for (DocumentWindow* window : GetAllWindow1()) delete window;
    Bar().SetApplicationContext(nullptr, {});
    Bar().SetQuitHandler({});
  }
  if (gInstance == this) {
    TableChanges::SetListener({});
    gInstance = nullptr;
  }
}

App* App::Instance() { return gInstance; }

void App::ResetModulesForTesting() {
  General::ResetQuitRequestForTesting();
  Preferences::ResetForTesting();
  InfoDB::ResetForTesting();
  AFDKO::ResetForTesting();
  FontInfo::ResetForTesting();
  MainMenuBar::Reset();
}

void App::AddMenuHandlers() {
  // In the order of the application's command table.
  auto bind = [this](const char* name, MenuHandlers::Handler handler) {
    handlers_.Bind(QString::fromLatin1(name), std::move(handler));
  };
  auto develop = [](void (*command)(const QString&), const char* kind) {
    return [command, kind] {
      command(QString::fromLatin1(kind));
      return true;
    };
  };
  using DevelopExchange::DevelopExportWithKind;
  using DevelopExchange::DevelopImportWithKind;
  bind("AppAbout", [this] { return AppAboutAction(); });
  bind("FileNew", [this] { return FileNewAction(); });
  bind("FileImportGlyphs", [] {
    GlyphsApp::Get();
    return true;
  });
  bind("SemanticNameExport", develop(&DevelopExportWithKind, "SemanticName"));
  bind("SemanticNameImport", develop(&DevelopImportWithKind, "SemanticName"));
  handlers_.BindIndexed(QStringLiteral("DefaultSize"),
                        [this](int index) { return DefaultSizeAction(index); });
  bind("HelpAJ1", [this] { return HelpAJ1Action(); });
  bind("HelpCMap", [this] { return HelpCMapAction(); });
  bind("FileShowDatabaseFileinFinder",
       [this] { return FileShowDatabaseFileinFinderAction(); });
  bind("DevelopExportH", develop(&DevelopExportWithKind, "HorizontalWidth"));
  bind("DevelopExportW", develop(&DevelopExportWithKind, "VerticalWidth"));
  bind("DevelopExportCMap", develop(&DevelopExportWithKind, "CMap"));
  bind("DevelopExportVrt2org", develop(&DevelopExportWithKind, "Vrt2Org"));
  bind("DevelopImportH", develop(&DevelopImportWithKind, "HorizontalWidth"));
  bind("DevelopImportW", develop(&DevelopImportWithKind, "VerticalWidth"));
  bind("DevelopShowOriginalDBFileinFinder",
       [this] { return DevelopShowOriginalDBFileinFinderAction(); });
  bind("DevelopImportCMap", develop(&DevelopImportWithKind, "CMap"));
  bind("DevelopImportVrt2org", develop(&DevelopImportWithKind, "Vrt2Org"));
  bind("DevelopExportAll", [] {
    InfoDB::ExportAll();
    return true;
  });
  bind("DevelopImportAll", [] {
    InfoDB::Make();
    return true;
  });
  bind("DevelopCheckVerOrgDB", [this] { return DevelopCheckVerOrgDBAction(); });
  bind("FileRemoveGlyphsName", [] {
    DevelopExchange::RemoveAllGlyphsName();
    return true;
  });
  bind("DevelopShowAlways", [this] { return DevelopShowAlwaysAction(); });
  bind("FileSourceVersions", [this] {
    // A floating window like the panels: above the document windows, below
    // the dialogs.
    WindowSourceVersions::Instance(frontmostDocumentWindow())->ShowInFront();
    return true;
  });
  bind("FileResetDatabaseFiletoOriginal",
       [this] { return FileResetDatabaseFiletoOriginalAction(); });
  bind("WindowListToolPanel", [this] {
    ShowListToolPanel();
    return true;
  });
  bind("HelpChangeLog", [] {
    WindowChangeLog* window = WindowChangeLog::Instance();
    // A document-type window: the next new document window takes its size
    // when it is in front.
    WindowStack::MarkAsDocument(window);
    window->ShowInFront();
    return true;
  });
}

bool App::Start() {
  try {
    Open();
  } catch (const std::exception& e) {
    // Only the preferences read can fail this way (its folder or file cannot
    // be created, read or deleted); nothing later can run without it.
    General::ShowAlertQuit(QStringLiteral("Error"), QString::fromUtf8(e.what()));
  }
  if (General::QuitRequested()) {
    Close();
    return false;
  }
  NewDocument();
  started_ = true;
  return true;
}

QString App::kAlready_running(const QString& lang) {
  return Localization::Lookup("App.kAlready_running", "Varentis is already running.",
                              lang);
}

QString App::Use_its_window_or_quit_it_first(const QString& lang) {
  return Localization::Lookup(
      "App.Use_its_window_or_quit_it_first",
      "Use its window, or quit it before starting Varentis again.", lang);
}

QString App::Starting_Varentis_again_will_not_open_a_window_here(const QString& lang) {
  return Localization::Lookup("App.Starting_Varentis_again_will_not_open_a_window_here",
                              "Starting Varentis again will not open a window here.",
                              lang);
}

QString App::The_local_socket_could_not_be_made(const QString& lang) {
  return Localization::Lookup(
      "App.The_local_socket_could_not_be_made",
      "A later start will say that Varentis is already running. The local socket "
      "could not be made: %1",
      lang);
}

bool App::ClaimDataFolder() {
  instance_ = std::make_unique<SingleInstance>(AppPaths::ApplicationSupportFolder());
  switch (instance_->ClaimOrHandOver(kHandOverMs)) {
    case SingleInstance::Start::Held:
      return true;
    case SingleInstance::Start::NoLockPossible:
      // A folder that takes no lock file takes no working copy either: the
      // start-up reports that in its own words.
      instance_.reset();
      return true;
    case SingleInstance::Start::HandedOver:
      instance_.reset();
      return false;
    case SingleInstance::Start::NoAnswer:
      break;
  }
  instance_.reset();
  General::ShowAlertOK(kAlready_running(), Use_its_window_or_quit_it_first());
  return false;
}

void App::ListenForLaterStarts() {
  if (!instance_) return;
  const QString why = instance_->Listen([this] { return AnotherStart(); });
  if (why.isEmpty()) return;
  General::ShowAlertOK(Starting_Varentis_again_will_not_open_a_window_here(),
                       The_local_socket_could_not_be_made().arg(why));
}

bool App::AnotherStart() {
  if (!started_ || closed_) return false;
  DocumentWindow* window = createNewWindow();
  // The request came from outside: the window manager is asked to activate
  // the window, as for any application brought to the front.
  WindowStack::Instance().ShowInFront(window);
  return true;
}

int App::Exec() {
  // Settled before anything reads, copies or opens the folder's files.
  if (!ClaimDataFolder()) return 0;
  if (!Start()) return 0;
  ListenForLaterStarts();
  const int exitCode = QApplication::exec();
  // A Quit alert while running ends the loop directly; the preferences are
  // still saved, once.
  Close();
  return exitCode;
}

void App::Open() {
  WindowEx::DisableAutoTabbing();
  localizeMenuText();
  QAction* develop = Bar().Item(QStringLiteral("FileDevelop"));
  develop->setVisible(Preferences::pIsShowAlwaysDevelop);
  windowMenuDefaultUbound =
      static_cast<int>(Bar().Menu(QStringLiteral("WindowMenu"))->actions().size()) - 1;

  Preferences::Read([] { InfoDB::RemoveFile(); });
  develop->setVisible(Preferences::pIsShowAlwaysDevelop);

  AFDKO::Get();
  FontInfo::MakeBaseFontInstance();

  // Every connection is tried even after one failed: each reports its own
  // cause, and the application ends once start-up is over.
  struct Connection {
    bool (*connect)();
    const char* explanation;
  };
  const Connection connections[] = {
      {&InfoDB::Connect, "Not Connect AJ1 DB"},
      {&EAW::Connect, "Not Connect EAW DB"},
      {&UnicodeName::Connect, "Not Connect UnicodeName DB"},
      {&IVS::Connect, "Not Connect IVS DB"},
      {&GSUB::Connect, "Not Connect GSUB DB"},
  };
  for (const Connection& c : connections) {
    if (!c.connect()) {
      General::ShowAlertQuit(QStringLiteral("Error"), QString::fromLatin1(c.explanation));
    }
  }
}

void App::NewDocument() { createNewWindow(); }

void App::EnableMenuItems() {
  MainMenuBar& bar = Bar();
  for (int i = 0; i < 10; ++i) {
    QAction* size = bar.Item(QStringLiteral("DefaultSize"), i);
    size->setCheckable(true);
    size->setChecked(Preferences::pListSize == i + 11);
  }
  const QString dbFile = InfoDB::DBFile();
  bar.Item(QStringLiteral("FileShowDatabaseFileinFinder"))
      ->setEnabled(!dbFile.isEmpty() && QFileInfo::exists(dbFile));
  if (!Preferences::pIsShowAlwaysDevelop) {
    bar.Item(QStringLiteral("FileDevelop"))->setVisible(KeyboardState::OptionHeld());
  }
  QAction* always = bar.Item(QStringLiteral("DevelopShowAlways"));
  always->setCheckable(true);
  always->setChecked(Preferences::pIsShowAlwaysDevelop);
}

void App::Close() {
  if (closed_) return;
  closed_ = true;
  // An open panel copies its frame and its state (Skip aalt, the list kind)
  // into the preferences when it closes, so it closes before they are saved,
  // as at any quit.
  if (!InfoP.isNull()) InfoP->close();
  if (!ListToolP.isNull()) ListToolP->close();
  RememberBaseSize();
  Preferences::Save();
  terminate();
}

void App::RememberBaseSize() {
  // Quitting leaves the windows open, so no window closes last to leave its
  // size behind: the one the user looked at when quitting does.
  DocumentWindow* window = FrontmostWindow1();
  if (window == nullptr && !GetAllWindow1().isEmpty()) window = GetAllWindow1().last();
  if (window == nullptr) return;
  const QSize size = window->ContentSize();
  Preferences::pBaseWinWidth = size.width();
  Preferences::pBaseWinHeight = size.height();
}

void App::terminate() {
  // Before the event loop runs there is nothing to stop: the caller of
  // Start() ends the process.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void App::localizeMenuText() {
  const QString name = QString::fromLatin1(kDisplayName);
  QAction* about = Bar().Item(QStringLiteral("AppAbout"));
  if (LocalizedMenu::kLocal() == QLatin1String("ja")) {
    about->setText(name + QStringLiteral(" について"));
  } else {
    about->setText(QStringLiteral("About ") + name);
  }
}

// --- Window list -----------------------------------------------------------

QList<WindowMenuItem*> App::DocumentEntries() const {
  QList<WindowMenuItem*> entries;
  const QList<QAction*> children = Bar().Menu(QStringLiteral("WindowMenu"))->actions();
  for (qsizetype i = windowMenuDefaultUbound + 1; i < children.size(); ++i) {
    if (auto* entry = qobject_cast<WindowMenuItem*>(children[i])) entries.append(entry);
  }
  return entries;
}

QWidget* App::frontmostDocumentWindow() const {
  for (QWidget* window : WindowStack::Instance().FrontToBack()) {
    if (WindowStack::IsDocument(window) && window->isVisible()) return window;
  }
  return nullptr;
}

DocumentWindow* App::createNewWindow() {
  QSize size(static_cast<int>(Preferences::pBaseWinWidth),
             static_cast<int>(Preferences::pBaseWinHeight));
  if (QWidget* front = frontmostDocumentWindow()) {
    auto* frontWindow1 = qobject_cast<DocumentWindow*>(front);
    size = frontWindow1 != nullptr ? frontWindow1->ContentSize() : front->size();
  }
  QPointer<QWidget> front = frontmostDocumentWindow();
  // Made at its size, which its open event then keeps inside the screen: a
  // base size kept from a larger monitor does not carry it past the edges.
  auto* window = new DocumentWindow(*this, size);
  w = window;
  // Not exactly over the front window, which it would hide.
  if (!front.isNull()) WindowEx::CascadeFrom(window, front.data());
  window->Initialize(DocumentWindow::Keep::Nothing);
  window->SetListSize(static_cast<int>(Preferences::pListSize));
  return window;
}

void App::closeThisWindow(QWidget* window) {
  QMenu* menu = Bar().Menu(QStringLiteral("WindowMenu"));
  const QList<QAction*> children = menu->actions();
  for (qsizetype i = windowMenuDefaultUbound + 1; i < children.size(); ++i) {
    auto* entry = qobject_cast<WindowMenuItem*>(children[i]);
    if (entry == nullptr || !entry->IsMyWindow(window)) continue;
    menu->removeAction(entry);
    entry->deleteLater();
    if (menu->actions().size() - 1 == windowMenuDefaultUbound) {
      auto* window1 = qobject_cast<DocumentWindow*>(window);
      const QSize size = window1 != nullptr ? window1->ContentSize() : window->size();
      Preferences::pBaseWinWidth = size.width();
      Preferences::pBaseWinHeight = size.height();
    }
    // From the window's own close event this completes the close under way.
    window->close();
    // The window that comes to the front gets its mark once this close is
    // complete: window managers need not activate another window when the
    // active one closes.
    QMetaObject::invokeMethod(this, &App::setWindowMenuStateImage, Qt::QueuedConnection);
    QuitWhenNothingIsOpen();
    return;
  }
}

bool App::eventFilter(QObject* watched, QEvent* event) {
  // A floating panel that closes after the last document window leaves
  // nothing to reach the application: check once its close is complete.
  if (event->type() != QEvent::Hide || !started_ || !DocumentEntries().isEmpty()) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget != nullptr && widget->isWindow() && widget->windowType() == Qt::Tool) {
    QMetaObject::invokeMethod(this, &App::QuitWhenNothingIsOpen, Qt::QueuedConnection);
  }
  return false;
}

void App::QuitWhenNothingIsOpen() {
  // Linux shows a menu bar only inside a window: with no document window and
  // no panel left, nothing could reach the application any more.
  if (!DocumentEntries().isEmpty()) return;
  if (!InfoP.isNull() || !ListToolP.isNull()) return;
  Close();
}

void App::ShowInfoPanel(QWidget* owner) {
  if (!InfoP.isNull()) {
    // Brought back from the taskbar when minimised.
    WindowStack::Instance().ShowInFront(InfoP.data());
    return;
  }
  InfoP = new InfoPanel();
  QWidget* front = owner != nullptr ? owner->window() : frontmostDocumentWindow();
  // Above the document windows, below every dialog; the application's
  // shortcuts work while it is the active window.
  FloatingPanel::Float(InfoP.data(), front);
  Bar().AttachShortcutsTo(InfoP.data());
  connect(InfoP.data(), &InfoPanel::Closed, this, [this, panel = InfoP.data()] {
    if (InfoP == panel) InfoP = nullptr;
  });
  const Preferences::PanelFrame& frame = Preferences::pInfoPanelXYWH;
  InfoP->setGeometry(int(frame[0]), int(frame[1]), int(frame[2]), int(frame[3]));
  if (frame == Preferences::DefaultInfoPanelFrame()) {
    WindowEx::PlaceBeside(InfoP.data(), front, {ListToolP.data()});
  }
  InfoP->skipAaltBox()->setChecked(Preferences::pIsSkipAALT);
  InfoP->show();
}

void App::ShowListToolPanel() {
  if (!ListToolP.isNull()) {
    CloseOrBringBack(ListToolP.data());
    return;
  }
  auto* panel = new ListToolPanel(*this);
  ListToolP = panel;
  QWidget* front = frontmostDocumentWindow();
  FloatingPanel::Float(panel, front);
  Bar().AttachShortcutsTo(panel);
  connect(panel, &ListToolPanel::Closed, this, [this, panel] {
    if (ListToolP == panel) ListToolP = nullptr;
  });
  const Preferences::PanelFrame& frame = Preferences::pListToolPanelXYWH;
  panel->setGeometry(int(frame[0]), int(frame[1]), int(frame[2]), int(frame[3]));
  if (frame == Preferences::DefaultListToolPanelFrame()) {
    WindowEx::PlaceBeside(panel, front, {InfoP.data()});
  }
  panel->SetKind(int(Preferences::pListToolKind));
  WindowEx::AdjustWindow(panel);
  panel->show();
}

InfoPanelView* App::OpenInfoPanel() const { return InfoP.data(); }

QDialog* App::NewNameEditSheet(DocumentWindow& window, const QString& cid,
                               const QString& name) {
  return new NameEditSheet(window, cid, name);
}

void App::ToggleInfoPanel(DocumentWindow* feed) {
  if (!InfoP.isNull()) {
    CloseOrBringBack(InfoP.data());
    return;
  }
  ShowInfoPanel(feed);
  if (InfoP.isNull()) return;
  InfoP->SetFeed(feed);
  WindowEx::AdjustWindow(InfoP.data());
  // The window that opens the panel fills it now rather than waiting for an
  // activation that the window manager may not send.
  feed->SetInfoToPanel();
}

void App::AddDocument(DocumentWindow* window) {
  windowCounter += 1;
  QMenu* menu = Bar().Menu(QStringLiteral("WindowMenu"));
  auto* entry = new WindowMenuItem(window, menu);
  entry->SetTitle(window->windowTitle());
  menu->addAction(entry);
  // An elided title shows whole in the entry's tooltip.
  menu->setToolTipsVisible(true);
}

void App::CloseDocument(DocumentWindow* window) { closeThisWindow(window); }

void App::GlyphTableChanged() {
  for (DocumentWindow* window : GetAllWindow1()) window->ReloadSelectedRow();
  if (InfoP.isNull()) return;
  if (auto* feed = qobject_cast<DocumentWindow*>(InfoP->w())) feed->SetInfoToPanel();
}

void App::AttachMenuBar(QMenuBar* bar) { Bar().AttachTo(bar); }

QAction* App::MenuItem(const QString& name) const { return Bar().Item(name); }

DocumentWindow* App::FrontmostWindow1() const {
  for (WindowMenuItem* entry : DocumentEntries()) {
    if (!entry->mWindow.isNull() && entry->mWindow.data() == frontmostDocumentWindow()) {
      return entry->mWindow.data();
    }
  }
  return nullptr;
}

QList<DocumentWindow*> App::GetAllWindow1() const {
  QList<DocumentWindow*> windows;
  for (WindowMenuItem* entry : DocumentEntries()) {
    if (!entry->mWindow.isNull()) windows.append(entry->mWindow.data());
  }
  return windows;
}

void App::RefreshWindowMenuTitle() {
  for (WindowMenuItem* entry : DocumentEntries()) {
    if (!entry->mWindow.isNull()) entry->SetTitle(entry->mWindow->windowTitle());
  }
}

void App::setWindowMenuStateImage() {
  for (WindowMenuItem* entry : DocumentEntries()) {
    if (entry->isMiniaturized()) {
      entry->SetOnStateImage(1);
    } else if (!entry->mWindow.isNull() &&
               entry->mWindow.data() == frontmostDocumentWindow()) {
      entry->SetOnStateImage(0);
    } else {
      entry->ClearMark();
    }
  }
}

// --- Menu handlers ---------------------------------------------------------

bool App::AppAboutAction() {
  AboutDialog about(QString::fromLatin1(kDisplayName), QString::fromLatin1(kVersion),
                    DialogSeam::DefaultParent());
  about.exec();
  return true;
}

bool App::FileNewAction() {
  createNewWindow();
  return true;
}

bool App::DefaultSizeAction(int index) {
  Preferences::pListSize = index + 11;
  if (DocumentWindow* front = FrontmostWindow1()) {
    front->SetListSize(static_cast<int>(Preferences::pListSize));
  }
  return true;
}

bool App::HelpAJ1Action() {
  General::OpenWebPage(QString::fromLatin1(kAdobeJapan1Page));
  return true;
}

bool App::HelpCMapAction() {
  General::OpenWebPage(QString::fromLatin1(kCMapResourcesPage));
  return true;
}

bool App::DevelopShowOriginalDBFileinFinderAction() {
  General::ShowInFinder(TemplateFile());
  return true;
}

bool App::DevelopShowAlwaysAction() {
  Preferences::pIsShowAlwaysDevelop = !Preferences::pIsShowAlwaysDevelop;
  return true;
}

bool App::DevelopCheckVerOrgDBAction() {
  const QFileInfo templateFile(TemplateFile());
  if (!templateFile.exists()) return false;
  General::ShowAlertOK(SqlDateTime(templateFile.lastModified()), QString());
  return true;
}

bool App::FileShowDatabaseFileinFinderAction() {
  General::ShowInFinder(InfoDB::DBFile());
  return true;
}

bool App::FileResetDatabaseFiletoOriginalAction() {
  const QFileInfo workingCopy(InfoDB::WorkingCopyPath());
  if (!workingCopy.exists()) return false;
  const QFileInfo templateFile(TemplateFile());
  if (!templateFile.exists()) return false;
  // Whole seconds: a copy keeps its template's time to the second.
  if (workingCopy.lastModified().toSecsSinceEpoch() ==
      templateFile.lastModified().toSecsSinceEpoch()) {
    General::ShowAlertOK(QStringLiteral("データベースファイル は更新日が同じでした。"),
                         QStringLiteral("リセットする必要はありません。"));
    return false;
  }
  // The rename closes the shared connection, and with it every statement on
  // the working copy, before the file moves.
  QString error;
  const QString backup = InfoDB::RenameFile(&error);
  if (!backup.isEmpty()) {
    General::ShowAlertOK(
        QStringLiteral("これまで使用していたデータベースファイルをリネームしました。"),
        backup);
  } else if (!error.isEmpty()) {
    // The user's annotations stay where they are rather than being deleted.
    // Without the connection back every lookup would fail: the application
    // ends, and the next start connects again.
    if (InfoDB::DB().IsOpen()) {
      General::ShowAlertOK(QStringLiteral("Error"), error);
    } else {
      General::ShowAlertQuit(QStringLiteral("Error"), error);
    }
    return false;
  } else {
    InfoDB::RemoveFile();
  }
  if (InfoDB::Connect()) {
    TableChanges::Notify();
    General::ShowAlertOK(QStringLiteral("データベースファイルをリセットしました。"),
                         QString());
  } else {
    General::ShowAlertQuit(QStringLiteral("Error"), QStringLiteral("Not Connect AJ1 DB"));
  }
  return true;
}
