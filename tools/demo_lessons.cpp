/*
 * Builds the sample lessons and the synonym list in memory. Three helpers turn short argument
 * lists into lesson records of three kinds, which differ in their language codes and in how the
 * second side is filled. sampleLessons groups these records under file names and uses one helper
 * throughout a lesson, so a lesson never mixes kinds. sampleSynonyms supplies pairs whose
 * right-hand words occur in the vocabulary lessons, so a change to those words has to be followed
 * there.
 */
#include "demo_lessons.h"

namespace demo {
namespace {

// The German word goes into the first place of side 1 and its translations into side 2. language2
// is 2 in the English lessons and 3 in the French one. To give a hint to a word that is no verb,
// false has to be passed before it, as "die Maus" does.
vox::LessonRecord vocabulary(const char* german, std::vector<const char*> foreign,
                             std::uint8_t language2, bool verb = false, const char* hint = "") {
    vox::LessonRecord r;
    r.question = "Bitte übersetzen Sie folgende Vokabel.";
    r.side1[0] = german;
    // Side 2 is filled from index 0 with at most five translations; further ones are dropped
    // without notice. "schön" fills the places 0 to 2.
    for (std::size_t i = 0; i < foreign.size() && i < 5; ++i)
        r.side2[i] = foreign[i];
    r.language1 = 1;
    r.language2 = language2;
    r.isVerb = verb;
    r.hint = hint;
    // Both hint switches are set on every vocabulary record, also when the hint is empty.
    r.hintWithSolution = true;
    r.hintForSide1 = false;
    return r;
}

// Makes a record for translating whole sentences, with the accepted versions side by side in side
// 2. The codes 8 and 9 set it apart from vocabulary: the word game's test builds its text lesson
// with the same pair, and PickWord passes over it.
vox::LessonRecord shortText(const char* question, const char* source,
                            std::vector<const char*> solutions) {
    vox::LessonRecord r;
    r.question = question;
    r.side1[0] = source;
    // The limit is four here, not five as for vocabulary, so the fifth place of side 2 is never
    // written.
    for (std::size_t i = 0; i < solutions.size() && i < 4; ++i)
        r.side2[i] = solutions[i];
    r.language1 = 8;
    r.language2 = 9;
    return r;
}

// The right answer is known only by its place, side2[0], which is why it is passed separately from
// the wrong ones. For Italy that gives "Rom" at 0 and "Mailand", "Neapel" and "Turin" at 1 to 3.
vox::LessonRecord choice(const char* question, const char* source, const char* right,
                         std::vector<const char*> wrong) {
    vox::LessonRecord r;
    r.question = question;
    r.side1[0] = source;
    r.side2[0] = right;
    // Shifted by one so that the right answer at index 0 is kept. With fewer than three wrong
    // answers, as in the question about the password, the last places stay as they were.
    for (std::size_t i = 0; i < wrong.size() && i < 3; ++i)
        r.side2[i + 1] = wrong[i];
    r.language1 = 10;
    r.language2 = 10;
    return r;
}

} // namespace

std::vector<SampleLesson> sampleLessons() {
    const char* translate = "Übersetzen Sie ins Englische.";
    const char* pick = "Wählen Sie die richtige Antwort.";
    const char* aboutVokari = "Eine Frage zum Vokari:";
    // The file names are kept as pointers to string literals, which outlive the returned vector; a
    // name put together at run time would not. According to the help lesson below, a quiz with
    // suggestions needs at least ten records, so the two lessons of twelve can lose no more than
    // two each.
    return {
        // Two German-English lessons of twelve records: enough for a quiz with suggestions
        // and for a Querbeet quiz over both.
        {"ENGLISCH.VWD",
         {vocabulary("das Haus", {"the house", "the home"}, 2),
          vocabulary("der Hund", {"the dog"}, 2),
          vocabulary("gehen", {"to go", "to walk"}, 2, true, "Unregelmäßig: go, went, gone"),
          vocabulary("schwimmen", {"to swim"}, 2, true, "swim, swam, swum"),
          vocabulary("die Straße", {"the street", "the road"}, 2),
          vocabulary("der Apfel", {"the apple"}, 2),
          vocabulary("schön", {"beautiful", "nice", "pretty"}, 2),
          vocabulary("das Wetter", {"the weather"}, 2), vocabulary("die Schule", {"the school"}, 2),
          vocabulary("lernen", {"to learn", "to study"}, 2, true),
          vocabulary("das Fenster", {"the window"}, 2),
          vocabulary("schreiben", {"to write"}, 2, true, "write, wrote, written")}},
        {"TIERE.VWD",
         {vocabulary("die Katze", {"the cat"}, 2), vocabulary("das Pferd", {"the horse"}, 2),
          vocabulary("die Kuh", {"the cow"}, 2), vocabulary("das Schaf", {"the sheep"}, 2),
          vocabulary("die Maus", {"the mouse"}, 2, false, "Mehrzahl: mice"),
          vocabulary("der Vogel", {"the bird"}, 2), vocabulary("der Fisch", {"the fish"}, 2),
          vocabulary("das Schwein", {"the pig"}, 2), vocabulary("die Ente", {"the duck"}, 2),
          vocabulary("der Bär", {"the bear"}, 2),
          vocabulary("fliegen", {"to fly"}, 2, true, "fly, flew, flown"),
          vocabulary("bellen", {"to bark"}, 2, true)}},
        {"FRANZ.VWD",
         {vocabulary("das Buch", {"le livre"}, 3), vocabulary("die Schule", {"l'école"}, 3),
          vocabulary("der Lehrer", {"le professeur", "l'enseignant"}, 3),
          vocabulary("das Frühstück", {"le petit déjeuner"}, 3),
          vocabulary("sprechen", {"parler"}, 3, true), vocabulary("die Stadt", {"la ville"}, 3),
          vocabulary("Wie geht es dir?", {"Comment ça va ?", "Ça va ?"}, 3)}},
        {"SAETZE.VWD",
         {shortText(translate, "Ich gehe heute in die Schule.",
                    {"I am going to school today.", "I go to school today."}),
          shortText(translate, "Das Wetter ist schön.",
                    {"The weather is nice.", "The weather is fine."}),
          shortText(translate, "Wo wohnst du?", {"Where do you live?"}),
          shortText(translate, "Der Hund bellt.", {"The dog is barking.", "The dog barks."}),
          shortText(translate, "Wie spät ist es?", {"What time is it?", "What's the time?"})}},
        {"HAUPTST.VWD",
         {choice(pick, "Die Hauptstadt von Frankreich ist ...", "Paris",
                 {"Lyon", "Marseille", "Nizza"}),
          choice(pick, "Die Hauptstadt von Italien ist ...", "Rom", {"Mailand", "Neapel", "Turin"}),
          choice(pick, "Die Hauptstadt von Spanien ist ...", "Madrid",
                 {"Barcelona", "Sevilla", "Valencia"}),
          choice(pick, "Die Hauptstadt von Österreich ist ...", "Wien",
                 {"Salzburg", "Graz", "Innsbruck"})}},
        // The help lesson the first start's tip speaks of.
        {"HILFE.VWD",
         {choice(aboutVokari, "Welche Taste öffnet die Hilfe zu einem Dialog?", "F1",
                 {"F2", "F10", "Esc"}),
          choice(aboutVokari, "Wie viele Datensätze kann eine Lektion höchstens haben?", "300",
                 {"100", "1000", "beliebig viele"}),
          choice(aboutVokari, "Wo legen Sie fest, welche Zeichen Shift+F2 usw. schreiben?",
                 "Konfiguration, Tastenbelegung für Sonderzeichen",
                 {"Zusätze, Synonyme", "Datei, Neue Lektion"}),
          choice(aboutVokari, "Was fragt eine Querbeetabfrage ab?",
                 "Fragen aus mehreren gleichartigen Lektionen",
                 {"Nur die Fehler der letzten Abfrage", "Die Synonymliste"}),
          choice(aboutVokari, "Wie viele Datensätze braucht die Abfrage mit Vorschlägen?",
                 "Mindestens zehn", {"Mindestens zwei", "Genau fünf", "Höchstens zehn"}),
          choice(aboutVokari, "Wo steht die Synonymliste eines Lektionsverzeichnisses?",
                 "In der Datei voxlern.syn dieses Verzeichnisses",
                 {"In der Lektion selbst", "In voxlern.cfg"}),
          choice(aboutVokari, "Was schützt ein Paßwort?",
                 "Alles, was Lektionen, Einstellungen oder Dateien ändert",
                 {"Nur das Abfragen", "Nichts"})}},
    };
}

// One pair a line, ended by CR LF. Traced for the solution "the dog": the answer "the hound" first
// differs at the h, so the whole word "hound" is looked up and found. A pair such as house and
// home would fail, because they first differ at the third letter and only "use" would be looked
// up.
std::string sampleSynonyms() {
    // A pair applies only when its words differ in their first letter: the quiz looks up
    // the answer's word from the first character where answer and solution differ.
    return "hound = dog\r\nlovely = beautiful\r\nMieze = Katze\r\nhübsch = schön\r\n";
}

} // namespace demo
