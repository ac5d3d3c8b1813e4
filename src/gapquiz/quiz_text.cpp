// Opening a cloze text for a quiz and walking through its gaps.
#include "core/cloze_text.h"
#include "core/file_names.h"
#include "gapquiz.h"
#include "layout/gapquiz/GAPQUIZ.h"
#include "platform/messages.h"
#include "shared/file_dialog.h"
#include "shared/file_messages.h"

using namespace vox::layout::gapquiz;

namespace vox::gapquiz {

void GapQuiz::OpenQuizText(ui::MainWindow& window) {
    std::string name = quiz_.currentFileName;
    if (!ChooseFile(ui_, {.open = true, .mustExist = true, .kind = FileKind::ClozeText}, name))
        return;
    if (nameKind(name) != "VWL") {
        ShowInvalidFileName(ui_);
        return;
    }
    // A text that cannot be read starts no quiz; the one shown stays as it was.
    Result<std::string> text = ReadClozeText(name);
    if (!text) {
        ShowLoadFailed(ui_);
        return;
    }
    window.setVisible(GAPQUIZ::clozeText, false);
    window.setText(GAPQUIZ::clozeText, *text);
    quiz_.currentFileName = name;
    window.setTitle("Lückentexte abfragen - [" + name + "]");

    // A quiz already running is dropped without balance.
    quiz_.shownCount = quiz_.tipCount = quiz_.rightCount = quiz_.wrongCount = 0;
    quiz_.tipPercent = 10;
    quiz_.quizLoaded = true;
    quiz_.finished = false;
    quiz_.currentGap = 0;
    showToolbarState(window);
    answered_.clear();
    quiz_.startTime = clock_.now();

    CountGaps(window);
    window.setVisible(GAPQUIZ::clozeText, true);
    window.setFocus(GAPQUIZ::clozeText);
    window.selectText(GAPQUIZ::clozeText, 0, 0);
}

void GapQuiz::CountGaps(ui::MainWindow& window) {
    quiz_.gapCount = static_cast<int>(ListGaps(window.text(GAPQUIZ::clozeText)).size());
    quiz_.allowedMinutes = AllowedMinutes(quiz_.gapCount, config_.secondsPerQuestion[3]);
    window.selectText(GAPQUIZ::clozeText, 0, 0);
}

void GapQuiz::NextGap(ui::MainWindow& window) {
    if (!quiz_.quizLoaded) return;
    // The first marker of the text is always the next gap, so a skipped gap comes again.
    const std::string text = window.text(GAPQUIZ::clozeText);
    if (std::optional<std::size_t> at = FindGapMarker(text, 0)) {
        const int start = static_cast<int>(*at);
        window.selectText(GAPQUIZ::clozeText, start, start + static_cast<int>(gapMarkerLength));
        AskGap(window);
    } else {
        QuizDone();
    }
}

void GapQuiz::CountOpenGaps() {
    const int open = quiz_.gapCount - quiz_.rightCount - quiz_.shownCount;
    ui::showInfo(ui_, "Zahl der Lücken",
                 "Es stehen jetzt noch " + std::to_string(open) + " Fragen " +
                     "offen, insgesamt beinhaltet der Text " + std::to_string(quiz_.gapCount) +
                     " Fragen.");
}

} // namespace vox::gapquiz
