// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The specified-value listing of a year for a person 100 years old with every day
// passing (minimums -99), as a period step refreshes it, against
//   (a) the same listing dating each listed day by stepping from the birthday one day
//       at a time (the reference, written here only), and
//   (b) formatting the same text alone, from values and dates worked out beforehand.
// Each is measured twice: ending with the text put into the result memo (one
// operation), as the user sees it, and as the text alone.
#include "bench.h"

#include "convert.h"
#include "listing.h"
#include "main.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// The program after a specified-value test of 2001 in the year span for a person born
// on `birthday`; built anew for each repetition, since windows share the calendar.
std::unique_ptr<TfrmMain> Program(const QDate &birthday = QDate(1901, 6, 1))
{
    Bench::AnswerDesktop(QDate(2001, 12, 25));
    auto w = std::make_unique<TfrmMain>();
    Bench::ShowAndSettle(*w);
    w->SpeedBnYear->click();
    w->SpeedBnNew->click();
    w->SpeedBnDingZhi->click();
    w->ShengRiDTPicker1->setDate(birthday);
    for (QLineEdit *box : {w->EdZongHe1, w->EdZhiLi1, w->EdTiLi1, w->EdQingXu1})
        box->setText(QStringLiteral("-99"));
    w->BnCeShi->click();
    Bench::Settle();
    // Every day of 2001 and 1 January 2002 listed: five lines each and the closing line.
    if (w->DayCount != 365 || w->Memo->blockCount() != 366 * 5 + 1)
        qFatal("listing benchmark: the year listing did not come out");
    return w;
}

// The calendar cursor of the listing as it used to be: SetMonthDays for the cursor's
// month, then one day forward, for every day of the person's age.
struct SteppingCalendar
{
    int Year = 0, Month = 0, Day = 0, MonthDays = 0;

    void SetMonthDays(int month, int year)
    {
        switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12:
            MonthDays = 31;
            break;
        case 4: case 6: case 9: case 11:
            MonthDays = 30;
            break;
        case 2:
            MonthDays = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
            break;
        default:
            break;
        }
    }

    void StepDays(int count, int year, int month, int day)
    {
        Year = year;
        Month = month;
        Day = day;
        for (int k = 0; k < count; ++k) {
            SetMonthDays(Month, Year);
            if (++Day == MonthDays + 1) {
                Day = 1;
                if (++Month == 13) {
                    Month = 1;
                    ++Year;
                }
            }
        }
    }
};

// Both the reference and the floor write the text the quickest plain way: into one
// reserved string, numbers made in place, so that they differ from the program only in
// what they leave out or add.
void AppendNumber(QString &text, int value)
{
    char16_t digits[12];
    char16_t *at = digits + 12;
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        *--at = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--at = u'-';
    text += QStringView(at, digits + 12);
}

void AppendEntry(QString &text, int n, int year, int month, int day, const RhythmDay &d)
{
    AppendNumber(text, n);
    text += QLatin1Char(':');
    AppendNumber(text, year);
    text += QLatin1Char('-');
    AppendNumber(text, month);
    text += QLatin1Char('-');
    AppendNumber(text, day);
    text += u"综合1=";
    AppendNumber(text, Composite(d));
    text += u"\n        智力1=";
    AppendNumber(text, d.Intellectual);
    text += u"\n        体力1=";
    AppendNumber(text, d.Physical);
    text += u"\n        情绪1=";
    AppendNumber(text, d.Emotional);
    text += u"\n========================\n";
}

// (a): the listing with each listed day dated by stepping from the birthday over the
// person's age on that day; the boxes read test by test on every day.
QString SteppingListing(const TfrmMain &w)
{
    const QLineEdit *const boxes[4] = {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1};
    SteppingCalendar cursor;
    QString text;
    text.reserve((w.DayCount + 1) * 80);
    int n = 1;
    for (int i = 0; i <= w.DayCount; ++i) {
        const RhythmDay &d = Calendar.Table1[size_t(i)];
        if (Composite(d) < StrToInt(boxes[0]->text()) || d.Intellectual < StrToInt(boxes[1]->text())
            || d.Physical < StrToInt(boxes[2]->text()) || d.Emotional < StrToInt(boxes[3]->text()))
            continue;
        cursor.StepDays(StartAge1 + i, w.BirthY1, w.BirthM1, w.BirthD1);
        AppendEntry(text, n++, cursor.Year, cursor.Month, cursor.Day, d);
    }
    return text + Listing::ClosingLine();
}

