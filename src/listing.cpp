/*
 * Builds the result listings as strings appended to the caller's list, without touching a window.
 * The value listing walks the day records, puts each through the minimum tests of one person or
 * two, and turns those that hold into numbered, dated entries. The date listing works out a single
 * day's values from the birthdays instead of reading a table. Both share the paired-value lines
 * and the rule, and both leave what the list already holds in place.
 */
#include "listing.h"

#include "code.h"

namespace Listing {

namespace {

QString Rule()
{
    return QStringLiteral("========================");
}

QString Num(int value)
{
    return QString::number(value);
}

// The four tests of one person in their fixed order; a box is read only when the tests
// before it have held.
bool Passes(const RhythmDay &day, int firstTag, const MinimumOf &minimum)
{
    // The tags run composite, intellectual, physical, emotional, which is not the field order of
    // RhythmDay. With firstTag 4 the composite is held against box 4 and the emotional value
    // against box 7.
    return Composite(day) >= minimum(firstTag)
           && day.Intellectual >= minimum(firstTag + 1)
           && day.Physical >= minimum(firstTag + 2)
           && day.Emotional >= minimum(firstTag + 3);
}

RhythmDay ValuesOn(const Date &date, const Date &birth)
{
    // On the birthday itself the age is 0, which also gives zeros, since sin(0) is 0.
    const long long age = DayNumber(date.Year, date.Month, date.Day)
                        - DayNumber(birth.Year, birth.Month, birth.Day);
    return age < 0 ? RhythmDay{} : RhythmOfAge(static_cast<int>(age));
}

void AppendPairedValues(QStringList &lines, const RhythmDay &one, const RhythmDay &two)
{
    lines << QStringLiteral("   综合1=") + Num(Composite(one)) + QStringLiteral("   综合2=") + Num(Composite(two))
          << QStringLiteral("   智力1=") + Num(one.Intellectual) + QStringLiteral("   智力2=") + Num(two.Intellectual)
          << QStringLiteral("   体力1=") + Num(one.Physical) + QStringLiteral("   体力2=") + Num(two.Physical)
          << QStringLiteral("   情绪1=") + Num(one.Emotional) + QStringLiteral("   情绪2=") + Num(two.Emotional);
}

} // namespace

QString ClosingLine()
{
    return QStringLiteral("  以下没有符合条件的数据");
}

void AppendValueListing(QStringList &lines, const std::vector<RhythmDay> &table1,
                        const std::vector<RhythmDay> *table2, int dayCount, long long baseDay,
                        const MinimumOf &minimum)
{
    int entry = 1;
    for (int i = 0; i <= dayCount; ++i) {
        // Indexing is unchecked: each table passed in needs at least dayCount + 1 entries.
        const RhythmDay &one = table1[static_cast<std::size_t>(i)];
        if (!Passes(one, 0, minimum))
            continue;
        if (table2 && !Passes((*table2)[static_cast<std::size_t>(i)], 4, minimum))
            continue;

        int year = 0, month = 0, day = 0;
        DateOfDayNumber(baseDay + i, year, month, day);
        const QString date = Num(entry) + QLatin1Char(':') + Num(year) + QLatin1Char('-') + Num(month)
                             + QLatin1Char('-') + Num(day);
        if (table2) {
            lines << date + QStringLiteral("俩人的数据");
            AppendPairedValues(lines, one, (*table2)[static_cast<std::size_t>(i)]);
        } else {
            lines << date + QStringLiteral("综合1=") + Num(Composite(one))
                  << QStringLiteral("        智力1=") + Num(one.Intellectual)
                  << QStringLiteral("        体力1=") + Num(one.Physical)
                  << QStringLiteral("        情绪1=") + Num(one.Emotional);
        }
        lines << Rule();
        // Counts entries, not records: if records 3 and 9 are the first to pass, they are numbered
        // 1 and 2.
        ++entry;
    }
    // Added even when no record passed, so the listing is not left empty.
    lines << ClosingLine();
}

void AppendDateListing(QStringList &lines, const Date &date, const Date &birth1, const Date *birth2)
{
    const RhythmDay one = ValuesOn(date, birth1);
    lines << QString() << QString() << QString()
          << QStringLiteral(" 指定日期") + Num(date.Year) + QLatin1Char('-') + Num(date.Month) + QLatin1Char('-')
                 + Num(date.Day) + QStringLiteral("的数据")
          << Rule();
    if (birth2) {
        AppendPairedValues(lines, one, ValuesOn(date, *birth2));
    } else {
        lines << QStringLiteral("        综合1=") + Num(Composite(one))
              << QStringLiteral("        智力1=") + Num(one.Intellectual)
              << QStringLiteral("        体力1=") + Num(one.Physical)
              << QStringLiteral("        情绪1=") + Num(one.Emotional);
    }
}

} // namespace Listing
