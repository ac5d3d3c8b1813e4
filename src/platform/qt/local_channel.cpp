#include "local_channel.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace vox::qt {
namespace {

using Clock = std::chrono::steady_clock;

#ifdef MSG_NOSIGNAL
constexpr int sendFlags = MSG_NOSIGNAL; // a peer that hung up is an error, not a SIGPIPE
#else
constexpr int sendFlags = 0; // SO_NOSIGPIPE is set on the socket instead
#endif

// Close-on-exec, so a started program does not inherit the channel; non-blocking, so
// no peer can hold the event loop or a waiting caller past its time-out.
bool prepare(int fd) {
#ifdef SO_NOSIGPIPE
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on) != 0) return false;
#endif
#ifdef SOCK_CLOEXEC
    (void)fd;
    return true;
#else
    const int flags = ::fcntl(fd, F_GETFL);
    return ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0 && flags >= 0 &&
           ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
#endif
}

UniqueFd streamSocket() {
#ifdef SOCK_CLOEXEC
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
#else
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM, 0));
#endif
    if (fd.valid() && !prepare(fd.get())) fd.reset();
    return fd;
}

int acceptPeer(int listening) {
#ifdef SOCK_CLOEXEC
    return ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
#else
    const int fd = ::accept(listening, nullptr, nullptr);
    if (fd >= 0 && !prepare(fd)) {
        ::close(fd);
        errno = ECONNABORTED;
        return -1;
    }
    return fd;
#endif
}

// False when `path` does not fit a socket address.
bool socketAddress(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, 1 << 30));
}

// The events that came before the deadline; 0 when none did.
short waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready > 0) return entry.revents;
        if (ready == 0 || errno != EINTR) return 0;
    }
}

LocalConnection connectUntil(const QByteArray& path, Clock::time_point deadline) {
    sockaddr_un address;
    if (!socketAddress(path, address)) return {};
    UniqueFd fd = streamSocket();
    if (!fd.valid()) return {};
    for (;;) {
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return {ConnectResult::connected, std::move(fd)};
        switch (errno) {
        case ENOENT:
        case ECONNREFUSED:
        case ENOTDIR:
            return {ConnectResult::nobodyListens, {}};
        case EAGAIN: {
            // The listener's backlog is full; it may make room before the deadline.
            const int wait = std::min(remainingMs(deadline), 10);
            if (wait == 0) return {ConnectResult::timedOut, {}};
            ::poll(nullptr, 0, wait);
            continue;
        }
        case EINPROGRESS:
        case EINTR: {
            // The connection completes in the background.
            if (waitFor(fd.get(), POLLOUT, deadline) == 0) return {ConnectResult::timedOut, {}};
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) return {};
            if (error == 0) return {ConnectResult::connected, std::move(fd)};
            if (error == ECONNREFUSED || error == ENOENT) return {ConnectResult::nobodyListens, {}};
            return {};
        }
        default:
            return {};
        }
    }
}

} // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

int UniqueFd::release() {
    return std::exchange(fd_, -1);
}

void UniqueFd::reset() {
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

LocalConnection connectLocal(const QByteArray& path, int timeoutMs) {
    return connectUntil(path, Clock::now() + std::chrono::milliseconds(timeoutMs));
}

bool sendLocalRequest(const QByteArray& path, const QByteArray& request, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    LocalConnection connection = connectUntil(path, deadline);
    if (connection.result != ConnectResult::connected) return false;
    const int fd = connection.socket.get();
    qsizetype written = 0;
    while (written < request.size()) {
        const ssize_t sent = ::send(fd, request.constData() + written,
                                    static_cast<std::size_t>(request.size() - written), sendFlags);
        if (sent > 0) {
            written += sent;
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitFor(fd, POLLOUT, deadline) == 0) return false;
        } else {
            return false;
        }
    }
    // The peer answers when it has taken the request, or simply hangs up.
    waitFor(fd, POLLIN, deadline);
    return true;
}

struct LocalLineServer::Peer {
    UniqueFd socket;
    std::unique_ptr<QSocketNotifier> notifier; // goes before the descriptor closes
    QByteArray pending;
};

