// OEFFNEN: the listings, moving through OEFFNEN::directoryList, the type check as entries are
// selected, and the number of lessons accepted.
#include "core/files.h"
#include "layout/voxlern/OEFFNEN.h"
#include "voxlern/chooser/chooser_fixture.h"

#include <cstdio>
#include <filesystem>

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

// The type test compares the text of both refusals with this constant in full, so any change of
// wording shows up there.
constexpr const char* typeMessage =
    "Der Typ dieser Lektion entspricht nicht der bisherigen Auswahl. Bitte wählen Sie nur "
    "Lektionen gleichen Typs und gleicher Sprache.";

// Runs the chooser on the context passed in. The script for its dialog must be queued before this
// call. The names come back without a directory, even when they were picked in a subdirectory.
std::vector<std::string> choose(hub::HubContext& ctx) {
    return hub::ChooseLessons(ctx, "*.vwd", "*.*");
}

// Of the files written here, only the three plain, writable, visible ones ending in .vwd in any
// letter case are listed. The hidden file, the write-protected one, the .txt and the .bak are left
// out.
TEST_F(ChooserTest, ListsPlainLessonFilesAndSubdirectoriesInBrackets) {
    writeLesson("b.vwd", 2);
    writeLesson("A.VWD", 2);
    writeLesson("c.Vwd", 2);
    writeLesson(".versteckt.vwd", 2);
    writeLesson("schreibgeschuetzt.vwd", 2);
    std::filesystem::permissions(dir.fsPath() / "schreibgeschuetzt.vwd",
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    dir.write("notizen.txt", "x");
    dir.write("b.vwd.bak", "x");
    // Names sort without regard to case. In byte order "Z" comes before "a", so [Zweig] would
    // precede [ast]; the expected list has it last. The entry [..] comes first.
    dir.write("Zweig/x.vwd", "");
    dir.write("ast/y.vwd", "");
    // This directory's own name matches "*.vwd", so it must turn up among the directories and not
    // among the files.
    dir.write("ordner.vwd/z.vwd", "");
    ui.dialog(OEFFNEN::name).press(OEFFNEN::cancel);

    EXPECT_TRUE(choose(*ctx).empty());
    const DialogSnapshot& opened = ui.dialogs().at(0).opened;
    EXPECT_EQ(opened.items(OEFFNEN::fileList),
              (std::vector<std::string>{"A.VWD", "b.vwd", "c.Vwd"}));
    EXPECT_EQ(opened.items(OEFFNEN::directoryList),
              (std::vector<std::string>{"[..]", "[ast]", "[ordner.vwd]", "[Zweig]"}));
    // The path field shows the directory without a closing separator, whereas currentDirectory()
    // ends with one.
    EXPECT_EQ(opened.text(OEFFNEN::path), dir.path());
    EXPECT_TRUE(ui.messages().empty());
}

// Positions follow the sorted list, a.vwd = 0 to e.vwd = 4. The first choice sets the reference
// 1/2; 1 matches, 2 (8/9) and 3 (1/3) are refused with one message each, and 4 is still accepted
// afterwards.
TEST_F(ChooserTest, LessonsOfAnotherKindOrLanguagePairAreDeselectedAtOnce) {
    writeLesson("a.vwd", 4, 1, 2);
    writeLesson("b.vwd", 4, 1, 2);
    writeLesson("c.vwd", 4, 8, 9); // short texts
    writeLesson("d.vwd", 4, 1, 3); // only the second language differs
    writeLesson("e.vwd", 4, 1, 2);
    ui.dialog(OEFFNEN::name)
        .select(OEFFNEN::fileList, "a.vwd")
        .selectMore(OEFFNEN::fileList, 1)
        .selectMore(OEFFNEN::fileList, 2)
        .selectMore(OEFFNEN::fileList, 3)
        .selectMore(OEFFNEN::fileList, 4)
        .press(OEFFNEN::ok);

    EXPECT_EQ(choose(*ctx), (std::vector<std::string>{"a.vwd", "b.vwd", "e.vwd"}));
    ASSERT_EQ(ui.messages().size(), 2u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Querbeet-Auswahl");
        EXPECT_EQ(m.text, typeMessage);
        EXPECT_EQ(m.icon, ui::Icon::Error);
        EXPECT_FALSE(m.beep);
    }
    // The refused entries are already unselected in the list itself, not merely filtered from the
    // result on OK.
    EXPECT_EQ(ui.dialogs().at(0).closed.selections(OEFFNEN::fileList), (std::vector<int>{0, 1, 4}));
}

// leer.vwd is position 1 and is chosen first. It is refused and must not become the reference, so
// a.vwd at position 0 is then accepted without a second message.
TEST_F(ChooserTest, AnEmptyLessonIsRefusedToo) {
    writeLesson("a.vwd", 4);
    dir.write("leer.vwd", "");
    ui.dialog(OEFFNEN::name)
        .select(OEFFNEN::fileList, "leer.vwd")
        .selectMore(OEFFNEN::fileList, 0)
        .press(OEFFNEN::cancel);

    choose(*ctx);
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Querbeet-Auswahl"});
    EXPECT_EQ(ui.dialogs().at(0).closed.selections(OEFFNEN::fileList), std::vector<int>{0});
}

// The reference stays 1/2 after a.vwd is deselected, so b and c are both refused. If deselecting
// cleared it, b would set 8/9 as the new reference, c would match, and no message would appear.
TEST_F(ChooserTest, DeselectingTheFirstLessonKeepsItsKindAsReference) {
    writeLesson("a.vwd", 4, 1, 2);
    writeLesson("b.vwd", 4, 8, 9);
    writeLesson("c.vwd", 4, 8, 9);
    ui.dialog(OEFFNEN::name)
        .select(OEFFNEN::fileList, "a.vwd")
        .run([](ui::Dialog& d) { d.listSetSelected(OEFFNEN::fileList, 0, false); })
        .selectMore(OEFFNEN::fileList, 1)
        .selectMore(OEFFNEN::fileList, 2)
        .press(OEFFNEN::cancel);

    choose(*ctx);
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Querbeet-Auswahl", "Querbeet-Auswahl"}));
}

TEST_F(ChooserTest, LessonsAreChosenInAnotherDirectoryWhichStaysCurrent) {
    writeLesson("a.vwd", 4, 1, 2);
    writeLesson("Texte/k1.vwd", 4, 8, 9);
    writeLesson("Texte/k2.vwd", 4, 8, 9);
    writeLesson("Texte/Tiefer/t.vwd", 4, 1, 2);
    ui.dialog(OEFFNEN::name)
        .select(OEFFNEN::fileList, "a.vwd")             // vocabulary: the reference
        .doubleClick(OEFFNEN::directoryList, "[Texte]") // a new directory forgets it
        .select(OEFFNEN::fileList, "k1.vwd")
        .selectMore(OEFFNEN::fileList, 1)
        .doubleClick(OEFFNEN::directoryList, "[Tiefer]")
        .doubleClick(OEFFNEN::directoryList, "[..]")
        .select(OEFFNEN::fileList, "k1.vwd")
        .selectMore(OEFFNEN::fileList, 1)
        .press(OEFFNEN::ok);

    EXPECT_EQ(choose(*ctx), (std::vector<std::string>{"k1.vwd", "k2.vwd"}));
    // k1.vwd is 8/9 and the earlier reference was 1/2, so an empty message list proves that the
    // change of directory dropped the reference.
    EXPECT_TRUE(ui.messages().empty());
    const std::string texte = dir.path() + pathSeparator + "Texte";
    const DialogSnapshot& closed = ui.dialogs().at(0).closed;
    EXPECT_EQ(closed.text(OEFFNEN::path), texte);
    EXPECT_EQ(closed.items(OEFFNEN::fileList), (std::vector<std::string>{"k1.vwd", "k2.vwd"}));
    EXPECT_EQ(closed.items(OEFFNEN::directoryList), (std::vector<std::string>{"[..]", "[Tiefer]"}));
    // The current directory stays changed after the dialog has closed. The bare names returned
    // above can only be found from there.
    EXPECT_EQ(currentDirectory(), texte + pathSeparator);
}

// The directory is deleted after the list was filled, so the double click meets an entry that no
// longer exists. The list is then shown without it, while the current directory and the chosen
// lesson stay as they were.
TEST_F(ChooserTest, ADirectoryThatVanishedIsLeftOut) {
    writeLesson("a.vwd", 4);
    dir.write("weg/x.vwd", "");
    ui.dialog(OEFFNEN::name)
        .select(OEFFNEN::fileList, "a.vwd")
        .run([this](ui::Dialog&) { std::filesystem::remove_all(dir.fsPath() / "weg"); })
        .doubleClick(OEFFNEN::directoryList, "[weg]")
        .press(OEFFNEN::cancel);

    choose(*ctx);
    const DialogSnapshot& closed = ui.dialogs().at(0).closed;
    EXPECT_EQ(closed.items(OEFFNEN::directoryList), std::vector<std::string>{"[..]"});
    EXPECT_EQ(closed.selections(OEFFNEN::fileList), std::vector<int>{0}); // the choice stays
    EXPECT_EQ(currentDirectory(), dir.path() + pathSeparator);
}

TEST_F(ChooserTest, TwoToFiftyLessonsAreAccepted) {
    for (int i = 0; i < 51; ++i) {
        char name[16];
        // The leading zero makes alphabetical order equal numeric order, so list position i is
        // lesson number i.
        std::snprintf(name, sizeof name, "L%02d.vwd", i);
        writeLesson(name, 2);
    }
    const std::string countMessage =
        "Um eine Querbeetabfrage zu starten, müssen Sie mehrere Lektionen auswählen. Tun Sie "
        "dies, indem Sie mindestens 2 und höchstens 50 Namen markieren.";
    struct Case {
        const char* name;
        int selected;
        bool accepted;
    };
    for (Case c : {Case{"none selected", 0, false}, Case{"a single lesson", 1, false},
                   Case{"the fewest", 2, true}, Case{"the most", 50, true},
                   Case{"one too many", 51, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own script and context, so the messages counted below belong to that
        // case alone.
        ScriptedUi local;
        auto context = std::make_unique<hub::HubContext>(local, clock, programDirectory());
        // The lambda holds c by reference. That works because ChooseLessons runs it within the
        // same pass of the loop.
        DialogScript& script = local.dialog(OEFFNEN::name).run([&](ui::Dialog& d) {
            for (int i = 0; i < c.selected; ++i)
                d.listSetSelected(OEFFNEN::fileList, i, true);
        });
        script.press(OEFFNEN::ok);
        // A refused OK leaves the dialog open, so the script needs a Cancel to end it.
        if (!c.accepted) script.press(OEFFNEN::cancel);

        const std::vector<std::string> names = hub::ChooseLessons(*context, "*.vwd", "*.*");
        if (c.accepted) {
            ASSERT_EQ(names.size(), static_cast<std::size_t>(c.selected));
            EXPECT_EQ(names.front(), "L00.vwd");
            // Positions start at 0: two selected lessons end with L01, fifty with L49.
            EXPECT_EQ(names.back(), c.selected == 2 ? "L01.vwd" : "L49.vwd");
            EXPECT_TRUE(local.messages().empty());
        } else {
            EXPECT_TRUE(names.empty());
            ASSERT_EQ(local.messages().size(), 1u);
            // The count is checked on OK and has its own caption; the type check on selecting uses
            // "Querbeet-Auswahl".
            EXPECT_EQ(local.messages()[0].caption, "Querbeet-Abfrage");
            EXPECT_EQ(local.messages()[0].text, countMessage);
        }
    }
}

} // namespace
} // namespace vox::test
