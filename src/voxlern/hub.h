#pragma once
// The hub: start-up, the main window with the main menu, command dispatch, the
// companion programs and the orderly end.

#include "core/clock.h"
#include "core/configuration.h"
#include "core/lesson.h"
#include "core/quiz_random.h"
#include "core/special_keys.h"
#include "platform/ui.h"
#include "shared/balance.h"
#include "shared/companion_startup.h"
#include "shared/pronunciation.h"

#include <array>
#include <string>

namespace vox::hub {

inline constexpr std::string_view versionText = "1.13";
inline constexpr std::string_view versionDate = "Juli 1994";
// Caption of every message about reading the synonym list (its spelling is the one users know).
inline constexpr std::string_view synonymLoadCaption = "Synoymdatei laden";

// Everything the hub holds for its whole run.
struct HubContext {
    HubContext(ui::Ui& u, const Clock& c, std::string exeDir)
        : ui(u), clock(c), executableDirectory(std::move(exeDir)), balance(u, c, settings.config) {}
    ui::Ui& ui;
    const Clock& clock;
    ConfigStore settings;
    std::string executableDirectory; // companions and the bar library live here
    std::string title;
    // Companions started in this run, indexed by Companion: asked to close at the end.
    std::array<bool, 4> companionStarted{};
    SpecialKeys keys;
    Lesson lesson;     // the one lesson the hub works on
    QuizRandom random; // the quizzes' generator, seeded from the clock
    Balance balance;   // balance and ranking of the last quiz
    // Spoken pronunciation; its settings are read again where a quiz or editor starts.
    Pronouncer pronouncer{ui};
};

class Hub final : public ui::WindowProcedure {
public:
    Hub(ui::Ui& ui, const Clock& clock, std::string executableDirectory);

    // The whole life of the program; returns its exit code.
    int run();

    void created(ui::MainWindow& window) override;
    void command(ui::MainWindow& window, ui::ControlId id) override;
    void closeRequested(ui::MainWindow& window) override;
    void paint(ui::MainWindow& window, ui::Painter& painter) override;

    HubContext& context() { return ctx_; }

private:
    bool startUp();
    void shutDown(ui::MainWindow& window);
    // The password guard of protected commands: true when the command may run.
    bool guard();

    HubContext ctx_;
};

// Greeting of a new user: asks for the name and saves it.
void runGreeting(HubContext& ctx);
// About box.
void showInfoBox(HubContext& ctx);
// Editors of the synonym list and of the special-character keys.
void editSynonyms(HubContext& ctx);
void editSpecialKeys(HubContext& ctx);

// Starting and closing the companion programs.
bool StartCompanion(HubContext& ctx, Companion program, const std::vector<std::string>& arguments);
// Arguments of each companion as the hub passes them.
std::vector<std::string> companionArguments(const HubContext& ctx, Companion program,
                                            const std::string& fileToOpen = {});
void closeCompanions(HubContext& ctx);

} // namespace vox::hub
