// One instance per program class and user; close requests over the local socket.
#include "platform/qt/instances.h"
#include "platform/qt/qt_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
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
    const QString name = instanceServerName("Gap/Quiz \xE4");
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
    void command(vox::ui::MainWindow&, int) override {}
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
    EXPECT_EQ(ui.runMainWindow({cls, "Titel", "", "", false}, proc), 0);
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
    EXPECT_EQ(ui.runMainWindow({cls, "Titel", "", "", false}, proc), 0);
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
