#include "scripted_ui.h"

#include "core/codepage.h"
#include "platform/resources.h"

#include <algorithm>
#include <exception>
#include <gtest/gtest.h>
#include <iterator>

namespace vox::test {

ScriptedUi::ScriptedUi(std::string program) : catalog_(std::move(program)) {}

ScriptedUi::~ScriptedUi() {
    // A script that was not used up means the logic did less than the test expects.
    if (allowUnused_ || failed_ || std::uncaught_exceptions() > 0) return;
    std::vector<std::string> left = unused();
    if (left.empty()) return;
    std::string list;
    for (const std::string& line : left)
        list += "\n  " + line;
    ADD_FAILURE() << "the script was not used up:" << cp1252ToUtf8(list);
}

void ScriptedUi::fail(const std::string& message) {
    failed_ = true;
    // Test output is UTF-8; the texts in the message are Windows-1252.
    throw ScriptError(cp1252ToUtf8(message));
}

std::optional<std::string> ScriptedUi::resource(const std::string& path) const {
    if (std::optional<std::string_view> found = catalog_.find(path)) return std::string(*found);
    return std::nullopt;
}

// ---- the script

DialogScript& ScriptedUi::dialog(std::string_view layout) {
    dialogScripts_.push_back(std::make_unique<DialogScript>(std::string(layout)));
    return *dialogScripts_.back();
}

ScriptedUi& ScriptedUi::answer(std::string_view caption, ui::Reply reply) {
    answers_.push_back({std::string(caption), reply});
    return *this;
}

ScriptedUi& ScriptedUi::chooseFile(std::string_view path) {
    files_.push_back({ui::FileChoice::Status::Chosen, std::string(path)});
    return *this;
}

ScriptedUi& ScriptedUi::cancelFile() {
    files_.push_back({ui::FileChoice::Status::Cancelled, {}});
    return *this;
}

ScriptedUi& ScriptedUi::failFile() {
    files_.push_back({ui::FileChoice::Status::Failed, {}});
    return *this;
}

ScriptedUi& ScriptedUi::chooseFont(const ui::FontChoice& font) {
    fonts_.emplace_back(font);
    return *this;
}

ScriptedUi& ScriptedUi::cancelFont() {
    fonts_.emplace_back(std::nullopt);
    return *this;
}

ScriptedUi& ScriptedUi::failProgramStarts(bool fail) {
    failStarts_ = fail;
    return *this;
}

ScriptedUi& ScriptedUi::setRunning(std::string_view programClass, bool running) {
    if (running)
        running_.emplace(programClass);
    else
        running_.erase(std::string(programClass));
    return *this;
}

ScriptedUi& ScriptedUi::missingLibrary(std::string_view name) {
    missingLibraries_.emplace(name);
    return *this;
}

ScriptedUi& ScriptedUi::addResource(std::string_view path, std::string_view content) {
    catalog_.add(std::string(path), std::string(content));
    return *this;
}

ScriptedUi& ScriptedUi::setScreen(ui::Rect screen) {
    screen_ = screen;
    return *this;
}

ScriptedUi& ScriptedUi::setControlRect(ui::ControlId id, ui::Rect rect) {
    controlRects_[id] = rect;
    return *this;
}

ScriptedUi& ScriptedUi::setWindowSize(int width, int height) {
    windowArea_ = {0, 0, width, height};
    return *this;
}

ScriptedUi& ScriptedUi::allowUnused() {
    allowUnused_ = true;
    return *this;
}

std::vector<std::string> ScriptedUi::unused() const {
    std::vector<std::string> out;
    for (const auto& d : dialogScripts_)
        out.push_back("dialog " + d->layout());
    for (const Answer& a : answers_)
        out.push_back("answer to \"" + a.caption + "\"");
    for (const ui::FileChoice& f : files_)
        out.push_back(f.status == ui::FileChoice::Status::Chosen ? "file " + f.path
                                                                 : std::string("file dialog"));
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        out.push_back("font dialog");
    for (std::size_t i = 0; i < printers_.size(); ++i)
        out.push_back("print dialog");
    for (const WindowStep& s : windowSteps_)
        out.push_back(s.what);
    return out;
}

std::vector<std::string> ScriptedUi::captions() const {
    std::vector<std::string> out;
    for (const MessageRecord& m : messages_)
        out.push_back(m.caption);
    return out;
}

std::vector<std::string> ScriptedUi::layouts() const {
    std::vector<std::string> out;
    for (const DialogRecord& d : dialogs_)
        out.push_back(d.layout);
    return out;
}

bool ScriptedUi::claimed(std::string_view programClass) const {
    return ours_.count(std::string(programClass)) != 0;
}

// ---- ui::Ui

ui::Reply ScriptedUi::message(const ui::Message& m) {
    messages_.push_back({m.icon, m.caption, m.text, m.beep, ui::Reply::Ok});
    bool matches = !answers_.empty() && answers_.front().caption == m.caption;
    if (m.icon == ui::Icon::Question) {
        if (!matches)
            fail("unanswered question " + m.caption + ": " + m.text +
                 (answers_.empty() ? std::string()
                                   : " (the next answer is for " + answers_.front().caption + ")"));
        if (answers_.front().reply == ui::Reply::Ok)
            fail("question " + m.caption + " needs Yes or No, not Ok: " + m.text);
    } else if (matches && answers_.front().reply != ui::Reply::Ok) {
        // A Yes/No answer waits for the question of the same caption (captions name
        // the function, so its errors and questions share them).
        matches = false;
    }
    if (matches) {
        messages_.back().reply = answers_.front().reply;
        answers_.pop_front();
    }
    return messages_.back().reply;
}

ui::ControlId ScriptedUi::runDialog(ui::LayoutName layout, ui::DialogProcedure& procedure) {
    std::string name(layout.text);
    if (dialogScripts_.empty()) fail("unexpected dialog " + name);
    if (dialogScripts_.front()->layout() != name)
        fail("dialog " + name + " opened, but the script expects " +
             dialogScripts_.front()->layout());
    std::unique_ptr<DialogScript> script = std::move(dialogScripts_.front());
    dialogScripts_.pop_front();

    std::optional<LayoutInfo> info = loadLayout("dialogs/" + name + ".ui");

    // Recorded in the order of opening; a nested dialog may grow the list meanwhile.
    std::size_t index = dialogs_.size();
    dialogs_.push_back({name, ui::unknownLayout, {}, {}, {}, ui::noControl, {}});
    DialogRun run(*this, *info, procedure);
    run.play(*script);
    run.hide();
    DialogRecord& record = dialogs_[index];
    record.result = run.result();
    record.opened = run.opened();
    record.closed = run.snapshot();
    record.helpKeyword = run.helpKeyword();
    record.focus = run.focusAfterInit();
    record.checks = run.checks();
    return run.result();
}

LayoutInfo ScriptedUi::loadLayout(const std::string& path) {
    std::optional<std::string> file = resource(path);
    if (!file) fail("no layout " + path);
    Result<LayoutInfo> info = parseLayout(*file);
    if (!info) fail(path + ": " + info.error());
    if (!info->menu.empty()) {
        std::string menuPath = "menus/" + info->menu + ".menu";
        std::optional<std::string> menuFile = resource(menuPath);
        if (!menuFile) fail(path + ": no menu " + menuPath);
        ui::MenuParse parsed = ui::parseMenu(*menuFile);
        if (!parsed.ok()) fail(menuPath + ": " + parsed.error);
        for (const ui::MenuItem* item : ui::commandItems(parsed.menu))
            info->menuCommands.push_back(item->id);
    }
    return std::move(*info);
}

ui::FileChoice ScriptedUi::chooseFile(const ui::FileRequest& request) {
    fileRequests_.push_back(request);
    if (files_.empty())
        fail(std::string("unexpected ") + (request.open ? "open" : "save") + " file dialog");
    ui::FileChoice choice = files_.front();
    files_.pop_front();
    return choice;
}

std::optional<ui::FontChoice> ScriptedUi::chooseFont(const ui::FontChoice& current, int minPoints,
                                                     int maxPoints) {
    fontRequests_.push_back({current, minPoints, maxPoints});
    if (fonts_.empty()) fail("unexpected font dialog");
    std::optional<ui::FontChoice> choice = fonts_.front();
    fonts_.pop_front();
    return choice;
}

void ScriptedUi::playSound(const std::string& path, bool wait) {
    sounds_.push_back({path, wait, dialogsOnScreen_.empty() ? "" : dialogsOnScreen_.back()});
}

std::optional<std::vector<ui::SpeechVoice>> ScriptedUi::speechVoices(std::string_view language) {
    if (!synthesizer_) return std::nullopt;
    const auto it = voices_.find(std::string(language));
    if (it != voices_.end()) return it->second;
    return std::vector<ui::SpeechVoice>{{std::string(language), std::string(language)}};
}

void ScriptedUi::announce(std::string_view text) {
    announcements_.push_back(
        {std::string(text), dialogsOnScreen_.empty() ? "" : dialogsOnScreen_.back()});
}

std::vector<std::string> ScriptedUi::announcedTexts() const {
    std::vector<std::string> out;
    for (const AnnouncementRecord& a : announcements_)
        out.push_back(a.text);
    return out;
}

ui::SpeechOutcome ScriptedUi::speak(const ui::SpeechRequest& request) {
    ui::SpeechOutcome outcome = ui::SpeechOutcome::Started;
    if (!synthesizer_) {
        outcome = ui::SpeechOutcome::NoSynthesizer;
    } else if (speechVoices(request.language)->empty()) {
        // A chosen voice that has gone falls back to the language's own, as in Qt.
        outcome = ui::SpeechOutcome::NoVoice;
    }
    speech_.push_back(
        {request, outcome, dialogsOnScreen_.empty() ? "" : dialogsOnScreen_.back(), speechStops_});
    return outcome;
}

void ScriptedUi::dialogShown(const std::string& layout, bool on) {
    if (on) {
        dialogsOnScreen_.push_back(layout);
        return;
    }
    auto last = std::find(dialogsOnScreen_.rbegin(), dialogsOnScreen_.rend(), layout);
    if (last != dialogsOnScreen_.rend()) dialogsOnScreen_.erase(std::next(last).base());
}

bool ScriptedUi::startProgram(const std::string& executable,
                              const std::vector<std::string>& arguments) {
    programs_.push_back({executable, arguments, !failStarts_});
    return !failStarts_;
}

bool ScriptedUi::claimInstance(std::string_view programClass) {
    std::string cls(programClass);
    if (running_.count(cls)) return false;
    ours_.insert(cls);
    return true;
}

bool ScriptedUi::requestClose(std::string_view programClass) {
    closeRequests_.emplace_back(programClass);
    // The other instance closes on the request.
    return running_.erase(std::string(programClass)) != 0;
}

bool ScriptedUi::loadControlLibrary(std::string_view name) {
    libraries_.emplace_back(name);
    return missingLibraries_.count(std::string(name)) == 0;
}

void ScriptedUi::setBusy(bool busy) {
    if (busy && busyDepth_++ == 0) ++busyPeriods_;
    if (!busy) {
        if (busyDepth_ == 0) fail("setBusy(false) without setBusy(true)");
        --busyDepth_;
    }
}

} // namespace vox::test
