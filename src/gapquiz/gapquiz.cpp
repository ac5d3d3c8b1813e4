// The program around the quiz: start-up, the main window with its toolbar, menu and
// accelerators, and the dispatch of the commands.
#include "gapquiz.h"

#include "core/cloze_text.h"
#include "core/gap_contents.h"
#include "layout/gapquiz/GAPQUIZ.h"
#include "layout/gapquiz/HAUPTMENUE.h"
#include "layout/gapquiz/TASTEN.h"
#include "shared/companion_startup.h"
#include "shared/font_choice.h"
#include "shared/sound.h"

using namespace vox::layout::gapquiz;

namespace vox::gapquiz {
namespace {

// The toolbar's buttons send the commands of the menu.
static_assert(GAPQUIZ::open == HAUPTMENUE::open && GAPQUIZ::end == HAUPTMENUE::end &&
              GAPQUIZ::nextGap == HAUPTMENUE::nextGap && GAPQUIZ::balance == HAUPTMENUE::balance &&
              GAPQUIZ::help == HAUPTMENUE::help);

constexpr int bandHeight = 32;
constexpr ui::Color bandGrey{192, 192, 192};
constexpr ui::Color white{255, 255, 255};

} // namespace

// Members are initialised in the order the class declares them, so settings_ and
// executableDirectory_ must stay declared before balance_ and viewers_, which are built from them.
// viewers_ is given the member executableDirectory_, as the parameter of similar name has been
// moved from by then.
GapQuiz::GapQuiz(ui::Ui& ui, const Clock& clock, std::string executableDirectory,
                 std::vector<std::string> arguments, std::string temporaryParent)
    : ui_(ui), clock_(clock), executableDirectory_(std::move(executableDirectory)),
      arguments_(std::move(arguments)), balance_(ui, clock, settings_.config),
      viewers_(ui, settings_.config, executableDirectory_), answered_(std::move(temporaryParent)) {}

int GapQuiz::run() {
    std::optional<CompanionStart> start = runCompanionStartup(ui_, Companion::GapQuiz, arguments_);
    if (!start) return 1;
    // The loaded settings are moved into the existing object, so config_, a reference to its
    // member, shows the new values without being bound again. This has to happen before the window
    // opens, because created() already reads the font from it.
    settings_ = std::move(start->store);
    // The balance dialog's bars; without the library they do not appear.
    ui_.loadControlLibrary("balken");

    // The quiz itself is the window's procedure and so must outlive this call.
    return ui_.runMainWindow({.windowClass = std::string(companionClass(Companion::GapQuiz)),
                              .title = "Lückentexte abfragen",
                              .layout = std::string{GAPQUIZ::name},
                              .menu = std::string{HAUPTMENUE::name},
                              .accelerators = std::string{TASTEN::name},
                              .icon = "gapquiz",
                              .maximised = true},
                             *this);
}

void GapQuiz::created(ui::MainWindow& window) {
    if (!config_.clozeFont.isNone())
        window.setFont(GAPQUIZ::clozeText, fontChoiceOf(config_.clozeFont));
    // The shown text keeps its markers until the quiz fills them.
    window.protectPieces(GAPQUIZ::clozeText, gapMarkerPrefix, static_cast<int>(gapMarkerLength));
    // The answer dialog takes the gap number from the selected text, so a marker has to be
    // selected as a whole.
    window.selectPiecesWhole(GAPQUIZ::clozeText, gapMarkerPrefix,
                             static_cast<int>(gapMarkerLength));
    // No text is loaded yet, so the buttons for the next gap and the balance start disabled.
    showToolbarState(window);
    window.setFocus(GAPQUIZ::clozeText);
}

// To be called whenever quizLoaded changes, since these two buttons do not follow it by
// themselves.
void GapQuiz::showToolbarState(ui::MainWindow& window) {
    window.setEnabled(GAPQUIZ::nextGap, quiz_.quizLoaded);
    window.setEnabled(GAPQUIZ::balance, quiz_.quizLoaded);
}

// The toolbar has no cases of its own, because its ids equal those of the menu. The keys have
// their own ids and are listed beside the menu items.
void GapQuiz::command(ui::MainWindow& window, ui::ControlId id) {
    switch (id) {
    case HAUPTMENUE::open:
        OpenQuizText(window);
        break;
    case HAUPTMENUE::showPicture:
        viewers_.ShowPicture(window, GAPQUIZ::clozeText);
        break;
    case HAUPTMENUE::end:
        EndQuiz(window);
        break;
    case TASTEN::nextGap:
    case HAUPTMENUE::nextGap:
        NextGap(window);
        break;
    case TASTEN::balance:
    case HAUPTMENUE::balance:
        // A key can arrive without a menu having been opened, so the greyed menu item alone does
        // not keep this from running before a text is loaded.
        if (quiz_.quizLoaded) ShowBalance();
        break;
    case TASTEN::countGaps:
    case HAUPTMENUE::countGaps:
        if (quiz_.quizLoaded) CountOpenGaps();
        break;
    case HAUPTMENUE::help:
        ui_.showHelp("Lückentexte abfragen");
        break;
    default:
        break;
    }
    // The toolbar buttons never take the keyboard from the text.
}

void GapQuiz::notify(ui::MainWindow& window, ui::ControlId id, ui::Notify n) {
    if (id == GAPQUIZ::clozeText && n == ui::Notify::RightButtonUp)
        viewers_.ShowPicture(window, GAPQUIZ::clozeText);
}

void GapQuiz::menuOpening(ui::MainWindow& window, int) {
    // The menu goes by the name of the open text, while the toolbar goes by quizLoaded.
    const bool open = !quiz_.currentFileName.empty();
    for (ui::ControlId id : {HAUPTMENUE::nextGap, HAUPTMENUE::balance, HAUPTMENUE::countGaps})
        window.setMenuEnabled(id, open);
}

void GapQuiz::paint(ui::MainWindow&, ui::Painter& painter) {
    const ui::Rect area = painter.area();
    // The order matters: the white covers the whole area, and the grey toolbar band is then laid
    // over its top.
    painter.fillRect(area, white);
    painter.fillRect({area.x, area.y, area.width, bandHeight}, bandGrey);
}

// A snapshot of the counters as they stand, so it has to be taken after the last of them has been
// changed.
BalanceInput GapQuiz::balanceInput() const {
    BalanceInput input;
    input.lessonName = quiz_.currentFileName;
    input.maxPoints = 100;
    // Counted when the text was opened, so it does not shrink as markers are filled.
    input.questionCount = quiz_.gapCount;
    // EndQuiz() may replace this count before the balance is drawn up: when cancelling counts as
    // an error, 10 gaps with 7 right answers give 3 here.
    input.unknownCount = quiz_.shownCount;
    // Counts attempts and not gaps: two wrong answers to one gap add 2.
    input.errorCount = quiz_.wrongCount;
    input.tipCount = quiz_.tipCount;
    input.startHour = quiz_.startTime.hour;
    input.startMinute = quiz_.startTime.minute;
    input.allowedMinutes = quiz_.allowedMinutes;
    input.acrossLessons = false;
    input.vocabularyQuiz = false;
    return input;
}

// Derived anew on each call, so it follows the text that is open now.
std::string GapQuiz::gapFile() const {
    return GapContentsFileName(quiz_.currentFileName);
}

void GapQuiz::play(const std::string& sound) {
    playEventSound(ui_, config_, sound);
}

} // namespace vox::gapquiz
