#include "instances.h"

#include "qt_text.h"
#include "qt_ui.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTimer>

namespace vox::qt {
namespace {

constexpr char closeCommand[] = "CLOSE\n";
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

bool someoneListens(const QString& name) {
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool connected = probe.waitForConnected(probeTimeoutMs);
    probe.abort();
    return connected;
}

} // namespace

QString instanceServerName(std::string_view programClass) {
    return QStringLiteral("vokari-%1-%2")
        .arg(plainName(fromWin(programClass)), plainName(userName()));
}

bool sendCloseRequest(const QString& serverName, int timeoutMs) {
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
}

InstanceChannels::InstanceChannels(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

InstanceChannels::~InstanceChannels() = default;

bool InstanceChannels::claim(std::string_view programClass) {
    const QString name = instanceServerName(programClass);
    if (servers_.count(name)) return false;
    // Two programs starting at the same moment must not both win.
    QLockFile lock(QDir::temp().filePath(name + QStringLiteral(".lock")));
    lock.setStaleLockTime(10000);
    lock.tryLock(2000);
    if (someoneListens(name)) return false;
    // A socket left behind by a crashed process must not block.
    QLocalServer::removeServer(name);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) return false;
    QLocalServer& s = *server;
    QObject::connect(&s, &QLocalServer::newConnection, &s, [this, &s] { accept(s); });
    servers_.emplace(name, std::move(server));
    return true;
}

void InstanceChannels::accept(QLocalServer& server) {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, &server, socket] {
            // A probe of a starting instance sends nothing; anything but a whole
            // "CLOSE" line is ignored.
            while (socket->canReadLine()) {
                if (socket->readLine(64) != closeCommand) continue;
                socket->write("OK\n");
                socket->flush();
                // Handled from the event loop, after the peer has its answer.
                QTimer::singleShot(0, &server, [this] { onClose_(); });
            }
            if (socket->bytesAvailable() > 256) socket->abort();
        });
    }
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
