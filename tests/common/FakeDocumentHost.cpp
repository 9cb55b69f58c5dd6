/*
 * Implements the document host for tests. Windows passed to AddDocument are held through QPointer,
 * so a window deleted elsewhere drops out of DocumentWindows, and the destructor deletes those
 * still alive. MenuItem creates one named QAction per name on first request and keeps it in a map,
 * which the host owns.
 */
#include "common/FakeDocumentHost.h"

#include "mainwindow/DocumentWindow.h"

FakeDocumentHost::~FakeDocumentHost() {
  // For a window already deleted, data() is null, and deleting null does nothing.
  for (const QPointer<DocumentWindow>& window : windows_) delete window.data();
}

void FakeDocumentHost::AddDocument(DocumentWindow* window) {
  // The counter only rises; CloseDocument does not lower it.
  ++counter;
  windows_.append(window);
}

void FakeDocumentHost::CloseDocument(DocumentWindow* window) {
  windows_.removeAll(window);
  window->close();
}

DocumentWindow* FakeDocumentHost::CreateNewWindow() {
  auto* window = new DocumentWindow(*this);
  window->Initialize(DocumentWindow::Keep::Nothing);
  return window;
}

QList<DocumentWindow*> FakeDocumentHost::DocumentWindows() const {
  QList<DocumentWindow*> open;
  for (const QPointer<DocumentWindow>& window : windows_) {
    if (!window.isNull()) open.append(window.data());
  }
  return open;
}

QAction* FakeDocumentHost::MenuItem(const QString& name) const {
  std::shared_ptr<QAction>& item = items_[name];
  if (!item) {
    item = std::make_shared<QAction>(name);
    item->setObjectName(name);
  }
  return item.get();
}
