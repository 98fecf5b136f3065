// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "listing.h"

#include "code.h"

#include <array>
#include <optional>

namespace Listing {

namespace {

// Writes lines into one text, '\n' between them. A listing of a year is nearly two
// thousand lines, so nothing is made per line or per number: all goes straight into
// the text.
class Lines
{
public:
    explicit Lines(QString &text)
        : m_text(text)
        , m_empty(text.isEmpty())
    {
    }

    // Starts a new line.
    Lines &operator()()
    {
        if (!m_empty)
            m_text += QLatin1Char('\n');
        m_empty = false;
        return *this;
    }

    Lines &operator<<(QStringView part)
    {
        m_text += part;
        return *this;
    }

    Lines &operator<<(QLatin1Char c)
    {
        m_text += c;
        return *this;
    }

    Lines &operator<<(int value)
    {
        std::array<char16_t, 12> digits;
        auto at = digits.end();
        // In unsigned arithmetic, so that the lowest int has a magnitude too.
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            *--at = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            *--at = u'-';
        m_text += QStringView(at, digits.end());
        return *this;
    }

    void Reserve(qsizetype more) { m_text.reserve(m_text.size() + more); }

private:
    QString &m_text;
    bool m_empty;
};

constexpr QStringView Rule = u"========================";

// The minimums of the eight boxes, each read when a test first reaches it; the boxes
// cannot change while a listing is made.
class Minimums
{
public:
    explicit Minimums(const MinimumOf &read)
        : m_read(read)
    {
    }

    int operator()(int tag)
    {
        std::optional<int> &value = m_values[static_cast<std::size_t>(tag)];
        if (!value)
            value = m_read(tag);
        return *value;
    }

private:
    const MinimumOf &m_read;
    std::array<std::optional<int>, 8> m_values;
};

// The four tests of one person in their fixed order; a box is reached only when the
// tests before it have held.
bool Passes(const RhythmDay &day, int firstTag, Minimums &minimum)
{
    return Composite(day) >= minimum(firstTag)
           && day.Intellectual >= minimum(firstTag + 1)
           && day.Physical >= minimum(firstTag + 2)
           && day.Emotional >= minimum(firstTag + 3);
}

RhythmDay ValuesOn(const Date &date, const Date &birth)
{
    const long long age = DayNumber(date.Year, date.Month, date.Day)
                        - DayNumber(birth.Year, birth.Month, birth.Day);
    return age < 0 ? RhythmDay{} : RhythmOfAge(static_cast<int>(age));
}

void AppendPairedValues(Lines &lines, const RhythmDay &one, const RhythmDay &two)
{
    lines() << u"   综合1=" << Composite(one) << u"   综合2=" << Composite(two);
    lines() << u"   智力1=" << one.Intellectual << u"   智力2=" << two.Intellectual;
    lines() << u"   体力1=" << one.Physical << u"   体力2=" << two.Physical;
    lines() << u"   情绪1=" << one.Emotional << u"   情绪2=" << two.Emotional;
}

// The three rhythm lines that follow one person's composite value.
void AppendRhythmLines(Lines &lines, const RhythmDay &one)
{
    lines() << u"        智力1=" << one.Intellectual;
    lines() << u"        体力1=" << one.Physical;
    lines() << u"        情绪1=" << one.Emotional;
}

void AppendDate(Lines &lines, int year, int month, int day)
{
    lines << year << QLatin1Char('-') << month << QLatin1Char('-') << day;
}

} // namespace

QString ClosingLine()
{
    return QStringLiteral("  以下没有符合条件的数据");
}

void AppendValueListing(QString &text, const std::vector<RhythmDay> &table1,
                        const std::vector<RhythmDay> *table2, int dayCount, long long baseDay,
                        const MinimumOf &minimum)
{
    Lines lines(text);
    Minimums minimums(minimum);
    int entry = 1;
    for (int i = 0; i <= dayCount; ++i) {
        const RhythmDay &one = table1[static_cast<std::size_t>(i)];
        if (!Passes(one, 0, minimums))
            continue;
        if (table2 && !Passes((*table2)[static_cast<std::size_t>(i)], 4, minimums))
            continue;

        if (entry == 1)  // at most every day passes: room for all of them at once
            lines.Reserve(qsizetype(dayCount - i + 1) * (table2 ? 120 : 80));
        int year = 0, month = 0, day = 0;
        DateOfDayNumber(baseDay + i, year, month, day);
        lines() << entry << QLatin1Char(':');
        AppendDate(lines, year, month, day);
        if (table2) {
            lines << u"俩人的数据";
            AppendPairedValues(lines, one, (*table2)[static_cast<std::size_t>(i)]);
        } else {
            lines << u"综合1=" << Composite(one);
            AppendRhythmLines(lines, one);
        }
        lines() << Rule;
        ++entry;
    }
    lines() << ClosingLine();
}

void AppendDateListing(QString &text, const Date &date, const Date &birth1, const Date *birth2)
{
    Lines lines(text);
    const RhythmDay one = ValuesOn(date, birth1);
    lines();
    lines();
    lines();
    lines() << u" 指定日期";
    AppendDate(lines, date.Year, date.Month, date.Day);
    lines << u"的数据";
    lines() << Rule;
    if (birth2) {
        AppendPairedValues(lines, one, ValuesOn(date, *birth2));
    } else {
        lines() << u"        综合1=" << Composite(one);
        AppendRhythmLines(lines, one);
    }
}

} // namespace Listing
