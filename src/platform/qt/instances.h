#pragma once
// One running instance per program class and user: a local socket named after
// both. A second instance finds it taken; "CLOSE\n" over it asks the running
// instance to close its main window.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace vox::qt {

// Where the sockets and their lock files live: a directory only this user can reach
// (the runtime directory, else a private one made under the temporary directory or
// the home directory). Empty when there is none; on Windows the names need none.
QString instanceDirectory();

// "vokari-<lower-case class>-<user>", inside instanceDirectory() where there is one.
QString instanceServerName(std::string_view programClass);

// Sends the close request; false when nobody listens. Waits at most `timeoutMs`
// for the peer to take it. Usable from any thread.
bool sendCloseRequest(const QString& serverName, int timeoutMs);

class InstanceChannels {
public:
    explicit InstanceChannels(std::function<void()> onClose);
    ~InstanceChannels();
    InstanceChannels(const InstanceChannels&) = delete;
    InstanceChannels& operator=(const InstanceChannels&) = delete;

    // False when another process (or this one) already holds the class.
    bool claim(std::string_view programClass);

private:
    struct Channel; // our own socket code on Unix, Qt's local server elsewhere

    std::function<void()> onClose_;
    std::map<QString, std::unique_ptr<Channel>> channels_;
};

} // namespace vox::qt
