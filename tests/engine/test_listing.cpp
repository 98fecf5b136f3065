// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The text lines of the specified-value and specified-date listings.
#include "code.h"
#include "convert.h"
#include "listing.h"

#include <QTest>

#include <optional>
#include <vector>

using Table = std::vector<RhythmDay>;
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(Listing::Date)
Q_DECLARE_METATYPE(std::optional<Listing::Date>)

namespace {

// A record given as the chart names its values: intellectual, physical, emotional.
RhythmDay Day(int intellectual, int physical, int emotional)
{
    RhythmDay day;
    day.Intellectual = intellectual;
    day.Physical = physical;
    day.Emotional = emotional;
    return day;
}

const QString Rule = QStringLiteral("========================");
const QString Closing = QStringLiteral("  以下没有符合条件的数据");

// The lines of a listing's text; none for an empty text.
QStringList LinesOf(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

class TestListing : public QObject
{
    Q_OBJECT

private slots:
    void valueListing_data();
    void valueListing();
    void unreadableMinimum_data();
    void unreadableMinimum();
    void dateListing_data();
    void dateListing();
};

void TestListing::valueListing_data()
{
    QTest::addColumn<Table>("table1");
    QTest::addColumn<Table>("table2");  // empty: a personal listing
    QTest::addColumn<long long>("baseDay");
    QTest::addColumn<QStringList>("minimums");  // the eight boxes' texts, in tag order
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("reads");      // tags of the boxes read, in order, each once

    const QStringList standard = {"35", "0", "0", "0", "0", "0", "0", "0"};

    // March 2002 in the month span: record 0 is 28 February.
    QTest::newRow("personal: equal minimum passes, numbering, last record listed")
        << Table{Day(40, 30, 34),   // composite 104 / 3 = 34: fails
                 Day(40, 30, 36),   // composite 35, equal to the minimum
                 Day(90, -5, 60),   // physical below 0
                 Day(100, 50, 0)}   // the last record
        << Table{} << DayNumber(2002, 3, 1) - 1 << standard
        << QStringList{"1:2002-3-1综合1=35", "        智力1=40", "        体力1=30", "        情绪1=36", Rule,
                       "2:2002-3-3综合1=50", "        智力1=100", "        体力1=50", "        情绪1=0", Rule,
                       Closing}
        << QList<int>{0, 1, 2, 3};

    // Person 2's boxes are reached only on a day that person 1 passes; the dates run over
    // the turn of the year.
    QTest::newRow("combined: both must pass")
        << Table{Day(10, 20, 30), Day(-1, 50, 50), Day(18, 26, 22), Day(5, 5, 5)}
        << Table{Day(-60, 10, 20), Day(50, 50, 50), Day(81, -97, 62), Day(0, 0, 0)}
        << DayNumber(2001, 12, 30)
        << QStringList{"0", "0", "0", "0", "10", "-50", "-99", "-50"}
        << QStringList{"1:2002-1-1俩人的数据", "   综合1=22   综合2=15", "   智力1=18   智力2=81",
                       "   体力1=26   体力2=-97", "   情绪1=22   情绪2=62", Rule, Closing}
        << QList<int>{0, 1, 2, 3, 4,  // person 2's composite -10 fails on the first day
                      5, 6, 7};       // the third day passes every box

    QTest::newRow("no day passes")
        << Table{Day(0, 0, 0), Day(100, -1, 100), Day(99, 99, 99)} << Table{}
        << DayNumber(2001, 1, 1) << QStringList{"35", "0", "0", "100", "0", "0", "0", "0"}
        << QStringList{Closing} << QList<int>{0, 1, 2, 3};

    // A box that no test reaches is never read: the day fails at the composite.
    QTest::newRow("first box fails every day")
        << Table{Day(0, 0, 0), Day(10, 10, 10)} << Table{}
        << DayNumber(2001, 1, 1) << QStringList{"35", "", "", "", "", "", "", ""}
        << QStringList{Closing} << QList<int>{0};
}

void TestListing::valueListing()
{
    QFETCH(Table, table1);
    QFETCH(Table, table2);
    QFETCH(long long, baseDay);
    QFETCH(QStringList, minimums);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, reads);

    QList<int> read;
    const Listing::MinimumOf minimum = [&](int tag) {
        read.append(tag);
        return StrToInt(minimums.at(tag));
    };
    QString out;
    Listing::AppendValueListing(out, table1, table2.empty() ? nullptr : &table2,
                                static_cast<int>(table1.size()) - 1, baseDay, minimum);
    QCOMPARE(LinesOf(out), lines);
    QCOMPARE(read, reads);
}

void TestListing::unreadableMinimum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty box") << QString() << QStringLiteral("'' is not a valid integer value");
    QTest::newRow("lone minus") << QStringLiteral("-") << QStringLiteral("'-' is not a valid integer value");
}

