#pragma once
// Printing through the scripted printer: lessons and cloze texts in the test's
// directory, the printed pages read back as texts by line position.

#include "voxlern/hub_fixture.h"

namespace vox::test {

class PrintTest : public HubTest {
protected:
    // A known user; no pause, sides as they are, questionnaires numbered. With the
    // scripted printer's page of 1000 the usable width is 870: 87 characters.
    static Configuration printConfig() {
        Configuration c;
        c.userName = "Anna";
        c.pauseForPaperChange = false;
        c.swapSourceAndSolution = false;
        c.numberQuestionnaire = true;
        return c;
    }
    static LessonRecord vocabulary(std::string question, std::string word, std::string meaning) {
        LessonRecord r;
        r.question = std::move(question);
        r.side1[0] = std::move(word);
        r.side2[0] = std::move(meaning);
        r.language1 = 1;
        r.language2 = 2;
        return r;
    }
    // Runs a menu command on a lesson or cloze text chosen by its name in the
    // test's directory, printing on the scripted printer.
    void print(ui::ControlId command, std::string_view file, const PrinterSpec& printer = {}) {
        ui.menu(command);
        ui.chooseFile(file);
        ui.choosePrinter(printer);
        runHub();
    }

    // The texts of one page by line position (1 first), "" where nothing is
    // printed. Every line starts at the left margin on its position's y.
    std::vector<std::string> page(const PrintJob& job, const Configuration& c,
                                  const PrinterSpec& printer = {}) {
        EXPECT_EQ(job.pages.size(), 1u) << "a job is one page";
        std::vector<std::string> out;
        if (job.pages.empty()) return out;
        const int step = c.lineSpacing + printer.lineHeight;
        for (const PrintedLine& l : job.pages[0].lines) {
            EXPECT_EQ(l.x, c.leftMargin) << l.text;
            EXPECT_EQ(l.y % step, 0) << l.text;
            const auto position = static_cast<std::size_t>(l.y / step);
            if (out.size() < position) out.resize(position);
            out[position - 1] = l.text;
        }
        return out;
    }
    // Every job's page, each job ended.
    std::vector<std::vector<std::string>> pages(const Configuration& c,
                                                const PrinterSpec& printer = {}) {
        std::vector<std::vector<std::string>> out;
        for (const PrintJob& job : ui.printJobs()) {
            EXPECT_TRUE(job.ended && !job.aborted);
            out.push_back(page(job, c, printer));
        }
        return out;
    }
};

} // namespace vox::test
