// Whole games through the scripted platform: won, lost by attempts and by points,
// attempts carried over, accented letters, an empty game directory.
#include "game_fixture.h"
#include "layout/wordhunt/ABFRAGEDIALOG.h"
#include "layout/wordhunt/RANGDIALOG.h"

#include <gmock/gmock.h>

namespace vox::wordhunt {
namespace {

using namespace vox::layout::wordhunt;

using ::testing::ElementsAre;

// The picture drawn at place `place` of the word in the last paint, by resource name.
std::string pictureAt(const test::ScriptedUi& ui, int place) {
    // For picture calls x2 holds the key into the loaded pictures, not a coordinate. Those
    // pictures are released when the game ends, so this has to be called from a step inside the
    // running window, after a repaint.
    for (const test::PaintCall& c : ui.paintLog())
        if (c.kind == test::PaintCall::Kind::Picture && c.x1 == letterLeft(place) && c.y1 == 65)
            return ui.pictures().at(c.x2);
    // An empty name means that nothing was drawn at this place, for example beyond the end of the
    // word.
    return "";
}

// The steps and answers are only queued here; play() runs them, and the checks below it look at
// what was recorded. A word is worth 10 points per letter, a wrong letter costs 5 and a right
// translation adds 50.
TEST_F(GameTest, AWonGameOfThreeWordsWithATranslationEntersTheTopTen) {
    writeLesson("Tiere.vwd", {vocabulary("Hund", "dog"), vocabulary("Katze", "cat"),
                              vocabulary("Baum", "tree")});
    // The pairs pick records 0, 1 and 2 of the single lesson, so the words come as Hund, Katze,
    // Baum. With one fixed language no draw is spent on the side.
    random.draws = {0, 0, 0, 1, 0, 2}; // each word: the one lesson, then its record
    expectFields("40", "1 von 3", "100");
    ui.inWindow().press(WORTRATEN::letterU);
    // The first letter of a word is uncovered from the start, so "u", "n" and "d" are enough for
    // Hund.
    keys("nd");
    ui.dialog(ABFRAGEDIALOG::name).type(ABFRAGEDIALOG::translation, "DOG").press(ABFRAGEDIALOG::ok);
    // 40 for Hund, 50 for the translation and 50 for the five letters of Katze. "DOG" matches
    // "dog", so case does not count.
    expectFields("140", "2 von 3", "100");
    keys("axtze");
    ui.dialog(ABFRAGEDIALOG::name).press(ABFRAGEDIALOG::cancel);
    // The x costs 5 and the cancelled translation brings nothing: 140 - 5 + 40 for Baum = 175.
    // With 11 of 12 attempts left the bar shows 91.7, rounded to 92.
    expectFields("175", "3 von 3", "92");
    ui.inWindow().press(WORTRATEN::letterA); // back for the new word
    keys("um");
    ui.dialog(ABFRAGEDIALOG::name).type(ABFRAGEDIALOG::translation, "tre").press(ABFRAGEDIALOG::ok);
    ui.dialog(RANGDIALOG::name).press(RANGDIALOG::ok);
    ui.answer("Noch ein Spiel", ui::Reply::No);
    play();

    // The cancelled translation of Katze gets no verdict, which is why two "Wort erraten" follow
    // each other and the wrong answer is message 4.
    EXPECT_THAT(ui.captions(), ElementsAre("Wort erraten", "Antwort richtig", "Wort erraten",
                                           "Wort erraten", "Antwort falsch", "Noch ein Spiel"));
    EXPECT_EQ(ui.messages()[0].text, "Klasse Anna Maria, Sie haben das gesuchte Wort gefunden !");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(ui.messages()[1].text,
              "Anna Maria, Sie übertreffen sich mal wieder selbst. Das Wort ist richtig erraten "
              "und korrekt übersetzt. Klasse !!!   Das gibt satte 50 Extra-Punkte !");
    EXPECT_EQ(ui.messages()[4].text,
              "Anna Maria, diese Antwort scheint nicht in Ordnung zu sein.\n Bekannt sind: "
              "\n\ntree\n\n\n\n");
    EXPECT_EQ(ui.dialogs()[0].opened.text(ABFRAGEDIALOG::meaning1), "Hund");
    EXPECT_EQ(ui.dialogs()[0].opened.text(ABFRAGEDIALOG::meaning2), "");
    EXPECT_EQ(ui.dialogs()[0].focus, ABFRAGEDIALOG::translation);

    // Dialogs 0 to 2 are the three translation questions, so the ranking is number 3. Its 175
    // points show that the wrong translation of Baum cost nothing.
    const test::DialogSnapshot& ranking = ui.dialogs()[3].opened;
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Marker), ">>");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank2Marker), "");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Name), "Anna Maria");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Date), "09.03.2024");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Points), "175");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank10Points), "10");

    const std::string rng = dir.read("wordhunt.rng");
    ASSERT_EQ(rng.size(), 440u);
    EXPECT_EQ(rng.substr(0, 11), "\x0A"
                                 "Anna Maria");
    EXPECT_EQ(rng.substr(31, 11), "\x0A"
                                  "09.03.2024");
    // 175 is 0xAF, so the high byte is zero. The explicit length 2 keeps that zero byte in the
    // string, which would otherwise end before it.
    EXPECT_EQ(rng.substr(42, 2), std::string("\xAF\x00", 2));
    EXPECT_EQ(rng.substr(44, 16), "\x0F"
                                  "Mr. Unschlagbar");
    EXPECT_EQ(parseTopTen(rng)[9], (TopTenEntry{"Mr. Unschlagbar", "01.01.1993", 10}));

    const std::vector<std::string> sounds = soundNames();
    // One sound for each letter chosen, right or wrong: 3 for Hund, 5 for Katze with its x, 3 for
    // Baum.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s1.wav"), 11);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s2.wav"), 3);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s3.wav"), 1); // the wrong translation
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s4.wav"), 1);
    EXPECT_EQ(sounds.back(), "s5.wav"); // first place, with the list on the screen
    EXPECT_EQ(ui.sounds().back().dialogOnScreen, RANGDIALOG::name.text);
    EXPECT_TRUE(ui.windowClosedByProgram());
}

