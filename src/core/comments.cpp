/*
 * Picks a German remark on a right answer and fits the learner's name into it. The remarks sit in
 * a constant table whose entries are split around the place of the name, so a draw only has to
 * choose a row and join its parts. Draws past the table's end fall back to one fixed sentence. The
 * caller owns the random generator, and each call seeds it anew before drawing.
 */
#include "comments.h"

#include "text.h"

#include <array>

namespace vox {
namespace {

// Stands in a comment where the learner's name goes.
struct UserName {};
// Carries no data: its type alone selects the three-part constructor, which keeps the name's place
// visible in the table.
constexpr UserName name;

// One remark, in one or two pieces. The views do not own their text; the table builds them from
// string literals, which live as long as the program.
struct Comment {
    // Left implicit on purpose of the table: its entries are brace-initialised from a bare string,
    // which an explicit constructor would reject.
    constexpr Comment(std::string_view text) : before(text) {}
    constexpr Comment(std::string_view head, UserName, std::string_view tail)
        : before(head), named(true), after(tail) {}
    std::string_view before;
    // Needed as a flag of its own because an empty head does not mean a missing name: many entries
    // begin with the name and have an empty text before it.
    bool named = false;
    std::string_view after;
};

// Draws 41..49 give the default, so it is the most frequent comment.
constexpr std::string_view defaultComment = "Prima, Ihre Antwort stimmt.";

// The size is part of the odds: the draw runs over 50 rows, so each entry added here takes one row
// from the default sentence. "Woher wußten Sie das ?" stands in rows 28 and 34 and so has two
// chances.
constexpr std::array<Comment, 41> comments{{
    {"", name, ", diesen Punktestand halten Sie niemals durch. Wetten ?"},
    {"Wenn Sie die Lektion mit so vielen Punkten beenden, gebe ich einen aus."},
    {"Von dem Punktestand träumt jeder mal. Aber noch sind nicht alle Fragen beantwortet..."},
    {"Hey ", name, ", haben Sie etwa die Lösungen vor sich ? Oder warum sind Sie so gut ?"},
    {"", name,
     ", es ehrt mich wirklich sehr, mit einem so intelligenten Menschen pauken zu dürfen."},
    {"Als dummer Computer habe ich großen Respekt vor Ihnen, da Sie ja so unheimlich viel "
     "wissen."},
    {"Warum geben Sie denn keine Nachhilfestunden. Bei Ihrem Bildungsstand wäre das ein sehr "
     "lohnendes Geschäft."},
    {"Diese Punktezahl ist echt prima. Doch werden Sie die am Ende der Lektion auch noch haben ?"},
    {"Solange Sie noch soviele Punkte haben, muß ich wohl noch etwas loben. Denn wer weiß, "
     "wieviel Punkte Sie bis zum Ende der Lektion noch abgeben werden ?"},
    {"Wenn Sie heute für eine Prüfung trainieren, können Sie ganz beruhigt sein: Diese Frage "
     "kann ruhig abgefragt werden...."},
    {"Wenn alle ", name, "s so gebildet sind, möchte ich ab heute auch so heißen."},
    {"Haben Sie sich mal wieder für die einfachste Lektion entschieden, oder wieso geben Sie so "
     "viele gute Antworten ?"},
    {"Das war ja auch eine wirklich einfache Frage. Die hätte ja sogar ich gekonnt..."},
    {"Rufen Sie doch mal den Vokari-Autoren an und bieten ihm Nachhilfestunden. Der war nämlich "
     "nie so gut wie Sie..."},
    {"Wie schade, daß jetzt keiner da ist, der Ihre wirklich gute Leistung bewundern kann ?"},
    {"Sie haben heute wirklich einiges geleistet. Da hätten Sie doch glatt ein kleines "
     "Kartello-Spielchen als Belohnung verdient."},
    {"Sie sollten öfters mal mit diesem Programm arbeiten, denn welches andere macht Ihnen schon "
     "so schöne Komplimente ?"},
    {"", name, ", woher wissen Sie das alles ? Diese Frage war doch echt schwierig ! Klasse !!!"},
    {"", name,
     ", schicken Sie doch mal ein Bild von sich an den Vokari-Autor, damit der mal sehen kann, "
     "ob Sie genauso schön wie gebildet sind !"},
    {"", name,
     ", das war scheinbar zu einfach. Die nächste Frage wird Sie schwer ins Grübeln bringen, "
     "wetten..."},
    {"Ha, das war doch tatsächlich eine Frage, die sogar ", name, " richtig beantworten konnte."},
    {"", name, ", das war absolut korrekt."},
    {"Na wer sagt's denn, die Antwort stimmt."},
    {"Ich könnte jetzt sagen: ", name, " ist unheimlich intelligent. Wären Sie dann glücklicher ?"},
    {"Das haben Sie doch geraten, ", name, "."},
    {"Warum benutzen Sie eigentlich den Vokari, wenn Sie sowieso alle Fragen richtig "
     "beantworten ?"},
    {"Nicht schlecht, Herr Specht..."},
    {"Nun ja, man könnte sagen: DAS STIMMT."},
    {"Woher wußten Sie das ?"},
    {"Das war einfach, aber genial..."},
    {"Ich hätte das nicht besser sagen können."},
    {"", name, ", Sie überzeugen mich."},
    {"Absolut korrekt !"},
    {"Diese Antwort könnte man so stehen lassen..."},
    {"Woher wußten Sie das ?"},
    {"Auch wenn ich Ihnen zweifellos absolut überlegen bin, diese Antwort hätte auch ich nicht "
     "besser formulieren können..."},
    {"Wenn man bedenkt, daß Ihre Intelligenz aufgrund menschlichen Ursprungs begrenzt ist, war "
     "diese Antwort ziemlich gut."},
    {"", name, ", Sie verblüffen mich mit Ihrem Wissen."},
    {"Prima, aber wissen Sie das auch morgen noch ?"},
    {"Ist das nicht ein gutes Gefühl, so viel zu wissen ?"},
    {"Hätte mein Programmierer es erlaubt, gäbe ich Ihnen jetzt einen Pluspunkt, aber dieser "
     "blö....."},
}};

} // namespace

std::string CommentText(QuizRandom& random, const LocalTime& now, std::string_view userName) {
    // Must come before the draw, so that the row follows from the given time and not from earlier
    // use of the generator. The caller's generator is left in this new sequence.
    random.seed(now);
    const auto row = static_cast<std::size_t>(random.below(50));
    // Also guards the index below: row 40 is the last entry, row 41 already takes the default.
    if (row >= comments.size()) return std::string(defaultComment);
    const Comment& c = comments[row];
    std::string text(c.before);
    // Row 21 with the name "Anwender" gives "Anwender, das war absolut korrekt." Entries without a
    // name have an empty tail, so the append below adds nothing to them.
    if (c.named) text += userName;
    text += c.after;
    // The limit is applied after joining because the name's length is not known before; a very
    // long name costs the end of the sentence.
    return cut(text, countedMax);
}

} // namespace vox
