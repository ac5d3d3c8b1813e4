#pragma once
// A line channel over an AF_UNIX stream socket (Unix only). Qt's local sockets would
// map Qt Network and the Kerberos, proxy and resolver libraries behind it into every
// program before its first paint, for a handful of bytes per close request.

#include <QByteArray>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace vox::qt {

// One owned file descriptor, closed when it goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd() { reset(); }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset();

private:
    int fd_ = -1;
};

// How a connection attempt ended.
enum class ConnectResult { connected, nobodyListens, timedOut, failed };

struct LocalConnection {
    ConnectResult result = ConnectResult::failed;
    UniqueFd socket; // non-blocking; valid only when connected
};

// Connects to the socket at `path`, waiting at most `timeoutMs` for room in a full
// backlog. Never blocks longer; usable from any thread.
LocalConnection connectLocal(const QByteArray& path, int timeoutMs);

// Sends `request` and waits for the peer's answer or its hang-up, all within
// `timeoutMs`. False when nobody listens or the request could not be written in time.
bool sendLocalRequest(const QByteArray& path, const QByteArray& request, int timeoutMs);

// Listens on `path` (mode 0600) for peers that send lines. A line equal to `request`
// is answered with `answer` and reported to `onRequest` from the event loop; other
// lines are ignored; a peer whose unfinished line grows past `lineLimit` is dropped.
// The socket file goes with the server.
class LocalLineServer {
public:
    struct Protocol {
        QByteArray request;
        QByteArray answer;
        qsizetype lineLimit = 256;
    };

    // Null with `error` (an errno value) set when the socket cannot be made.
    static std::unique_ptr<LocalLineServer> listen(const QByteArray& path, Protocol protocol,
                                                   std::function<void()> onRequest, int& error);
    ~LocalLineServer();
    LocalLineServer(const LocalLineServer&) = delete;
    LocalLineServer& operator=(const LocalLineServer&) = delete;

private:
    struct Peer;
    LocalLineServer(QByteArray path, Protocol protocol, std::function<void()> onRequest);
    void acceptPending();
    void readFrom(Peer& peer);
    void drop(Peer& peer);

    QByteArray path_;
    Protocol protocol_;
    std::function<void()> onRequest_;
    UniqueFd listening_;
    unsigned long long fileDevice_ = 0, fileInode_ = 0; // the socket file this server made
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<Peer*, std::unique_ptr<Peer>> peers_;
};

} // namespace vox::qt
