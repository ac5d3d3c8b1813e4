// The mixed lesson: an equal share of records drawn at random from each chosen lesson.
#include "platform/messages.h"
#include "shared/lesson_io.h"
#include "voxlern/chooser/chooser.h"

#include <algorithm>
#include <vector>

namespace vox::hub {
namespace {

constexpr std::string_view caption = "Querbeetdatei erstellen";

// A record number from 1 to `records` not drawn before. The draw is from 0 to
// `records` and 0 is drawn again. The caller draws at most half of the records,
// and the generator's full period reaches every number, so the loop ends.
int drawRecord(QuizRandom& random, int records, const std::vector<int>& drawn) {
    for (;;) {
        int r = random.below(records + 1);
        if (r >= 1 && std::find(drawn.begin(), drawn.end(), r) == drawn.end()) return r;
    }
}

} // namespace

bool BuildMixedLesson(HubContext& ctx, const std::vector<std::string>& names, int total) {
    Lesson& lesson = ctx.lesson;
    lesson.recordCount = 0;
    const int n = static_cast<int>(std::min<std::size_t>(names.size(), maxMixedLessons));
    if (n < minMixedLessons) {
        ui::showError(ctx.ui, caption,
                      "Sinn der Querbeetabfrage ist es, Fragen aus mehreren Lektionen "
                      "gleichzeitig zu stellen. Sie haben allerdings eine oder keine Lektion "
                      "markiert, weswegen die Abfrage nicht  gestartet wird !");
        return false;
    }
    // At most 100 questions, so no share passes 100 and the slots never overflow.
    int share = std::clamp(total, 0, maxMixedQuestions) / n;
    std::vector<int> drawn;
    for (int j = 0; j < n; ++j) {
        const std::string& name = names[static_cast<std::size_t>(j)];
        const int records = CountRecords(name);
        if (2 * share > records) {
            // The smaller share holds for the following lessons too.
            share = records / 2;
            ui::showError(ctx.ui, caption,
                          "Die Lektion " + name +
                              " hat nicht genug Datensätze für die gewünschte Querbeetabfrage, "
                              "weswegen weniger Fragen gestellt werden, als Sie angegeben haben.");
        }
        drawn.clear();
        ctx.random.seed(ctx.clock.now());
        for (int i = 0; i < share; ++i) {
            const int r = drawRecord(ctx.random, records, drawn);
            drawn.push_back(r);
            ++lesson.recordCount;
            if (!ReadRecordAt(ctx.ui, lesson, lesson.recordCount, r, name)) {
                ui::showError(ctx.ui, caption,
                              "Beim Abfragen im Querbeetmodus müssen alle Lektionen vom gleichen "
                              "Typ und ggf. der gleichen Sprache sein. Dies ist bei Ihrer Wahl "
                              "nicht der Fall. Bitte wählen Sie nur  gleichartige Lektionen aus.");
                return false;
            }
        }
    }
    lesson.loadedCount = lesson.recordCount;
    return true;
}

} // namespace vox::hub
