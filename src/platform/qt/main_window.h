#pragma once
// The main window: controls from a layout resource, a menu and an accelerator
// table from resources, a client area the program paints, commands by id,
// closing through the window procedure.

#include "platform/accelerators.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "qt_controls.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QEventLoop;
class QMenuBar;

namespace vox::qt {

class PictureStore;
using ProgMeterFactory = QWidget* (*)(QWidget* parent);
using LayoutReader = QWidget* (*)(const QByteArray& ui, QWidget* owner, QString& error);

// Fills a menu bar from a parsed menu; the actions by command id. Triggering an
// action calls `command` with its id and leaves the check mark to the program.
std::map<ui::ControlId, QAction*> buildMenuBar(QMenuBar& bar, const vox::ui::Menu& menu,
                                               std::function<void(ui::ControlId)> command);

// The Qt window; its close button asks the procedure instead of closing.
class MainFrame final : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
};

class QtMainWindow final : public QtControls<vox::ui::MainWindow> {
public:
    struct Services {
        const vox::resources::Catalog& catalog;
        const PictureStore& pictures;
        ProgMeterFactory progMeter = nullptr;
        LayoutReader layoutReader = nullptr;
    };
    QtMainWindow(const Services& services, const vox::ui::MainWindowSpec& windowSpec,
                 vox::ui::WindowProcedure& procedure);
    ~QtMainWindow() override;
    QtMainWindow(const QtMainWindow&) = delete;
    QtMainWindow& operator=(const QtMainWindow&) = delete;

    // Shows the window and runs until destroy().
    int run();
    // As if the user closed the window (another program asked for it).
    void requestClose();

    MainFrame* frameWidget() const { return frame_.get(); }
    QWidget* canvas() const { return canvas_; }
    QAction* action(ui::ControlId id) const;
    bool destroyed() const { return destroyed_; }

    void setTitle(std::string_view title) override;
    void describePainting(std::string_view text) override;
    void setMenuChecked(ui::ControlId id, bool on) override;
    void setMenuEnabled(ui::ControlId id, bool on) override;
    bool isMenuEnabled(ui::ControlId id) const override;
    void repaint() override;
    vox::ui::Rect frame() const override;
    void setFrame(const vox::ui::Rect& frame) override;
    vox::ui::Rect controlRect(ui::ControlId id) const override;
    void destroy() override;

private:
    void buildLayout(const Services& services);
    void buildMenu(const vox::resources::Catalog& catalog);
    void loadAccelerators(const vox::resources::Catalog& catalog);
    // The accelerator's command after the focused control saw the key.
    bool offerKey(QObject* receiver, const QKeyEvent& key);

    vox::ui::MainWindowSpec windowSpec_;
    vox::ui::WindowProcedure& procedure_;
    std::unique_ptr<MainFrame> frame_;
    QWidget* canvas_ = nullptr;
    std::map<ui::ControlId, QAction*> actions_;
    std::vector<vox::ui::Accelerator> accelerators_;
    std::unique_ptr<QObject> keyFilter_;
    QEventLoop* loop_ = nullptr;
    bool destroyed_ = false;
    // Kept on the screen once more when first painted: by then the window manager has
    // put its frame around the window.
    bool fitWhenPainted_ = false;
    bool iconSet_ = false; // the window icon is set once the window was first painted
};

} // namespace vox::qt
