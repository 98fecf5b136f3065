// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Start-up to the first painted main window (construction, layout, first paint; the
// greeting answered through the desktop hooks), and the resident memory at that moment,
// against two floors shown the same way: a window that builds and paints what the first
// paint shows and nothing hidden (firstpicture.cpp), and a bare QMainWindow holding an
// empty QChartView. Each sample
// is a fresh child process (this program again, with --startup-child), so neither side
// profits from what the other has loaded or warmed.
#include "bench.h"

#include "desktop.h"
#include "look.h"
#include "main.h"
#include "qtchinese.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKilobytes()
{
    long size = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Ends the event loop right after the window's first paint (of the window or any of its
// controls, which paint in one pass, flushed at its end); a posted call runs only once
// that pass is over.
class FirstPaint : public QObject
{
public:
    Clock::time_point at;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at == Clock::time_point()) {
            at = Clock::time_point::max();
            QTimer::singleShot(0, this, [this] {
                at = Clock::now();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

void Startup(benchmark::State &state, const char *variant)
{
    const QString self = QCoreApplication::applicationFilePath();
    long residentSum = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(self, {QStringLiteral("--startup-child"), QString::fromLatin1(variant)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the start-up child failed");
            return;
        }
        long long nanoseconds = 0;
        long resident = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %ld", &nanoseconds, &resident) != 2) {
            state.SkipWithError("the start-up child printed no result");
            return;
        }
        state.SetIterationTime(double(nanoseconds) / 1e9);
        residentSum += resident;
    }
    state.counters["rss_kB"] = benchmark::Counter(double(residentSum) / double(state.iterations()));
}

const bool registered = [] {
    for (auto [name, variant] : {std::pair{"Startup/App", "app"}, std::pair{"Startup/Floor", "floor"},
                                 std::pair{"Startup/Bare", "bare"}})
        benchmark::RegisterBenchmark(name, [variant = variant](benchmark::State &state) { Startup(state, variant); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(21)
            ->ReportAggregatesOnly(true);
    Bench::AddRatio({"Start-up to the first painted window vs one that builds the same first picture alone",
                     "Startup/App", "Startup/Floor", "", 1.2, true});
    Bench::AddRatio({"Resident memory after the first paint, likewise", "Startup/App", "Startup/Floor", "rss_kB",
                     1.15, true});
    Bench::AddRatio({"Start-up to the first painted window vs a bare QMainWindow with an empty QChartView",
                     "Startup/App", "Startup/Bare", "", 1.2, true});
    Bench::AddRatio({"Resident memory after the first paint, likewise", "Startup/App", "Startup/Bare", "rss_kB",
                     1.15, true});
    return true;
}();

} // namespace

int Bench::StartupChild(const std::string &variant)
{
    static char name[] = "velnari_bench";
    static char *argv[] = {name, nullptr};
    int argc = 1;
    QApplication app(argc, argv);

    // From here on the two sides differ: the program as its entry starts it, or the bare window.
    const Clock::time_point start = Clock::now();
    FirstPaint painted;
    std::unique_ptr<QMainWindow> window;
    app.installEventFilter(&painted);
    if (variant == "app") {
        AnswerDesktop(QDate(2001, 12, 25));
        QtChinese::Install(&app);
        Look::SetApplicationFont();
        QApplication::setApplicationName(Desktop::AppTitle());
        QApplication::setDesktopFileName(QStringLiteral("example.velnari.Velnari"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
        window = std::make_unique<TfrmMain>();
        window->show();
    } else if (variant == "floor") {
        // What the program sets up before its window, then the first picture alone.
        QtChinese::Install(&app);
        Look::SetApplicationFont();
        QApplication::setApplicationName(Desktop::AppTitle());
        QApplication::setDesktopFileName(QStringLiteral("example.velnari.Velnari"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
        window = Bench::FirstPicture();
        window->show();
    } else if (variant == "bare") {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QChartView(new QChart));
        window->showMaximized();
    } else {
        return 2;
    }
    QApplication::exec();
    const long long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(painted.at - start).count();
    std::printf("%lld %ld\n", nanoseconds, ResidentKilobytes());
    std::fflush(stdout);
    // What teardown costs is no part of the start-up.
    std::_Exit(0);
}
