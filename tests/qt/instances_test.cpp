// One instance per program class and user; close requests over the local socket.
#include "platform/qt/instances.h"
#include "platform/qt/local_channel.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace vox::qt {
namespace {

// A class name of its own per test run, so parallel runs do not meet.
std::string uniqueClass(const char* base) {
    return std::string(base) + std::to_string(QCoreApplication::applicationPid());
}

TEST(Instances, SecondClaimOfAClassFails) {
    const std::string cls = uniqueClass("Gapquiz");
    {
        QtUi first{"voxlern"};
        ASSERT_TRUE(first.claimInstance(cls));
        EXPECT_FALSE(first.claimInstance(cls));
        QtUi second{"voxlern"};
        EXPECT_FALSE(second.claimInstance(cls));
        EXPECT_TRUE(second.claimInstance(uniqueClass("Voxfile")));
    }
    QtUi later{"voxlern"}; // the first instance has ended
    EXPECT_TRUE(later.claimInstance(cls));
}

#ifdef Q_OS_UNIX
// The claim is guarded by a lock the system drops with its holder; a holder that hangs
// delays a start by two seconds, never for good. The lock file stays empty and private.
TEST(Instances, AHungClaimDelaysAStartButDoesNotBlockIt) {
    const std::string cls = uniqueClass("Wordhunt");
    const QByteArray lockPath = QFile::encodeName(instanceServerName(cls) + ".lock");
    const int holder = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    QElapsedTimer clock;
    clock.start();
    QtUi ui{"voxlern"};
    EXPECT_TRUE(ui.claimInstance(cls));
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_LT(clock.elapsed(), 10000);
    ::close(holder);

    clock.restart();
    EXPECT_FALSE(QtUi("voxlern").claimInstance(cls));
    EXPECT_LT(clock.elapsed(), 1000) << "a free lock is taken at once";
    struct stat info {};
    ASSERT_EQ(::lstat(lockPath.constData(), &info), 0);
    EXPECT_EQ(info.st_size, 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}
#endif

TEST(Instances, NamesHoldClassAndUserInPlainCharacters) {
    const QString name = QFileInfo(instanceServerName("Gap/Quiz \xE4")).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("vokari-gap_quiz__-"))) << name.toStdString();
    for (QChar c : name)
        EXPECT_TRUE(c.isLetterOrNumber() || c == '-' || c == '_') << name.toStdString();
}

#ifdef Q_OS_UNIX
// A socket bound at `path`, listening when `backlog` is given: what another process
// leaves or holds there.
UniqueFd boundSocket(const QString& path, std::optional<int> backlog) {
    const QByteArray bytes = QFile::encodeName(path);
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!fd.valid() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path))
        return {};
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        (backlog && ::listen(fd.get(), *backlog) != 0))
        return {};
    return fd;
}

TEST(Instances, StaleSocketOfACrashedProcessDoesNotBlock) {
    const std::string cls = uniqueClass("Wordhunt");
    const QString path = instanceServerName(cls);
    // A socket file nobody listens on, as a killed process leaves it.
    ASSERT_TRUE(boundSocket(path, std::nullopt).valid());
    ASSERT_TRUE(QFile::exists(path));

    QtUi ui{"voxlern"};
    EXPECT_TRUE(ui.claimInstance(cls));
    EXPECT_FALSE(QtUi("voxlern").claimInstance(cls));
}