// (b): what is listed, worked out beforehand; only the text is made.
struct Listed
{
    int year, month, day;
    RhythmDay values;
};

std::vector<Listed> WhatIsListed(const TfrmMain &w)
{
    std::vector<Listed> listed;
    for (int i = 0; i <= w.DayCount; ++i) {
        int year = 0, month = 0, day = 0;
        DateOfDayNumber(w.PeriodBaseDay() + i, year, month, day);
        listed.push_back({year, month, day, Calendar.Table1[size_t(i)]});
    }
    return listed;
}

QString FormattingAlone(const std::vector<Listed> &listed)
{
    QString text;
    text.reserve(int(listed.size()) * 80);
    int n = 1;
    for (const Listed &l : listed)
        AppendEntry(text, n++, l.year, l.month, l.day, l.values);
    return text + Listing::ClosingLine();
}

// The program's text without the memo: what BuildList hands to it.
QString ProgramLines(const TfrmMain &w)
{
    const QLineEdit *const boxes[4] = {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1};
    const auto minimum = [&boxes](int tag) { return StrToInt(boxes[tag]->text()); };
    QString text;
    Listing::AppendValueListing(text, Calendar.Table1, nullptr, w.DayCount, w.PeriodBaseDay(), minimum);
    return text;
}

enum class Variant { Program, Stepping, Formatting };

// One variant of the listing, with the memo filled (as the user sees it) or without
// (the text alone); each checks that it made the program's text.
void RunListing(benchmark::State &state, Variant variant, bool memo, const QDate &birthday)
{
    const std::unique_ptr<TfrmMain> program = Program(birthday);
    TfrmMain &w = *program;
    w.BuildList(1, 2);
    const QString expected = w.Memo->toPlainText();
    const std::vector<Listed> listed = WhatIsListed(w);
    QString text;
    for (auto _ : state) {
        if (variant == Variant::Program && memo) {
            w.BuildList(1, 2);
            continue;
        }
        text = variant == Variant::Program    ? ProgramLines(w)
               : variant == Variant::Stepping ? SteppingListing(w)
                                              : FormattingAlone(listed);
        if (memo)
            w.Memo->setPlainText(text);
        benchmark::DoNotOptimize(text);
    }
    if ((memo ? w.Memo->toPlainText() : text) != expected)
        state.SkipWithError("the text differs from the program's listing");
}

const bool registered = [] {
    const QDate hundred(1901, 6, 1), one(2000, 6, 1);
    const struct
    {
        const char *name;
        Variant variant;
        bool memo;
        QDate birthday;
    } benchmarks[] = {
        {"Listing/Program", Variant::Program, true, hundred},
        {"Listing/SteppingReference", Variant::Stepping, true, hundred},
        {"Listing/FormattingAlone", Variant::Formatting, true, hundred},
        {"ListingText/Program", Variant::Program, false, hundred},
        {"ListingText/SteppingReference", Variant::Stepping, false, hundred},
        {"ListingText/FormattingAlone", Variant::Formatting, false, hundred},
        {"ListingText/Program/OneYearOld", Variant::Program, false, one},
    };
    for (const auto &b : benchmarks)
        benchmark::RegisterBenchmark(b.name,
                                     [b](benchmark::State &state) { RunListing(state, b.variant, b.memo, b.birthday); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true);
    Bench::AddRatio({"Year listing into the memo, 100 years old, every day passing: stepping reference vs program",
                     "Listing/Program", "Listing/SteppingReference", "", 50, false});
    Bench::AddRatio({"Year listing into the memo vs formatting the same text into the memo", "Listing/Program",
                     "Listing/FormattingAlone", "", 2, true});
    Bench::AddRatio({"The same without the memo (text only): stepping reference vs program", "ListingText/Program",
                     "ListingText/SteppingReference", "", 50, false});
    Bench::AddRatio({"The same without the memo: program vs formatting alone", "ListingText/Program",
                     "ListingText/FormattingAlone", "", 2, true});
    // The listing's cost follows the days of the period, not the person's age.
    Bench::AddRatio({"Year listing as text, 100 years old vs 1 year old", "ListingText/Program",
                     "ListingText/Program/OneYearOld", "", 1.2, true});
    return true;
}();

} // namespace
