// The help window: pages by keyword, the index for anything unknown.
#include "platform/qt/help_window.h"
#include "platform/qt/layout_loader.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <cmath>

namespace vox::qt {
namespace {

// Searches by object name among all top-level widgets, hidden ones included, so a test can still
// ask isVisible() after closeHelp(). Null when no window has that name.
QWidget* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("voxHelpWindow")) return w;
    return nullptr;
}

// Empty when there is no help window or it has no browser, so a comparison with a page name then
// fails instead of crashing.
QString shownPage() {
    QWidget* window = helpWindow();
    auto* page = window ? window->findChild<QTextBrowser*>() : nullptr;
    return page ? page->source().toString() : QString();
}

TEST(Help, KeywordOpensItsPageUnknownOpensTheIndex) {
    const auto index = vox::resources::find("common/help/index.txt");
    ASSERT_TRUE(index);
    const auto entries =
        parseHelpIndex(QByteArray(index->data(), static_cast<qsizetype>(index->size())));
    ASSERT_FALSE(entries.empty());
    // The expected file and title come from the index itself, so the test follows changes to its
    // entries. The reference stays valid because entries is const and lives to the end of the
    // test.
    const HelpEntry& last = entries.back();

    QtUi ui{"voxlern"};
    ui.showHelp(vox::qt::toWin(last.keyword.toUpper())); // keywords ignore case
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(helpWindow()->windowTitle(), QStringLiteral("Vokari Hilfe"));
    EXPECT_EQ(shownPage(), last.file);
    auto* topics = helpWindow()->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    ASSERT_NE(topics, nullptr);
    // currentItem() is null when no row is current, so this must hold before the text is read.
    ASSERT_NE(topics->currentItem(), nullptr);
    EXPECT_EQ(topics->currentItem()->text(), last.title);

    ui.showHelp("kein solches Stichwort");
    EXPECT_EQ(shownPage(), QStringLiteral("index.html"));
    // Leaves the index page first; otherwise the next check would pass on the page still shown for
    // the unknown keyword.
    ui.showHelp(vox::qt::toWin(last.keyword));
    ui.showHelpIndex();
    EXPECT_EQ(shownPage(), QStringLiteral("index.html"));
    ui.closeHelp();
    EXPECT_FALSE(helpWindow()->isVisible());
}

