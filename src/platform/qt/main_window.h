#pragma once
// The main window: a menu from a menu resource, a client area the program
// paints, commands by menu id, closing through the window procedure.

#include "platform/resources.h"
#include "platform/menu.h"
#include "platform/window.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QEventLoop;
class QMenuBar;

namespace vox::qt {

// Fills a menu bar from a parsed menu; the actions by command id. Triggering an
// action calls `command` with its id and leaves the check mark to the program.
std::map<int, QAction*> buildMenuBar(QMenuBar& bar, const vox::ui::Menu& menu,
                                     std::function<void(int)> command);

// The Qt window; its close button asks the procedure instead of closing.
class MainFrame final : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
};

class QtMainWindow final : public vox::ui::MainWindow {
public:
    QtMainWindow(const vox::resources::Catalog& catalog, const vox::ui::MainWindowSpec& windowSpec,
                 vox::ui::WindowProcedure& procedure);
    ~QtMainWindow() override;
    QtMainWindow(const QtMainWindow&) = delete;
    QtMainWindow& operator=(const QtMainWindow&) = delete;

    // Shows the window and runs until destroy().
    int run();
    // As if the user closed the window (another program asked for it).
    void requestClose();

    MainFrame* frame() const { return frame_.get(); }
    QAction* action(int id) const;
    bool destroyed() const { return destroyed_; }

    void setTitle(std::string_view title) override;
    void setMenuChecked(int id, bool on) override;
    void setMenuEnabled(int id, bool on) override;
    void repaint() override;
    void destroy() override;

private:
    vox::ui::MainWindowSpec windowSpec_;
    vox::ui::WindowProcedure& procedure_;
    std::unique_ptr<MainFrame> frame_;
    QWidget* canvas_ = nullptr;
    std::map<int, QAction*> actions_;
    QEventLoop* loop_ = nullptr;
    bool destroyed_ = false;
};

} // namespace vox::qt
