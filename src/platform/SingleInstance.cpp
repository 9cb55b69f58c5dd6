#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr char kOpenRequest[] = "open\n";
constexpr char kOpenAnswer[] = "ok\n";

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

QString SingleInstance::ServerName(const QString& folder) {
  QString path = QFileInfo(folder).canonicalFilePath();
  if (path.isEmpty()) path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QByteArray hash =
      QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QStringLiteral("varentis-") + QString::fromLatin1(hash.left(24));
}

SingleInstance::Claim SingleInstance::ClaimFolder() {
  QDir().mkpath(folder_);
  if (lock_.tryLock(0)) return Claim::Held;
  return lock_.error() == QLockFile::LockFailedError ? Claim::HeldByAnother
                                                     : Claim::NoLockPossible;
}

bool SingleInstance::Listen() {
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
  const QString name = ServerName(folder_);
  if (server_->listen(name)) return true;
  // Holding the lock, any server of this name was left by an ended process.
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

void SingleInstance::Answer(QLocalSocket* socket) {
  while (socket->canReadLine()) {
    if (socket->readLine() != kOpenRequest) continue;
    socket->write(kOpenAnswer);
    socket->flush();
    emit anotherStart();
  }
}

bool SingleInstance::HandOver(int timeoutMs) const {
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  // The holder listens once its own start-up is over.
  for (;;) {
    socket.connectToServer(ServerName(folder_));
    if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0))))
      break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);
  }
  socket.write(kOpenRequest);
  if (!socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
    return false;
  }
  while (!socket.canReadLine()) {
    if (deadline.hasExpired()) return false;
    if (!socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
      return false;
    }
  }
  return socket.readLine() == kOpenAnswer;
}