// The word is long on purpose: its 18 letters give 180 points, so thirteen misses at 5 points use
// up the attempts long before the points.
TEST_F(GameTest, ThirteenthWrongLetterLosesTheRound) {
    writeLesson("Lang.vwd", {vocabulary("Abrakadabrasimsala", "magic")});
    ui.inMainWindow([this](ui::MainWindow& w) {
        // The paint log must be fresh before pictures are looked up in it.
        w.repaint();
        EXPECT_EQ(pictureAt(ui, 1), "bitmaps/A.png");
        // The last letter is an "a" as well, yet it stays covered: the start uncovers the first
        // place, not the other places with the same letter.
        EXPECT_EQ(pictureAt(ui, 18), "bitmaps/STRICH.png"); // 352 + 18 = 370
        EXPECT_EQ(w.text(WORTRATEN::points), "180");
    });
    keys("cefghjnopqtu"); // twelve wrong letters
    // 180 - 12 * 5 = 120. A bar at 0 does not end the round yet; the next miss does.
    expectFields("120", "1 von 3", "0");
    keys("c"); // used already: nothing happens
    expectFields("120", "1 von 3", "0");
    keys("v");
    ui.answer("Noch ein Spiel", ui::Reply::No);
    play();

    EXPECT_THAT(ui.captions(), ElementsAre("Runde verloren", "Noch ein Spiel"));
    EXPECT_EQ(ui.messages()[0].text,
              "Hoppla Anna Maria, nach so vielen Versuchen sollten Sie das gesuchte Wörtchen aber "
              "kennen...\n\nEs lautet: Abrakadabrasimsala");
    EXPECT_EQ(soundNames().back(), "s3.wav");
    // Each miss is announced; the letter chosen again and the lost round (a message) not.
    ASSERT_EQ(ui.announcements().size(), 12u);
    // The last announcement belongs to "u", the twelfth miss, and not to the "v" that loses the
    // round.
    EXPECT_EQ(ui.announcedTexts().back().rfind("Falsch: u kommt nicht vor. Ratewort", 0), 0u);
    EXPECT_TRUE(ui.announcedTexts().back().ends_with(" Noch 0 Versuche.")) << ui.announcedTexts().back();
    EXPECT_TRUE(ui.dialogs().empty());
    // A lost game shows no ranking and writes no list, although 120 points would have beaten the
    // default entries.
    EXPECT_FALSE(dir.exists("wordhunt.rng"));
}

