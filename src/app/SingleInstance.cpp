#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <ostream>

namespace glossimo {

namespace {

constexpr int kAnswerWaitMs = 2'000;
constexpr const char* kLockFileName = ".glossimo.lock";
constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kReloadCatalogue = "reload-catalogue\n";

QString LockPath(const std::filesystem::path& folder) {
    return QString::fromStdString((folder / kLockFileName).string());
}

// Socket names live in one folder for the whole machine: the name is a digest of the player
// folder's full path, short enough for any socket path.
QString ServerName(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(folder, error);
    const QByteArray path = QByteArray::fromStdString((error ? folder : full).string());
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("glossimo-") + QString::fromLatin1(digest.left(32));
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
    if (lock_.tryLock(0)) {
        Listen();
        return Claim::Ours;
    }
    return lock_.error() == QLockFile::LockFailedError ? Claim::HeldByAnother : Claim::Unavailable;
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
