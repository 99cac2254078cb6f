#include "app/ui/instance_guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace tw::app::ui {

namespace {

const QByteArray kFront = "front\n";

} // namespace

InstanceGuard::InstanceGuard(const QString& home, QObject* parent)
    : QObject(parent), m_home(home),
      m_lock(std::make_unique<QLockFile>(QDir(home).filePath(QStringLiteral("Tippwerk.lock"))))
{
    // The program runs for hours: only a lock whose process is gone is stale.
    m_lock->setStaleLockTime(0);
}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::socketName(const QString& home)
{
    const QString canonical = QFileInfo(home).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash((canonical.isEmpty() ? home : canonical).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStringLiteral("tippwerk-") + QString::fromLatin1(hash);
}

bool InstanceGuard::claim()
{
    if (!m_lock->tryLock(0)) {
        QString host;
        QString program;
        if (!m_lock->getLockInfo(&m_holderPid, &host, &program))
            m_holderPid = 0;
        // A lock that cannot even be made (a read-only Home) does not mean
        // another copy runs.
        return m_lock->error() != QLockFile::LockFailedError;
    }
    const QString name = socketName(m_home);
    // With the lock held, a socket of that name is left from a copy that died.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(name)) {
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* peer = m_server->nextPendingConnection()) {
                connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                    if (peer->readAll().contains(kFront.trimmed())) {
                        peer->write("ok\n");
                        peer->flush();
                        emit frontRequested();
                    }
                });
            }
        });
    }
    return true;
}

bool InstanceGuard::bringOtherToFront(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketName(m_home));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kFront);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    return socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("ok");
}

} // namespace tw::app::ui
