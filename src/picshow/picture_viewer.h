#pragma once
// The picture viewer: shows one picture file in a window of its own at the screen
// position its caller gives; a key, a click or the caller's close request closes it.

#include "platform/ui.h"
#include "shared/show_picture.h"

#include <optional>
#include <string>
#include <vector>

namespace vox::picshow {

struct ViewerArguments {
    std::string fileName;
    int x = 100, y = 100; // missing or not a number: 100
};
ViewerArguments parseViewerArguments(const std::vector<std::string>& arguments);

inline constexpr std::string_view viewerTitle = pictureViewerTitle;
inline constexpr std::string_view viewerClass = pictureViewerClass;

class PictureViewer final : public ui::WindowProcedure {
public:
    PictureViewer(ui::Ui& ui, ViewerArguments arguments);
    ~PictureViewer() override;
    PictureViewer(const PictureViewer&) = delete;
    PictureViewer& operator=(const PictureViewer&) = delete;

    // Loads the picture and shows it until closed; 1 when it cannot be shown.
    int run();

    void command(ui::MainWindow&, ui::ControlId) override {}
    void input(ui::MainWindow& w, ui::Input) override { w.destroy(); }
    void paint(ui::MainWindow&, ui::Painter& painter) override;

private:
    bool load();

    ui::Ui& ui_;
    ViewerArguments arguments_;
    std::optional<ui::PictureExtent> extent_; // the whole picture's size
    std::optional<ui::Picture> picture_;      // the part the screen can show
};

} // namespace vox::picshow