// "Handbuch lesen": the contents page stays when the topic list gets the keyboard; the
// topics are in alphabetical order; Esc closes the window.
TEST(Help, ContentsStayTopicsSortedEscapeCloses) {
    QtUi ui{"voxlern"};
    ui.showHelpIndex();
    QWidget* window = helpWindow();
    ASSERT_NE(window, nullptr);
    // Keyboard focus only takes effect in an active window, so the focus step below has to wait
    // for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* topics = window->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    ASSERT_NE(topics, nullptr);
    // An item view without a current row picks one when it gets the focus, which could turn the
    // page; the contents page must stay.
    topics->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(shownPage(), QStringLiteral("index.html"));
    // The start page heads the list and is the topic marked.
    ASSERT_GT(topics->count(), 2);
    EXPECT_EQ(topics->item(0)->text(), QStringLiteral("Willkommen bei Vokari"));
    EXPECT_EQ(topics->currentRow(), 0);
    EXPECT_TRUE(topics->item(0)->isSelected());

    const ListOrder order;
    // Row 0 is the start page and stands outside the order, so the first pair compared is rows 1
    // and 2. With four rows the pairs are (1,2) and (2,3). Equal titles are allowed.
    for (int row = 2; row < topics->count(); ++row)
        EXPECT_LE(order.compare(topics->item(row - 1)->text(), topics->item(row)->text()), 0)
            << topics->item(row)->text().toStdString();
    topics->setCurrentRow(1); // a topic chosen from the list shows its page
    EXPECT_NE(shownPage(), QStringLiteral("index.html"));
    // A link back to the start page marks it again.
    window->findChild<QTextBrowser*>()->setSource(QUrl(QStringLiteral("index.html")));
    // The row was 1 before the link, so 0 here shows that the list followed the browser.
    EXPECT_EQ(topics->currentRow(), 0);
    EXPECT_EQ(shownPage(), QStringLiteral("index.html"));

    // The key is sent to the list, which has the focus, and must still close the whole window.
    QTest::keyClick(topics, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST(Help, PagesTakeTheSharedStyleSheet) {
    QtUi ui{"voxlern"};
    ui.showHelpIndex();
    QWidget* window = helpWindow();
    ASSERT_NE(window, nullptr);
    auto* page = window->findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    // The headings' colour comes from help/style.css, not from the page itself.
    QTextCursor cursor(page->document());
    cursor.movePosition(QTextCursor::Start);
    // charFormat() describes the character before the cursor, so one step from the start selects
    // the page's first character, which must belong to a heading.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0x00, 0x66, 0x66));
    ui.closeHelp();
}

// WCAG contrast of two colours: 1 (same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            // Undoes the sRGB curve for a channel from 0 to 1, with a straight line near black.
            // 0x20 is about 0.125 and becomes about 0.014.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so a grey has the luminance of its single channel value.
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero for black: 1.05 / 0.05 gives 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(Help, HeadingsAndTableHeadsReadWellInADarkTheme) {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    // The palette belongs to the whole application, so it is kept to be put back for later tests.
    // It also serves as the light palette at the end, which needs a run started in a light theme.
    const QPalette light = QApplication::palette();
    QApplication::setPalette(dark);
    QtUi ui{"voxlern"};
    ui.showHelp("Abfragen");
    auto* page = helpWindow() ? helpWindow()->findChild<QTextBrowser*>() : nullptr;
    ASSERT_NE(page, nullptr);
    QTextCursor cursor(page->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::NextCharacter);
    // 4.5 is the WCAG minimum for normal text. The pages' own #006666 has a luminance of about
    // 0.105 and reaches only about 2.4 on this base, so the heading must have been given a lighter
    // colour.
    EXPECT_GE(contrast(cursor.charFormat().foreground().color(), dark.color(QPalette::Base)), 4.5);
    ui.closeHelp();
    QApplication::setPalette(light);

    // Table heads: the style sheet's own colours against each other.
    const QString css = helpStyleSheet("th { background-color: #d8e8e8; }", dark);
    // The rule passed in has no text colour, so a match needs one added after the background. Both
    // must be six lower-case hex digits; group 1 is the background, group 2 the text.
    const QRegularExpression th("th \\{ background-color: (#[0-9a-f]{6}); color: (#[0-9a-f]{6})");
    const QRegularExpressionMatch m = th.match(css);
    ASSERT_TRUE(m.hasMatch()) << css.toStdString();
    EXPECT_GE(contrast(QColor(m.captured(1)), QColor(m.captured(2))), 4.5);
    EXPECT_EQ(helpStyleSheet("h1 { color: #006666; }", light), "h1 { color: #006666; }")
        << "a light theme keeps the pages as written";
}

TEST(Help, IndexLinesNeedKeywordAndFile) {
    const auto entries = parseHelpIndex("# Kommentar\n"
                                        "Begr\xC3\xBC\xC3\x9F"
                                        "ung|begruessung.html|Die Begr\xC3\xBC\xC3\x9F"
                                        "ung\r\n"
                                        "ohne Titel|seite.html|\n"
                                        "zu|wenig\n"
                                        "|leer.html|Kein Stichwort\n"
                                        "a|b|c|d\n");
    // Of six lines two remain: the comment, the line with two fields, the one with an empty
    // keyword and the one with four fields are dropped.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].keyword, QStringLiteral("Begrüßung"));
    // This line ended in CR LF; a carriage return left on the title would fail here.
    EXPECT_EQ(entries[0].title, QStringLiteral("Die Begrüßung"));
    // An empty title is replaced by the keyword.
    EXPECT_EQ(entries[1].title, QStringLiteral("ohne Titel"));
}

} // namespace
} // namespace vox::qt
