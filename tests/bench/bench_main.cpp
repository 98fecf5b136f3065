// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Benchmarks of Velnari against floors measured in the same run. Every benchmark is
// repeated with its repetitions interleaved at random with the others', and each ratio
// is taken between the medians, so a busy machine slows both sides alike.
//   velnari_bench                      all benchmarks, then the ratios
//   velnari_bench --benchmark_filter=Listing --benchmark_repetitions=5
//   velnari_bench --startup-child app|bare   (used by the start-up benchmark itself)
#include "bench.h"

#include "desktop.h"
#include "main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace Bench {

namespace {

std::vector<Ratio> &Ratios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

} // namespace

void AddRatio(const Ratio &ratio)
{
    Ratios().push_back(ratio);
}

void AnswerDesktop(const QDate &today)
{
    Desktop::Hooks hooks;
    hooks.beep = [] {};
    hooks.message = [](QWidget *, const QString &) {};
    const QDateTime now(today, QTime(10, 0));
    hooks.now = [now] { return now; };
    Desktop::SetHooks(hooks);
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void ShowAndSettle(TfrmMain &w)
{
    w.show();
    QElapsedTimer waited;
    waited.start();
    while (!w.Greeted && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Settle();
}

namespace {

// A run that failed or was skipped has no time to take a ratio of. Benchmark 1.8 replaced
// the run's error_occurred by skipped; the overload taking int wins where skipped exists.
template<typename Run>
auto Failed(const Run &run, int) -> decltype(static_cast<bool>(run.skipped))
{
    return static_cast<bool>(run.skipped);
}

template<typename Run>
bool Failed(const Run &run, long)
{
    return run.error_occurred;
}

// Prints Google Benchmark's usual table and keeps the medians for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    {
    }

    struct Median
    {
        double seconds = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Median> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || Failed(run, 0))
                continue;
            Median &m = medians[run.run_name.function_name];
            m.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto &[name, counter] : run.counters)
                m.counters[name] = counter.value;
        }
    }

    void PrintRatios() const
    {
        std::printf("\nRatios (medians of the interleaved repetitions above)\n");
        for (const Ratio &r : Ratios()) {
            const auto top = medians.find(r.numerator);
            const auto bottom = medians.find(r.denominator);
            if (top == medians.end() || bottom == medians.end())
                continue;  // filtered out
            auto value = [&r](const Median &m) {
                if (r.counter.empty())
                    return m.seconds;
                const auto c = m.counters.find(r.counter);
                return c == m.counters.end() ? NAN : c->second;
            };
            const double a = value(top->second), b = value(bottom->second);
            const char *unit = r.counter.empty() ? "ms" : r.counter.c_str();
            const double scale = r.counter.empty() ? 1e3 : 1;
            if (r.atMost) {
                const double ratio = a / b;
                std::printf("  %s\n    %s %.3f %s / %s %.3f %s = %.2fx  (target <= %.2fx: %s)\n", r.title.c_str(),
                            r.numerator.c_str(), a * scale, unit, r.denominator.c_str(), b * scale, unit, ratio,
                            r.target, ratio <= r.target ? "met" : "MISSED");
            } else {
                const double ratio = b / a;
                std::printf("  %s\n    %s %.3f %s / %s %.3f %s = %.1fx faster  (target >= %.0fx: %s)\n",
                            r.title.c_str(), r.denominator.c_str(), b * scale, unit, r.numerator.c_str(), a * scale,
                            unit, ratio, r.target, ratio >= r.target ? "met" : "MISSED");
            }
        }
        std::fflush(stdout);
    }
};

// The offscreen platform's note on size hints says nothing about the measurements.
QtMessageHandler PreviousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    PreviousHandler(type, context, message);
}

} // namespace

} // namespace Bench

int main(int argc, char **argv)
{
    Bench::PreviousHandler = qInstallMessageHandler(Bench::QuietHandler);
    // The offscreen platform draws into memory just as a screen would, and needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc == 3 && std::string(argv[1]) == "--startup-child")
        return Bench::StartupChild(argv[2]);

    QApplication app(argc, argv);

    // Interleaved repetitions unless told otherwise.
    std::vector<char *> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
