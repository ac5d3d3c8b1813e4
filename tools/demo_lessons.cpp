#include "demo_lessons.h"

namespace demo {
namespace {

vox::LessonRecord vocabulary(const char* german, std::vector<const char*> foreign,
                             std::uint8_t language2, bool verb = false, const char* hint = "") {
    vox::LessonRecord r;
    r.question = "Bitte übersetzen Sie folgende Vokabel.";
    r.side1[0] = german;
    for (std::size_t i = 0; i < foreign.size() && i < 5; ++i)
        r.side2[i] = foreign[i];
    r.language1 = 1;
    r.language2 = language2;
    r.isVerb = verb;
    r.hint = hint;
    r.hintWithSolution = true;
    r.hintForSide1 = false;
    return r;
}

vox::LessonRecord shortText(const char* question, const char* source,
                            std::vector<const char*> solutions) {
    vox::LessonRecord r;
    r.question = question;
    r.side1[0] = source;
    for (std::size_t i = 0; i < solutions.size() && i < 4; ++i)
        r.side2[i] = solutions[i];
    r.language1 = 8;
    r.language2 = 9;
    return r;
}

vox::LessonRecord choice(const char* question, const char* source, const char* right,
                         std::vector<const char*> wrong) {
    vox::LessonRecord r;
    r.question = question;
    r.side1[0] = source;
    r.side2[0] = right;
    for (std::size_t i = 0; i < wrong.size() && i < 3; ++i)
        r.side2[i + 1] = wrong[i];
    r.language1 = 10;
    r.language2 = 10;
    return r;
}

} // namespace

std::vector<SampleLesson> sampleLessons() {
    return {
        {"ENGLISCH.VWD",
         {vocabulary("das Haus", {"the house", "the home"}, 2),
          vocabulary("der Hund", {"the dog"}, 2),
          vocabulary("gehen", {"to go", "to walk"}, 2, true, "Unregelmäßig: go, went, gone"),
          vocabulary("schwimmen", {"to swim"}, 2, true, "swim, swam, swum"),
          vocabulary("die Straße", {"the street", "the road"}, 2),
          vocabulary("der Apfel", {"the apple"}, 2),
          vocabulary("schön", {"beautiful", "nice", "pretty"}, 2),
          vocabulary("das Wetter", {"the weather"}, 2), vocabulary("die Schule", {"the school"}, 2),
          vocabulary("lernen", {"to learn", "to study"}, 2, true)}},
        {"FRANZ.VWD",
         {vocabulary("das Buch", {"le livre"}, 3), vocabulary("die Schule", {"l'école"}, 3),
          vocabulary("der Lehrer", {"le professeur", "l'enseignant"}, 3),
          vocabulary("das Frühstück", {"le petit déjeuner"}, 3),
          vocabulary("sprechen", {"parler"}, 3, true), vocabulary("die Stadt", {"la ville"}, 3),
          vocabulary("Wie geht es dir?", {"Comment ça va ?", "Ça va ?"}, 3)}},
        {"SAETZE.VWD",
         {shortText("Übersetzen Sie ins Englische.", "Ich gehe heute in die Schule.",
                    {"I am going to school today.", "I go to school today."}),
          shortText("Übersetzen Sie ins Englische.", "Das Wetter ist schön.",
                    {"The weather is nice.", "The weather is fine."}),
          shortText("Übersetzen Sie ins Englische.", "Wo wohnst du?", {"Where do you live?"})}},
        {"HAUPTST.VWD",
         {choice("Wählen Sie die richtige Antwort.", "Die Hauptstadt von Frankreich ist ...",
                 "Paris", {"Lyon", "Marseille", "Nizza"}),
          choice("Wählen Sie die richtige Antwort.", "Die Hauptstadt von Italien ist ...", "Rom",
                 {"Mailand", "Neapel", "Turin"}),
          choice("Wählen Sie die richtige Antwort.", "Die Hauptstadt von Spanien ist ...", "Madrid",
                 {"Barcelona", "Sevilla", "Valencia"})}},
    };
}

} // namespace demo