TEST_F(GameTest, PointsRunOutBeforeTheAttempts) {
    writeLesson("Kurz.vwd", {vocabulary("Ei", "egg")});
    keys("abcd"); // 20 points, four wrong letters
    // Four misses bring 20 points to exactly 0, which still leaves the round open; 8 of 12
    // attempts show as 67. The fifth miss cannot be paid and loses.
    expectFields("0", "1 von 3", "67");
    keys("f");
    ui.answer("Noch ein Spiel", ui::Reply::No);
    play();
    EXPECT_THAT(ui.captions(), ElementsAre("Runde verloren", "Noch ein Spiel"));
    EXPECT_FALSE(dir.exists("wordhunt.rng"));
}

TEST_F(GameTest, AttemptsCarryOverFromWordToWord) {
    writeLesson("Tiere.vwd", {vocabulary("Hund", "dog"), vocabulary("Katze", "cat")});
    // Lesson and record for each of two words: Hund, then Katze.
    random.draws = {0, 0, 0, 1};
    keys("xyqvwund"); // five wrong letters, then the word
    ui.dialog(ABFRAGEDIALOG::name).escape();
    expectFields("65", "2 von 3", "58"); // 40 - 25 + 50; 7 of 12 attempts left
    ui.inWindow().press(WORTRATEN::letterX).press(WORTRATEN::letterQ); // back again
    ui.answer("Beenden", ui::Reply::No);
    ui.closeFromOutside(); // kept running
    // Two more misses: 65 - 10 = 55, and 5 of 12 attempts are 41.7, shown as 42. The refused
    // question has changed neither value.
    expectFields("55", "2 von 3", "42");
    // No further step closes the window; this second question comes up when the script has run
    // out.
    ui.answer("Beenden", ui::Reply::Yes);
    play();
    EXPECT_THAT(ui.captions(), ElementsAre("Wort erraten", "Beenden", "Beenden"));
    EXPECT_EQ(ui.messages()[1].text, "Möchten Sie das Spiel wirklich schon\nbeenden ?");
    EXPECT_TRUE(ui.messages()[1].beep);
}

TEST_F(GameTest, AnEUncoversTheAccentedLetterOfCafe) {
    writeLesson("Franz.vwd", {vocabulary("Tee", "thé", 1, 3), vocabulary("Kaffee", "café", 1, 3)});
    settings.language = 3;
    // Record 1 gives "café", the side in language 3. The queue is then empty, so the next word is
    // drawn with zeros and is "thé".
    random.draws = {0, 1};
    keys("e");
    // The "e" counts as a hit on "é": place 4 shows its accented picture and all 12 attempts
    // remain.
    ui.inMainWindow([this](ui::MainWindow& w) {
        w.repaint();
        EXPECT_EQ(pictureAt(ui, 1), "bitmaps/C.png");
        EXPECT_EQ(pictureAt(ui, 2), "bitmaps/STRICH.png");
        EXPECT_EQ(pictureAt(ui, 4), "bitmaps/E1.png");
        EXPECT_EQ(pictureAt(ui, 5), "");
        EXPECT_EQ(w.text(WORTRATEN::wordLanguage), "Französisch");
        EXPECT_EQ(w.text(WORTRATEN::translationLanguage), "Deutsch");
        // A screen reader hears the painted field.
        EXPECT_EQ(ui.paintingDescription(),
                  "Ratewort mit 4 Zeichen: c, Lücke, Lücke, é. Gewählt: e. Noch 12 Versuche.");
        // and the verdict, which the picture and the sound alone do not tell it
        EXPECT_EQ(ui.announcedTexts(),
                  std::vector<std::string>{"Richtig: e kommt vor. Ratewort mit 4 Zeichen: c, "
                                           "Lücke, Lücke, é. Gewählt: e. Noch 12 Versuche."});
    });
    keys("af");
    ui.dialog(ABFRAGEDIALOG::name)
        .type(ABFRAGEDIALOG::translation, "KAFFEE")
        .press(ABFRAGEDIALOG::ok);
    // These letters go to "thé", which still lacks its last letter, so the game is left in the
    // middle of a word.
    keys("hxq");
    ui.answer("Beenden", ui::Reply::Yes);
    play();
    EXPECT_EQ(ui.dialogs()[0].opened.text(ABFRAGEDIALOG::meaning1), "café");
    EXPECT_THAT(ui.captions(), ElementsAre("Wort erraten", "Antwort richtig", "Beenden"));
}