// Sets environment variables for one test and restores them.
class Environment {
public:
    void set(const char* name, const QByteArray& value) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

bool privateToUs(const QString& directory) {
    struct stat info {};
    return ::lstat(QFile::encodeName(directory).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Another account can create any name in the shared temporary directory first; the
// programs must start all the same.
TEST(Instances, NamesInTheSharedTemporaryDirectoryDoNotBlock) {
    const std::string cls = uniqueClass("Picshow");
    const QString name = instanceServerName(cls);
    EXPECT_TRUE(privateToUs(QFileInfo(name).absolutePath())) << name.toStdString();
    EXPECT_NE(QFileInfo(name).absolutePath(), QDir(QDir::tempPath()).absolutePath());

    const QString shared = QDir::temp().filePath(QFileInfo(name).fileName());
    const UniqueFd squatter = boundSocket(shared, 5);
    ASSERT_TRUE(squatter.valid());
    QLockFile squattersLock(shared + QStringLiteral(".lock"));
    ASSERT_TRUE(squattersLock.tryLock(0));

    QtUi ui{"voxlern"};
    EXPECT_TRUE(ui.claimInstance(cls));
    EXPECT_FALSE(QtUi("voxlern").claimInstance(cls));
    QFile::remove(shared);
}

// A runtime directory others can enter, or a private name under the temporary
// directory that is not a directory of ours, is passed over for the next place; with
// no place at all the program runs unguarded rather than not at all.
TEST(Instances, UnsafePlacesArePassedOver) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString open = root.filePath(QStringLiteral("offen"));
    const QString temp = root.filePath(QStringLiteral("tmp"));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(open) && QDir().mkpath(temp) && QDir().mkpath(home));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther));
    // Someone else's name: a link into a directory they control.
    ASSERT_TRUE(QFile::link(open, temp + QStringLiteral("/vokari-") + QString::number(::getuid())));

    Environment env;
    env.set("XDG_RUNTIME_DIR", QFile::encodeName(open));
    env.set("TMPDIR", QFile::encodeName(temp));
    env.set("HOME", QFile::encodeName(home));
    EXPECT_EQ(instanceDirectory(), home + QStringLiteral("/.vokari"));
    EXPECT_TRUE(privateToUs(instanceDirectory()));
    const std::string cls = uniqueClass("Gapquiz");
    {
        QtUi ui{"voxlern"};
        EXPECT_TRUE(ui.claimInstance(cls));
        EXPECT_FALSE(QtUi("voxlern").claimInstance(cls));
    }

    // A private runtime directory is taken as it is.
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner));
    EXPECT_EQ(instanceDirectory(), open);

    env.set("XDG_RUNTIME_DIR", QByteArray());
    env.set("HOME", "/proc/gibt-es-nicht");
    EXPECT_EQ(instanceDirectory(), QString());
    QtUi ui{"voxlern"};
    EXPECT_TRUE(ui.claimInstance(cls));
    EXPECT_FALSE(ui.requestClose(cls));
}

// Runs the event loop until `done`; false when it never is (the test fails, not hangs).
bool loopUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 1000; ++round) {
        if (done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ::poll(nullptr, 0, 5);
    }
    return done();
}

// Another program at the other end of the channel, sending what a test says.
class Peer {
public:
    explicit Peer(const QString& name) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const QByteArray path = QFile::encodeName(name);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        connected_ =
            ::connect(fd_.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    bool connected() const { return connected_; }
    bool send(const QByteArray& bytes) {
        return ::send(fd_.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()),
                      MSG_NOSIGNAL) == bytes.size();
    }
    // Everything the channel has sent so far; `ended` once it hung up.
    const QByteArray& received() {
        char buffer[256];
        while (!ended_) {
            const ssize_t got = ::recv(fd_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                received_.append(buffer, got);
            } else if (got < 0 && errno == EINTR) {
                continue;
            } else {
                ended_ = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                break;
            }
        }
        return received_;
    }
    bool ended() {
        received();
        return ended_;
    }
    void hangUp() { fd_.reset(); }

private:
    UniqueFd fd_;
    bool connected_ = false, ended_ = false;
    QByteArray received_;
};

int openDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

