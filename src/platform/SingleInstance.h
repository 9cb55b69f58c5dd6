#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running instance per data folder. The first start holds a lock file in
// the folder for as long as it runs and listens for later starts; a later
// start finds the lock held and asks the holder to open a window, instead of
// opening the folder's files beside it. A lock left behind by a process that
// has ended does not count.
class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    Held,            // this process holds the folder now
    HeldByAnother,   // a running process holds it
    NoLockPossible,  // the lock file cannot be made (a read-only folder)
  };

  explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the folder's lock for this process, removing a stale one first.
  Claim ClaimFolder();

  // Once the folder is held: answers later starts, each of which raises
  // anotherStart. False when the server cannot listen.
  bool Listen();

  // From a later start: asks the process holding the folder to open a window.
  // True once it has confirmed, within timeoutMs (the holder answers only
  // when its own start-up is over).
  bool HandOver(int timeoutMs) const;

  // The lock file's name inside the folder.
  static QString LockFileName();
  // The local server's name for a folder: the same for every spelling of
  // the folder's path.
  static QString ServerName(const QString& folder);

 signals:
  void anotherStart();

 private:
  void Answer(QLocalSocket* socket);

  QString folder_;
  QLockFile lock_;
  QLocalServer* server_ = nullptr;
};