// Each search for a word that finds none reports it again, so the new game after "Yes" brings a
// second "Ratewort suchen".
TEST_F(GameTest, AnEmptyGameDirectoryReportsItAtEveryNewWord) {
    keys("e"); // no word, no points: the first wrong letter loses
    ui.answer("Noch ein Spiel", ui::Reply::Yes);
    ui.answer("Beenden", ui::Reply::Yes);
    play();
    EXPECT_THAT(ui.captions(), ElementsAre("Ratewort suchen", "Runde verloren", "Noch ein Spiel",
                                           "Ratewort suchen", "Beenden"));
    EXPECT_EQ(ui.messages()[0].text,
              "Im aktuellen Verzeichnis befinden sich nicht genügend für das Ratespiel geeignete "
              "Worte. Ändern Sie entweder die zu erratende Sprache oder das Verzeichnis für die "
              "Ratewörter.");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    // The round had no word, so the text ends right after the colon.
    EXPECT_EQ(ui.messages()[1].text, "Hoppla Anna Maria, nach so vielen Versuchen sollten Sie "
                                     "das gesuchte Wörtchen aber kennen...\n\nEs lautet: ");
    EXPECT_EQ(ui.windowControls().text(WORTRATEN::wordLanguage), "Deutsch");
    EXPECT_EQ(ui.windowControls().text(WORTRATEN::points), "0");
}

TEST_F(GameTest, AGameWithTooFewPointsGetsNoPlace) {
    writeLesson("Kurz.vwd", {vocabulary("Ei", "egg")});
    TopTen strong;
    strong.fill({"Profi", "01.01.2000", 500});
    dir.write("wordhunt.rng", formatTopTen(strong));
    // The only record is drawn three times, as a word may come again within a game. That makes 3 *
    // 20 = 60 points, well below the 500 of each entry.
    for (int word = 0; word < 3; ++word) {
        keys("i");
        ui.dialog(ABFRAGEDIALOG::name).press(ABFRAGEDIALOG::cancel);
    }
    ui.answer("Noch ein Spiel", ui::Reply::No);
    play();
    EXPECT_THAT(ui.captions(), ElementsAre("Wort erraten", "Wort erraten", "Wort erraten",
                                           "Rangliste", "Noch ein Spiel"));
    EXPECT_EQ(ui.messages()[3].text, "Sorry, aber Ihre Punktezahl reicht nicht für einen Platz "
                                     "unter den 10 besten Spielern.");
    EXPECT_EQ(ui.messages()[3].icon, ui::Icon::Information);
    // Without a place the message replaces the ranking dialog and the stored list stays byte for
    // byte the same.
    EXPECT_EQ(dir.read("wordhunt.rng"), formatTopTen(strong));
}

} // namespace
} // namespace vox::wordhunt

namespace vox::wordhunt {
namespace {

// The same word serves both rounds, first won and then lost. The second starts with 40 + 40 = 80
// points, so twelve misses leave 20 and it is the thirteenth miss that ends it, by attempts.
TEST_F(GameTest, TheWordOfAWonOrLostRoundIsSpoken) {
    writeLesson("Tiere.vwd", {vocabulary("Hund", "dog")});
    keys("hund");
    ui.dialog(layout::wordhunt::ABFRAGEDIALOG::name).escape();
    keys("abcefgijklmp"); // twelve wrong letters, and one more
    keys("q");
    ui.answer("Noch ein Spiel", ui::Reply::No);
    play();

    ASSERT_EQ(ui.speech().size(), 2u);
    for (const test::SpeechRecord& s : ui.speech())
        EXPECT_EQ(s.request, (ui::SpeechRequest{"Hund", "de", "", false}));
    // The next word ended the first speech.
    EXPECT_GT(ui.speech()[1].stopsBefore, ui.speech()[0].stopsBefore);
}

TEST_F(GameTest, NoWordIsSpokenWithThePronunciationOff) {
    dir.write("aussprache.cfg", "aussprache=aus\r\n");
    writeLesson("Kurz.vwd", {vocabulary("Ei", "egg")});
    // Four misses use up the 20 points and "f" loses the round, a point at which the word would
    // otherwise be spoken.
    keys("abcdf");
    ui.answer("Noch ein Spiel", ui::Reply::No);
    play();
    EXPECT_THAT(ui.captions(), ElementsAre("Runde verloren", "Noch ein Spiel"));
    EXPECT_TRUE(ui.speech().empty());
}

} // namespace
} // namespace vox::wordhunt