// Only a whole "CLOSE" line asks; anything else is ignored, and a peer that piles up
// more than 256 bytes without a line end is dropped while the channel serves the next.
TEST(Instances, OnlyAWholeCloseLineAsksAndFloodingPeersAreDropped) {
    const std::string cls = uniqueClass("Gapquiz");
    int closes = 0;
    InstanceChannels channels([&] { ++closes; });
    ASSERT_TRUE(channels.claim(cls));
    const QString name = instanceServerName(cls);

    struct Case {
        const char* what;
        std::vector<QByteArray> chunks; // the event loop runs between them
        bool dropped;
        int closes;
    };
    const Case cases[] = {
        {"nothing", {}, false, 0},
        {"a line in pieces", {"CL", "OS", "E\n"}, false, 1},
        {"look-alikes", {"close\nCLOSE \n CLOSE\nXCLOSE\nCLOSE\r\nCLOSE", "X\n"}, false, 0},
        {"two lines at once", {"CLOSE\nCLOSE\n"}, false, 2},
        {"300 bytes without a line end", {QByteArray(300, 'x')}, true, 0},
        {"300 bytes without a line end, in two pieces",
         {QByteArray(200, 'x'), QByteArray(100, 'x')},
         true,
         0},
        {"a long line sent whole", {QByteArray(1000, 'x') + '\n'}, false, 0},
        {"lines of junk", {QByteArray(250, 'x') + '\n', QByteArray(250, 'y') + '\n'}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = closes;
        Peer peer(name);
        ASSERT_TRUE(peer.connected());
        for (const QByteArray& chunk : c.chunks) {
            ASSERT_TRUE(peer.send(chunk));
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
        }
        if (c.dropped) {
            EXPECT_TRUE(loopUntil([&] { return peer.ended(); }));
            EXPECT_EQ(peer.received(), QByteArray());
        } else {
            // A last request shows the peer is still served and what came before.
            ASSERT_TRUE(peer.send("CLOSE\n"));
            const QByteArray answers = QByteArray("OK\n").repeated(c.closes + 1);
            EXPECT_TRUE(loopUntil([&] { return peer.received().size() >= answers.size(); }));
            EXPECT_EQ(peer.received(), answers);
            EXPECT_FALSE(peer.ended());
        }
        const int expected = c.closes + (c.dropped ? 0 : 1);
        EXPECT_TRUE(loopUntil([&] { return closes - before >= expected; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(closes - before, expected);
    }
}

// Probes send nothing and leave; a requester may leave before its answer. Neither
// harms the channel or leaves a descriptor open in the listening program.
TEST(Instances, PeersThatHangUpLeaveNothingOpen) {
    const std::string cls = uniqueClass("Voxfile");
    int closes = 0;
    InstanceChannels channels([&] { ++closes; });
    ASSERT_TRUE(channels.claim(cls));
    const QString name = instanceServerName(cls);
    QCoreApplication::processEvents();
    const int baseline = openDescriptors();
    {
        std::vector<std::unique_ptr<Peer>> peers;
        for (const char* sent : {"", "", "CLO", "CLOSE\n"}) {
            peers.push_back(std::make_unique<Peer>(name));
            ASSERT_TRUE(peers.back()->connected());
            if (*sent) {
                ASSERT_TRUE(peers.back()->send(sent));
            }
        }
        QCoreApplication::processEvents();
        // Gone before the channel has read, or answered, anything.
        peers.back()->hangUp();
    }
    EXPECT_TRUE(loopUntil([&] { return openDescriptors() == baseline && closes == 1; }));
    EXPECT_EQ(openDescriptors(), baseline);
    EXPECT_EQ(closes, 1);

    Peer next(name);
    ASSERT_TRUE(next.connected() && next.send("CLOSE\n"));
    EXPECT_TRUE(loopUntil([&] { return next.received() == "OK\n" && closes == 2; }));
}

// The socket file admits this user alone, whatever the umask, and goes with the
// channel; a socket a later instance put at the same path stays.
TEST(Instances, SocketFileIsPrivateAndGoesWithItsChannel) {
    const std::string cls = uniqueClass("Wordhunt");
    const QByteArray path = QFile::encodeName(instanceServerName(cls));
    const mode_t umask = ::umask(0);
    auto first = std::make_unique<InstanceChannels>([] {});
    const bool claimed = first->claim(cls);
    ::umask(umask);
    ASSERT_TRUE(claimed);
    struct stat info {};
    ASSERT_EQ(::lstat(path.constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    first.reset();
    EXPECT_NE(::lstat(path.constData(), &info), 0);

    first = std::make_unique<InstanceChannels>([] {});
    ASSERT_TRUE(first->claim(cls));
    ASSERT_EQ(::unlink(path.constData()), 0); // someone removed it; a new instance starts
    InstanceChannels second([] {});
    ASSERT_TRUE(second.claim(cls));
    first.reset();
    EXPECT_EQ(::lstat(path.constData(), &info), 0);
    EXPECT_FALSE(InstanceChannels([] {}).claim(cls));
}

// A close request waits for the answer no longer than its time-out, and one that
// cannot be made fails.
TEST(Instances, CloseRequestsToSilentOrMissingListeners) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString silent = dir.filePath(QStringLiteral("still"));
    const UniqueFd listener = boundSocket(silent, 5);
    ASSERT_TRUE(listener.valid());
    // Taken by the socket, never answered: delivered all the same.
    EXPECT_TRUE(sendCloseRequest(silent, 200));

    const QString stale = dir.filePath(QStringLiteral("alt"));
    ASSERT_TRUE(boundSocket(stale, std::nullopt).valid());
    EXPECT_FALSE(sendCloseRequest(stale, 200));
    EXPECT_FALSE(sendCloseRequest(dir.filePath(QStringLiteral("fehlt")), 200));
    EXPECT_FALSE(sendCloseRequest(dir.filePath(QString(200, QLatin1Char('x'))), 200));
}

#endif

TEST(Instances, CloseRequestWithoutListenerFailsQuickly) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(QtUi("voxlern").requestClose(uniqueClass("Niemand")));
    EXPECT_LT(clock.elapsed(), 1000);
}

class ClosingProcedure : public vox::ui::WindowProcedure {
public:
    std::function<void()> onCreated;
    int closeRequests = 0;
    ~ClosingProcedure() override { *alive_ = false; }
    void created(vox::ui::MainWindow& w) override {
        // A safety net: the test fails instead of hanging. It must not fire into a later
        // test's event loop once this window is gone.
        QTimer::singleShot(8000, [&w, alive = alive_] {
            if (*alive) w.destroy();
        });
        if (onCreated) onCreated();
    }
    void command(vox::ui::MainWindow&, vox::ui::ControlId) override {}
    void closeRequested(vox::ui::MainWindow& w) override {
        ++closeRequests;
        w.destroy();
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

TEST(Instances, CloseRequestReachesTheListeningWindow) {
    const std::string cls = uniqueClass("Gapedit");
    QtUi ui{"voxlern"};
    ASSERT_TRUE(ui.claimInstance(cls));
    ClosingProcedure proc;
    std::atomic<bool> delivered = false;
    std::thread peer;
    proc.onCreated = [&] {
        // Another program asks; it blocks, so it runs beside this event loop.
        peer = std::thread([&] { delivered = QtUi("voxlern").requestClose(cls); });
    };
    EXPECT_EQ(ui.runMainWindow(test::plainWindow(cls, "Titel"), proc), 0);
    peer.join();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(proc.closeRequests, 1);
}

TEST(Instances, CloseRequestBeforeTheWindowIsKeptForIt) {
    const std::string cls = uniqueClass("Voxfile");
    QtUi ui{"voxlern"};
    ASSERT_TRUE(ui.claimInstance(cls));
    std::atomic<bool> done = false, delivered = false;
    std::thread peer([&] {
        delivered = QtUi("voxlern").requestClose(cls);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    peer.join();
    QCoreApplication::processEvents();
    ASSERT_TRUE(delivered);
    ClosingProcedure proc;
    EXPECT_EQ(ui.runMainWindow(test::plainWindow(cls, "Titel"), proc), 0);
    EXPECT_EQ(proc.closeRequests, 1);
}

TEST(Programs, StartWithArgumentsWithoutShell) {
    QtUi ui{"voxlern"};
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("true"));
    if (shell.isEmpty()) GTEST_SKIP() << "no 'true' program";
    EXPECT_TRUE(ui.startProgram(shell.toStdString(), {"a b", "$HOME", ";"}));
    EXPECT_FALSE(ui.startProgram("/gibt/es/nicht", {}));
}

} // namespace
} // namespace vox::qt
