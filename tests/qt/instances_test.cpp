// One instance per program class and user; close requests over the local socket.
#include "platform/qt/instances.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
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

TEST(Instances, NamesHoldClassAndUserInPlainCharacters) {
    const QString name = QFileInfo(instanceServerName("Gap/Quiz \xE4")).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("vokari-gap_quiz__-"))) << name.toStdString();
    for (QChar c : name)
        EXPECT_TRUE(c.isLetterOrNumber() || c == '-' || c == '_') << name.toStdString();
}

#ifdef Q_OS_UNIX
TEST(Instances, StaleSocketOfACrashedProcessDoesNotBlock) {
    const std::string cls = uniqueClass("Wordhunt");
    const QByteArray path = QDir::temp().filePath(instanceServerName(cls)).toLocal8Bit();
    // A socket file nobody listens on, as a killed process leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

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
    QLocalServer squatter;
    ASSERT_TRUE(squatter.listen(shared));
    QLockFile squattersLock(shared + QStringLiteral(".lock"));
    ASSERT_TRUE(squattersLock.tryLock(0));

    QtUi ui{"voxlern"};
    EXPECT_TRUE(ui.claimInstance(cls));
    EXPECT_FALSE(QtUi("voxlern").claimInstance(cls));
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
