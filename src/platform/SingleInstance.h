#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

class QDeadlineTimer;
class QLocalServer;
class QLocalSocket;

// One running instance per data folder. The first start holds a lock file in
// the folder for as long as it runs and listens for later starts; a later
// start finds the lock held and asks the holder to open a window, instead of
// opening the folder's files beside it. A lock left behind by a process that
// has ended does not count.
//
// The two talk over a local socket in the user's runtime folder, which only
// the user can enter: no other account can put a server of its own where a
// later start looks, nor take the name before the holder listens.
class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    Held,            // this process holds the folder now
    HeldByAnother,   // a running process holds it
    NoLockPossible,  // the lock file cannot be made (a read-only folder)
  };

  // How a start ends up once it has claimed the folder or handed over.
  enum class Start {
    Held,            // this process holds the folder and starts
    HandedOver,      // the holder opened a window for this start
    NoLockPossible,  // as Claim::NoLockPossible
    NoAnswer,        // the holder opened no window in time
  };

  explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the folder's lock for this process, removing a stale one first.
  Claim ClaimFolder();

  // Takes the folder, or has the process holding it open a window. A holder
  // that is quitting opens none: this start then waits, up to timeoutMs, for
  // it to let the folder go and takes it itself.
  Start ClaimOrHandOver(int timeoutMs);

  // Once the folder is held (ClaimFolder was called): answers later starts, asking
  // openWindow for each; what it returns tells the later start whether a window opened.
  // Empty when listening; otherwise why it cannot.
  QString Listen(std::function<bool()> openWindow);

  // After ClaimFolder, one request to the process holding the folder: true once it has
  // confirmed that it opened a window, before the deadline (the holder
  // answers only when its own start-up is over).
  bool HandOver(const QDeadlineTimer& deadline) const;

  // The lock file's name inside the folder.
  static QString LockFileName();
  // The user's runtime folder when only the user can enter it; empty
  // otherwise, with the reason in why.
  static QString SocketFolder(QString* why = nullptr);
  // The local server's path for a data folder, inside SocketFolder(): the
  // same for every spelling of the data folder's path; empty when there is
  // no socket folder.
  static QString ServerName(const QString& folder);

 private:
  static QString ServerName(const QString& folder, const QString& sockets);

  void Answer(QLocalSocket* socket);

  QString folder_;
  QString serverName_;
  QString noServerReason_;
  QLockFile lock_;
  QLocalServer* server_ = nullptr;
  std::function<bool()> openWindow_;
};
