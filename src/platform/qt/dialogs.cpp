// Modal dialogs from the compiled-in layouts.
#include "help_window.h"
#include "layout_loader.h"
#include "platform/resources.h"
#include "qt_dialog.h"
#include "qt_ui.h"

#include <QtGlobal>

namespace vox::qt {

vox::ui::ControlId QtUi::runDialog(vox::ui::LayoutName layout,
                                   vox::ui::DialogProcedure& procedure) {
    const std::string path = "dialogs/" + std::string(layout.text) + ".ui";
    LoadedLayout loaded =
        loadLayout(catalog_, path, progMeterFactory_, activeOwner(), layoutReader_);
    if (!loaded.dialog) {
        qWarning("dialog layout %s: %s", path.c_str(), qUtf8Printable(loaded.error));
        return vox::ui::unknownLayout;
    }
    // Declared after `loaded`, so it is destroyed first, while the widget it works on still
    // exists. The help window is looked up inside the callback and thus created only when help is
    // asked for.
    QtDialog dialog(catalog_, std::string(layout.text), *loaded.dialog, procedure,
                    [this](const QString& keyword) {
                        if (keyword.isEmpty())
                            help().showIndex();
                        else
                            help().showKeyword(keyword);
                    });
    return dialog.run();
}

namespace {

// Keeps a layout and the dialog working on it together. An ended dialog is not deleted here: the
// object stays, isOpen() turns false and activate() does nothing.
class QtModeless final : public vox::ui::ModelessDialog {
public:
    QtModeless(LoadedLayout loaded, std::unique_ptr<QtDialog> dialog)
        : loaded_(std::move(loaded)), dialog_(std::move(dialog)) {}
    ~QtModeless() override {
        // The dialog refers to the layout's widget, so it has to go first; the widget is hidden
        // afterwards. The order of the members below gives the same sequence.
        dialog_.reset();
        if (loaded_.dialog) loaded_.dialog->hide();
    }
    vox::ui::Dialog& dialog() override { return *dialog_; }
    bool isOpen() const override { return !dialog_->ended(); }
    void activate() override {
        if (!isOpen() || !loaded_.dialog) return;
        loaded_.dialog->show();
        loaded_.dialog->raise();
        loaded_.dialog->activateWindow();
    }

private:
    LoadedLayout loaded_;
    std::unique_ptr<QtDialog> dialog_;
};

} // namespace

// Null means that the layout did not load. When prepare() returns false the object is still
// returned, only its widget is not shown, so a caller has to ask isOpen() as well.
std::unique_ptr<vox::ui::ModelessDialog> QtUi::openModeless(ui::LayoutName layout,
                                                            vox::ui::DialogProcedure& procedure) {
    const std::string path = "dialogs/" + std::string(layout) + ".ui";
    LoadedLayout loaded =
        loadLayout(catalog_, path, progMeterFactory_, activeOwner(), layoutReader_);
    if (!loaded.dialog) {
        qWarning("dialog layout %s: %s", path.c_str(), qUtf8Printable(loaded.error));
        return nullptr;
    }
    auto dialog = std::make_unique<QtDialog>(catalog_, std::string(layout), *loaded.dialog,
                                             procedure, [this](const QString& keyword) {
                                                 if (keyword.isEmpty())
                                                     help().showIndex();
                                                 else
                                                     help().showKeyword(keyword);
                                             });
    LayoutDialog& widget = *loaded.dialog;
    const bool open = dialog->prepare();
    if (open) widget.show();
    // The move hands over the pointer to the widget, not the widget itself, so the reference the
    // dialog was given stays valid.
    return std::make_unique<QtModeless>(std::move(loaded), std::move(dialog));
}

} // namespace vox::qt
