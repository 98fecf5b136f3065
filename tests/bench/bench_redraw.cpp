// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Redraw after re-checking a series box in the year span of a combined specified-value
// test (a year step forward and one back, each with its run, list and plot, then one
// repaint of the chart), against the floor: the same 9 x 367 points replaced on a bare
// chart of the same size, repainted once.
#include "bench.h"

#include "chartview.h"
#include "main.h"

#include <benchmark/benchmark.h>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QValueAxis>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// The program after a combined specified-value test of the leap year 2004 (367 points a
// curve) in the year span, set up through its controls; the list panel is open, as such
// a run leaves it. Built anew for each repetition: windows share the calendar, so only
// one may live at a time.
std::unique_ptr<TfrmMain> Program()
{
    Bench::AnswerDesktop(QDate(2004, 6, 15));
    auto w = std::make_unique<TfrmMain>();
    Bench::ShowAndSettle(*w);
    w->SpeedBnYear->click();
    w->SpeedBnNew->click();
    w->RadioBnTwo->click();
    w->ShengRiDTPicker1->setDate(QDate(1968, 5, 1));
    w->ShengRiDTPicker2->setDate(QDate(1975, 8, 20));
    w->SpeedBnDingZhi->click();
    w->BnCeShi->click();
    Bench::Settle();
    if (w->DayCount != 366 || !w->CombinedTest() || w->Series4->count() != 367)
        qFatal("redraw benchmark: the combined year test did not run");
    return w;
}

// A bare chart with nine line series and two value axes, drawn like the program's
// (antialiased lines 1.5 px wide), at the size of the program's chart.
struct Floor
{
    QChartView view;
    QLineSeries *series[9] = {};
    QList<QPointF> points[2][9];  // two periods, so that every replace changes the points

    Floor()
    {
        auto *chart = new QChart;
        view.setChart(chart);
        auto *x = new QValueAxis;
        auto *y = new QValueAxis;
        x->setRange(0, 366);
        y->setRange(-100, 100);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        const QColor colours[9] = {Qt::darkCyan, Qt::red, Qt::darkGreen, Qt::yellow, Qt::darkBlue,
                                   Qt::blue, Qt::white, Qt::gray, Qt::magenta};
        for (int s = 0; s < 9; ++s) {
            series[s] = new QLineSeries;
            QPen pen(colours[s]);
            pen.setWidthF(1.5);
            series[s]->setPen(pen);
            chart->addSeries(series[s]);
            series[s]->attachAxis(x);
            series[s]->attachAxis(y);
        }
        view.setRenderHint(QPainter::Antialiasing, true);
        // The program's curves, and their mirror image, so that the floor draws the same
        // shapes; and the size of the program's chart.
        const std::unique_ptr<TfrmMain> w = Program();
        QLineSeries *const source[9] = {w->Series8, w->Series1, w->Series2, w->Series3, w->Series9,
                                        w->Series4, w->Series5, w->Series6, w->Series7};
        for (int s = 0; s < 9; ++s) {
            points[0][s] = source[s]->points();
            points[1][s] = points[0][s];
            for (QPointF &p : points[1][s])
                p.setY(-p.y());
        }
        view.resize(w->Chart1->size());
        view.show();
        Bench::Settle();
    }
};

void RedrawApp(benchmark::State &state)
{
    const std::unique_ptr<TfrmMain> program = Program();
    TfrmMain &w = *program;
    for (auto _ : state) {
        w.CheckZhiLi1->click();  // unchecked: the curve is cleared at once (not timed)
        Bench::Settle();
        const auto start = Clock::now();
        w.CheckZhiLi1->click();
        QCoreApplication::sendPostedEvents();
        w.Chart1->viewport()->repaint();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (w.Series1->count() != 367 || w.TestYear != 2004)
        state.SkipWithError("the re-checked curve or the period is wrong");
}

void RedrawFloor(benchmark::State &state)
{
    Floor f;
    int period = 0;
    for (auto _ : state) {
        period = 1 - period;
        Bench::Settle();
        const auto start = Clock::now();
        for (int s = 0; s < 9; ++s)
            f.series[s]->replace(f.points[period][s]);
        QCoreApplication::sendPostedEvents();
        f.view.viewport()->repaint();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

const bool registered = [] {
    for (auto [name, fn] : {std::pair{"Redraw/App", &RedrawApp}, std::pair{"Redraw/Floor", &RedrawFloor}})
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true);
    Bench::AddRatio({"Redraw after re-checking a series box (combined year test) vs 9 x 367 points on a bare chart",
                     "Redraw/App", "Redraw/Floor", "", 1.5, true});
    return true;
}();

} // namespace
