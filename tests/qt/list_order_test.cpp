// Sorted lists compare names of printable ASCII characters by a table, others with the
// German collator; both must give the collator's order.
#include "platform/qt/list_order.h"

#include <QCollator>
#include <QLocale>
#include <gtest/gtest.h>
#include <random>

namespace vox::qt {
namespace {

int sign(int x) {
    return (x > 0) - (x < 0);
}

TEST(ListOrder, GivesTheGermanCollatorsOrder) {
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const ListOrder order;
    // Every printable ASCII character, a few that are not (umlauts, ß, a control
    // character, one outside Windows-1252), and the letters again so names share prefixes.
    QString alphabet;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        alphabet += QChar(c);
    alphabet +=
        QStringLiteral("äÄöÖüÜßé\u0001\u0416") + QStringLiteral("aAbBeEzZ019._- ").repeated(4);
    std::mt19937 random(4711);
    auto name = [&] {
        QString text;
        for (int n = static_cast<int>(random() % 7); n > 0; --n)
            text += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
        return text;
    };
    for (int i = 0; i < 40000; ++i) {
        const QString a = name();
        const QString b =
            i % 3 == 0 ? a.left(static_cast<qsizetype>(random() % 4)) + name() : name();
        ASSERT_EQ(sign(order.compare(a, b)), sign(collator.compare(a, b)))
            << a.toStdString() << " | " << b.toStdString();
    }
    EXPECT_EQ(order.compare(u"haus.VWD", u"HAUS.vwd"), 0);
    EXPECT_LT(order.compare(u"Apfel", u"Äpfel"), 0);
    EXPECT_LT(order.compare(u"Äpfel", u"Birne"), 0);
    EXPECT_LT(order.compare(u"[..]", u"ANFANG.VWD"), 0);
}

} // namespace
} // namespace vox::qt
