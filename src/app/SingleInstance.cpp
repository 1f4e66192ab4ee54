// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <ostream>

namespace glossimo {

namespace {

constexpr int kAnswerWaitMs = 2'000;
constexpr int kListenAttempts = 5;
constexpr int kListenRetryMs = 250;
constexpr const char* kLockFileName = ".glossimo.lock";
constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kReloadCatalogue = "reload-catalogue\n";

QString LockPath(const std::filesystem::path& folder) {
    return QString::fromStdString((folder / kLockFileName).string());
}

// The folder of the player's sockets, the same for every process of the player whatever its
// TMPDIR: the session's runtime folder, or /tmp without one.
QString SocketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir() ? runtime
                                                                       : QStringLiteral("/tmp");
}

// The socket's full path, so that Qt places it nowhere else; its name is a digest of the player
// folder's full path, short enough for any socket path.
QString ServerName(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(folder, error);
    const QByteArray path = QByteArray::fromStdString((error ? folder : full).string());
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
    return SocketFolder() + QStringLiteral("/glossimo-") + QString::fromLatin1(digest.left(32));
}

// Whether a game listens for the folder. A game that has only just taken the lock may not
// listen yet, so a missing listener is asked for a few times over about a second.
bool HolderListens(const std::filesystem::path& folder) {
    for (int attempt = 0; attempt < kListenAttempts; ++attempt) {
        if (attempt > 0) QThread::msleep(kListenRetryMs);
        QLocalSocket socket;
        socket.connectToServer(ServerName(folder));
        if (socket.waitForConnected(kAnswerWaitMs)) return true;
    }
    return false;
}

QByteArrayView Line(SingleInstance::Request request) {
    return request == SingleInstance::Request::Raise ? kRaise : kReloadCatalogue;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder, QObject* parent)
    : QObject(parent), folder_(folder), lock_(LockPath(folder)) {
    // A running game's lock never grows stale by age; one whose game has ended is taken over.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::ClaimFolder() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) return Claim::Unavailable;
        if (HolderListens(folder_) || !TakeOverLock()) return Claim::HeldByAnother;
    }
    Listen();
    return Claim::Ours;
}

// The lock's holder lives on but listens no more: a game that closed its window and is stuck on
// its way out, whose lock would otherwise keep the player out of the game until it is killed.
bool SingleInstance::TakeOverLock() {
    if (!lock_.removeStaleLockFile()) {
        std::error_code error;
        std::filesystem::remove(LockPath(folder_).toStdString(), error);
    }
    return lock_.tryLock(0);
}

void SingleInstance::Listen() {
    const QString name = ServerName(folder_);
    if (server_.listen(name)) return;
    // A socket left by a game that ended without closing it: the lock says nobody uses it.
    QLocalServer::removeServer(name);
    server_.listen(name);
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Serve(*socket); });
        Serve(*socket);
    }
}

void SingleInstance::Serve(QLocalSocket& socket) {
    while (socket.canReadLine()) {
        const QByteArray line = socket.readLine();
        if (line == kRaise) emit raiseRequested();
        if (line == kReloadCatalogue) emit reloadCatalogueRequested();
    }
}

bool SingleInstance::Tell(const std::filesystem::path& folder, Request request) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(folder));
    if (!socket.waitForConnected(kAnswerWaitMs)) return false;
    socket.write(Line(request).data(), Line(request).size());
    const bool sent = socket.waitForBytesWritten(kAnswerWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kAnswerWaitMs);
    }
    return sent;
}

int HandOverToRunningGame(const std::filesystem::path& folder, std::ostream& err) {
    err << "游戏已在运行。\n";
    SingleInstance::Tell(folder, SingleInstance::Request::Raise);
    return 0;
}

}  // namespace glossimo