// The intellectual box holds no number. The first day fails at the composite and never
// reaches it; the second does, and the listing stops there with nothing listed.
void TestListing::unreadableMinimum()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    Table table(10, Day(50, 50, 50));
    table[0] = Day(0, 0, 0);
    QList<int> read;
    const Listing::MinimumOf minimum = [&](int tag) {
        read.append(tag);
        return StrToInt(tag == 1 ? text : QStringLiteral("35"));
    };
    QString out;
    try {
        Listing::AppendValueListing(out, table, nullptr, 9, DayNumber(2001, 1, 1), minimum);
        QFAIL("the listing went past a box without a number");
    } catch (const EConvertError &e) {
        QCOMPARE(e.Message(), message);
    }
    QCOMPARE(read, (QList<int>{0, 1}));
    QCOMPARE(out, QString());
}

void TestListing::dateListing_data()
{
    using Listing::Date;
    QTest::addColumn<Date>("date");
    QTest::addColumn<Date>("birth1");
    QTest::addColumn<std::optional<Date>>("birth2");
    QTest::addColumn<QStringList>("lines");

    const auto head = [](const QString &date) {
        return QStringList{QString(), QString(), QString(), QStringLiteral(" 指定日期") + date + QStringLiteral("的数据"),
                           Rule};
    };
    const std::optional<Date> personal;

    QTest::newRow("personal, one day after the birthday")
        << Date{2002, 3, 5} << Date{2002, 3, 4} << personal
        << head("2002-3-5") + QStringList{"        综合1=22", "        智力1=18", "        体力1=26",
                                          "        情绪1=22"};
    QTest::newRow("personal, 731 days")
        << Date{2001, 12, 25} << Date{1999, 12, 25} << personal
        << head("2001-12-25") + QStringList{"        综合1=15", "        智力1=81", "        体力1=-97",
                                            "        情绪1=62"};
    QTest::newRow("combined, 1 and 731 days")
        << Date{2001, 12, 25} << Date{2001, 12, 24} << std::optional<Date>(Date{1999, 12, 25})
        << head("2001-12-25") + QStringList{"   综合1=22   综合2=15", "   智力1=18   智力2=81",
                                            "   体力1=26   体力2=-97", "   情绪1=22   情绪2=62"};
    QTest::newRow("combined, person 2 born after the date")
        << Date{2001, 12, 25} << Date{1999, 12, 25} << std::optional<Date>(Date{2001, 12, 26})
        << head("2001-12-25") + QStringList{"   综合1=15   综合2=0", "   智力1=81   智力2=0",
                                            "   体力1=-97   体力2=0", "   情绪1=62   情绪2=0"};
    QTest::newRow("personal, born long after the date")
        << Date{1950, 1, 1} << Date{2001, 12, 25} << personal
        << head("1950-1-1") + QStringList{"        综合1=0", "        智力1=0", "        体力1=0",
                                          "        情绪1=0"};
}

void TestListing::dateListing()
{
    QFETCH(Listing::Date, date);
    QFETCH(Listing::Date, birth1);
    QFETCH(std::optional<Listing::Date>, birth2);
    QFETCH(QStringList, lines);

    QString out;
    Listing::AppendDateListing(out, date, birth1, birth2 ? &*birth2 : nullptr);
    QCOMPARE(LinesOf(out), lines);
}

QTEST_GUILESS_MAIN(TestListing)
#include "test_listing.moc"
