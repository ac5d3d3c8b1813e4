#include "instances.h"

#include "qt_text.h"
#include "qt_ui.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#ifdef Q_OS_UNIX
#include "local_channel.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#endif

namespace vox::qt {
namespace {

constexpr char closeCommand[] = "CLOSE\n";
constexpr char closeAnswer[] = "OK\n";
// More than this of an unfinished line and the peer is dropped.
constexpr qsizetype pendingLimit = 256;
constexpr int probeTimeoutMs = 500;
constexpr int requestTimeoutMs = 3000;

// Socket names allow only a plain set of characters everywhere.
QString plainName(const QString& text) {
    QString out;
    for (QChar c : text.toLower())
        out +=
            (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_') ? c : QChar('_');
    return out;
}

QString userName() {
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return name;
    }
    return QStringLiteral("user");
}

#ifdef Q_OS_UNIX
// A socket path must fit sockaddr_un (108 bytes with the name that follows).
constexpr qsizetype directoryLengthLimit = 60;

// A directory, not a link, of this user, that nobody else can enter or change.
bool isPrivateDirectory(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// `path` made (mode 0700) where missing; one of ours with a looser mode is tightened.
bool makePrivateDirectory(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) return false;
    return isPrivateDirectory(path);
}
#endif

bool someoneListens(const QString& name) {
#ifdef Q_OS_UNIX
    return connectLocal(QFile::encodeName(name), probeTimeoutMs).result == ConnectResult::connected;
#else
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool connected = probe.waitForConnected(probeTimeoutMs);
    probe.abort();
    return connected;
#endif
}

#ifndef Q_OS_UNIX
void acceptClients(QLocalServer& server, const std::function<void()>& onClose) {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [&server, socket, onClose] {
            // A probe of a starting instance sends nothing; anything but a whole
            // "CLOSE" line is ignored.
            while (socket->canReadLine()) {
                if (socket->readLine(64) != closeCommand) continue;
                socket->write(closeAnswer);
                socket->flush();
                // Handled from the event loop, after the peer has its answer.
                QTimer::singleShot(0, &server, onClose);
            }
            if (socket->bytesAvailable() > pendingLimit) socket->abort();
        });
    }
}
#endif

} // namespace

QString instanceDirectory() {
#ifdef Q_OS_UNIX
    // Never the shared temporary directory itself: another account could take the
    // names there first and make every start believe the program already runs.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && runtime.size() <= directoryLengthLimit &&
        isPrivateDirectory(runtime))
        return QString::fromLocal8Bit(runtime);
    const QString own = QStringLiteral("vokari-%1").arg(::getuid());
    for (const QString& candidate : {QDir::tempPath() + QLatin1Char('/') + own,
                                     QDir::homePath() + QStringLiteral("/.vokari")}) {
        const QByteArray path = QFile::encodeName(QDir::cleanPath(candidate));
        if (path.startsWith('/') && path.size() <= directoryLengthLimit &&
            makePrivateDirectory(path))
            return QString::fromLocal8Bit(path);
    }
    return {};
#else
    return QDir::tempPath(); // per user on Windows; the sockets are named pipes there
#endif
}

QString instanceServerName(std::string_view programClass) {
    const QString name = QStringLiteral("vokari-%1-%2")
                             .arg(plainName(fromWin(programClass)), plainName(userName()).left(24));
#ifdef Q_OS_UNIX
    const QString directory = instanceDirectory();
    return directory.isEmpty() ? QString() : directory + QLatin1Char('/') + name;
#else
    return name;
#endif
}

bool sendCloseRequest(const QString& serverName, int timeoutMs) {
    if (serverName.isEmpty()) return false;
#ifdef Q_OS_UNIX
    return sendLocalRequest(QFile::encodeName(serverName), closeCommand, timeoutMs);
#else
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(closeCommand);
    auto remaining = [&] { return std::max(0, timeoutMs - static_cast<int>(clock.elapsed())); };
    if (!socket.waitForBytesWritten(remaining())) return false;
    // The peer answers when it has taken the request, or simply hangs up.
    if (socket.bytesAvailable() == 0) socket.waitForReadyRead(remaining());
    socket.abort();
    return true;
#endif
}

#ifdef Q_OS_UNIX
// Held while a program claims its channel. A lock on a file that stays in the private
// directory: the system lets go of it when its holder ends, so it never goes stale, and
// nothing is written or flushed to the disk at every start.
class ClaimLock {
public:
    ClaimLock(const QByteArray& path, int timeoutMs) {
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) return;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno == EINTR) continue;
            // A holder that hangs is waited for a while only: the start goes on.
            if (errno != EWOULDBLOCK || clock.elapsed() >= timeoutMs) return;
            ::usleep(5000);
        }
    }
    ~ClaimLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    ClaimLock(const ClaimLock&) = delete;
    ClaimLock& operator=(const ClaimLock&) = delete;

private:
    int fd_ = -1;
};

struct InstanceChannels::Channel {
    std::unique_ptr<LocalLineServer> server;
};
#else
struct InstanceChannels::Channel {
    QLocalServer server;
};
#endif

InstanceChannels::InstanceChannels(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

InstanceChannels::~InstanceChannels() = default;

bool InstanceChannels::claim(std::string_view programClass) {
    const QString name = instanceServerName(programClass);
    // Without a private place the program runs unguarded rather than not at all.
    if (name.isEmpty()) return true;
    if (channels_.count(name)) return false;
        // Two programs starting at the same moment must not both win.
#ifdef Q_OS_UNIX
    const ClaimLock lock(QFile::encodeName(name + QStringLiteral(".lock")), 2000);
#else
    QLockFile lock(QDir::temp().filePath(name + QStringLiteral(".lock")));
    lock.setStaleLockTime(10000);
    lock.tryLock(2000);
#endif
    if (someoneListens(name)) return false;
    auto channel = std::make_unique<Channel>();
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(name);
    // A socket left behind by a crashed process must not block.
    ::unlink(path.constData());
    int error = 0;
    channel->server = LocalLineServer::listen(
        path, {closeCommand, closeAnswer, pendingLimit}, [this] { onClose_(); }, error);
    if (!channel->server) return false;
#else
    // A socket left behind by a crashed process must not block.
    QLocalServer::removeServer(name);
    QLocalServer& server = channel->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) return false;
    QObject::connect(&server, &QLocalServer::newConnection, &server,
                     [&server, this] { acceptClients(server, [this] { onClose_(); }); });
#endif
    channels_.emplace(name, std::move(channel));
    return true;
}

bool QtUi::claimInstance(std::string_view programClass) {
    if (!instances_) instances_ = std::make_unique<InstanceChannels>([this] { onCloseRequest(); });
    return instances_->claim(programClass);
}

bool QtUi::requestClose(std::string_view programClass) {
    return sendCloseRequest(instanceServerName(programClass), requestTimeoutMs);
}

bool QtUi::startProgram(const std::string& executable, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& argument : arguments)
        args << fromWin(argument);
    return QProcess::startDetached(fromWin(executable), args);
}

} // namespace vox::qt