LocalLineServer::LocalLineServer(QByteArray path, Protocol protocol,
                                 std::function<void()> onRequest)
    : path_(std::move(path)), protocol_(std::move(protocol)), onRequest_(std::move(onRequest)) {}

std::unique_ptr<LocalLineServer> LocalLineServer::listen(const QByteArray& path, Protocol protocol,
                                                         std::function<void()> onRequest,
                                                         int& error) {
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        error = ENAMETOOLONG;
        return nullptr;
    }
    UniqueFd fd = streamSocket();
    if (!fd.valid()) {
        error = errno;
        return nullptr;
    }
    // Linux gives the socket file the socket's own mode; elsewhere the chmod does.
    ::fchmod(fd.get(), 0600);
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno;
        return nullptr;
    }
    struct stat info {};
    if (::chmod(path.constData(), 0600) != 0 || ::lstat(path.constData(), &info) != 0 ||
        ::listen(fd.get(), 30) != 0) {
        error = errno;
        ::unlink(path.constData());
        return nullptr;
    }
    std::unique_ptr<LocalLineServer> server(
        new LocalLineServer(path, std::move(protocol), std::move(onRequest)));
    server->fileDevice_ = info.st_dev;
    server->fileInode_ = info.st_ino;
    server->notifier_ = std::make_unique<QSocketNotifier>(fd.get(), QSocketNotifier::Read);
    server->listening_ = std::move(fd);
    LocalLineServer* self = server.get();
    QObject::connect(server->notifier_.get(), &QSocketNotifier::activated, server->notifier_.get(),
                     [self] { self->acceptPending(); });
    return server;
}

LocalLineServer::~LocalLineServer() {
    peers_.clear();
    notifier_.reset();
    listening_.reset();
    // Only the file this server made: a later instance may have put its own there.
    struct stat info {};
    if (::lstat(path_.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
        info.st_dev == fileDevice_ && info.st_ino == fileInode_)
        ::unlink(path_.constData());
}

void LocalLineServer::acceptPending() {
    for (;;) {
        const int fd = acceptPeer(listening_.get());
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: listening again at once would spin.
                notifier_->setEnabled(false);
                QTimer::singleShot(200, notifier_.get(), [this] { notifier_->setEnabled(true); });
            }
            return;
        }
        auto peer = std::make_unique<Peer>();
        peer->socket = UniqueFd(fd);
        peer->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Peer* p = peer.get();
        QObject::connect(p->notifier.get(), &QSocketNotifier::activated, p->notifier.get(),
                         [this, p] { readFrom(*p); });
        peers_.emplace(p, std::move(peer));
    }
}

void LocalLineServer::readFrom(Peer& peer) {
    // All that has come, up to a bound: a peer that keeps sending cannot starve the loop.
    bool ended = false;
    while (peer.pending.size() < 65536) {
        char buffer[4096];
        const ssize_t got = ::read(peer.socket.get(), buffer, sizeof buffer);
        if (got > 0) {
            peer.pending.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK); // hung up or failed
        break;
    }
    qsizetype start = 0;
    for (qsizetype end; (end = peer.pending.indexOf('\n', start)) >= 0; start = end + 1) {
        if (QByteArrayView(peer.pending).sliced(start, end + 1 - start) != protocol_.request)
            continue;
        // Lost when the peer has gone already; the request still counts.
        ::send(peer.socket.get(), protocol_.answer.constData(),
               static_cast<std::size_t>(protocol_.answer.size()), sendFlags);
        // Handled from the event loop, after the peer has its answer.
        QTimer::singleShot(0, notifier_.get(), [onRequest = onRequest_] { onRequest(); });
    }
    peer.pending.remove(0, start);
    if (ended || peer.pending.size() > protocol_.lineLimit) drop(peer);
}

void LocalLineServer::drop(Peer& peer) {
    // The notifier may be the sender of the running slot: it goes from the loop.
    peer.notifier->setEnabled(false);
    peer.notifier.release()->deleteLater();
    peers_.erase(&peer); // closes the descriptor
}

} // namespace vox::qt
