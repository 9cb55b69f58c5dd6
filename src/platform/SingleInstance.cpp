#include "platform/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr char kOpenRequest[] = "open\n";
constexpr char kOpenAnswer[] = "ok\n";
constexpr char kRefusedAnswer[] = "no\n";

// How long a later start waits before it tries again, for the holder to
// start listening or to let the folder go.
constexpr int kRetryMs = 100;

int Remaining(const QDeadlineTimer& deadline) {
  return int(std::max<qint64>(deadline.remainingTime(), 0));
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), lock_(QDir(folder).filePath(LockFileName())) {
  // A running holder's lock never goes stale by age, however long it runs;
  // one whose process has ended is stale at once.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  if (server_ != nullptr) server_->close();
  lock_.unlock();
}

QString SingleInstance::LockFileName() { return QStringLiteral("varentis.lock"); }

QString SingleInstance::SocketFolder(QString* why) {
  auto refuse = [why](const QString& reason) {
    if (why != nullptr) *why = reason;
    return QString();
  };
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) return refuse(QStringLiteral("There is no runtime folder."));
  // Checked here as well as by Qt, with the folder itself rather than what a
  // link points to: a server there must be one of this user's processes.
  struct stat info {};
  if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) {
    return refuse(folder + QStringLiteral(": ") +
                  QString::fromLocal8Bit(std::strerror(errno)));
  }
  if (!S_ISDIR(info.st_mode)) {
    return refuse(folder + QStringLiteral(" is not a folder."));
  }
  if (info.st_uid != ::geteuid()) {
    return refuse(folder + QStringLiteral(" belongs to another user."));
  }
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    return refuse(folder + QStringLiteral(" is open to other users."));
  }
  return folder;
}

QString SingleInstance::ServerName(const QString& folder) {
  return ServerName(folder, SocketFolder());
}

QString SingleInstance::ServerName(const QString& folder, const QString& sockets) {
  if (sockets.isEmpty()) return QString();
  QString path = QFileInfo(folder).canonicalFilePath();
  if (path.isEmpty()) path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QByteArray hash =
      QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QDir(sockets).filePath(QStringLiteral("varentis-") +
                                QString::fromLatin1(hash.left(24)));
}

SingleInstance::Claim SingleInstance::ClaimFolder() {
  QDir().mkpath(folder_);
  // Looked up once, with the folder made: Qt warns each time it has to make
  // up a runtime folder.
  if (serverName_.isEmpty() && noServerReason_.isEmpty()) {
    serverName_ = ServerName(folder_, SocketFolder(&noServerReason_));
  }
  if (lock_.tryLock(0)) return Claim::Held;
  return lock_.error() == QLockFile::LockFailedError ? Claim::HeldByAnother
                                                     : Claim::NoLockPossible;
}

SingleInstance::Start SingleInstance::ClaimOrHandOver(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    switch (ClaimFolder()) {
      case Claim::Held:
        return Start::Held;
      case Claim::NoLockPossible:
        return Start::NoLockPossible;
      case Claim::HeldByAnother:
        break;
    }
    if (HandOver(deadline)) return Start::HandedOver;
    if (deadline.hasExpired()) return Start::NoAnswer;
    QThread::msleep(std::min(kRetryMs, Remaining(deadline)));
  }
}

QString SingleInstance::Listen(std::function<bool()> openWindow) {
  openWindow_ = std::move(openWindow);
  if (server_ == nullptr) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket] { Answer(socket); });
        if (socket->canReadLine()) Answer(socket);
      }
    });
  }
  if (server_->isListening()) return QString();
  if (serverName_.isEmpty()) return noServerReason_;
  const QString& name = serverName_;
  if (server_->listen(name)) return QString();
  // Holding the lock, any server of this name was left by an ended process.
  QLocalServer::removeServer(name);
  if (server_->listen(name)) return QString();
  return name + QStringLiteral(": ") + server_->errorString();
}

void SingleInstance::Answer(QLocalSocket* socket) {
  while (socket->canReadLine()) {
    if (socket->readLine() != kOpenRequest) continue;
    const bool opened = openWindow_ && openWindow_();
    socket->write(opened ? kOpenAnswer : kRefusedAnswer);
    socket->flush();
  }
}

bool SingleInstance::HandOver(const QDeadlineTimer& deadline) const {
  if (serverName_.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  // The holder listens once its own start-up is over.
  if (!socket.waitForConnected(Remaining(deadline))) return false;
  socket.write(kOpenRequest);
  if (!socket.waitForBytesWritten(Remaining(deadline))) return false;
  while (!socket.canReadLine()) {
    // Ends early when the holder goes away without answering.
    if (deadline.hasExpired() ||
        !socket.waitForReadyRead(std::max(Remaining(deadline), 1)))
      return false;
  }
  return socket.readLine() == kOpenAnswer;
}
