// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QDate>
#include <QString>

#include <memory>
#include <string>

class QMainWindow;
class TfrmMain;

namespace Bench {

// Stands in for the desktop: today pinned, beeps and message boxes answered at once.
void AnswerDesktop(const QDate &today);

// Shows a main window and waits until it has painted and its greeting was answered.
void ShowAndSettle(TfrmMain &w);

// Runs everything the event loop has queued, without waiting for anything new.
void Settle();

// A ratio printed after all benchmarks have run, from the medians of two benchmarks
// measured in the same run (their repetitions interleaved).
struct Ratio
{
    std::string title;
    std::string numerator;    // benchmark name, e.g. "Redraw/App"
    std::string denominator;  // benchmark name of the floor
    std::string counter;      // empty: real time; else the name of a user counter
    double target;
    bool atMost;  // true: numerator/denominator <= target; false: denominator/numerator >= target
};
void AddRatio(const Ratio &ratio);

// The child process of the start-up benchmark: starts one variant ("app", "floor" or
// "bare"), prints its time to the first paint in nanoseconds and its resident memory in kB.
int StartupChild(const std::string &variant);

// A window holding what the main window's first paint shows and nothing else, shown
// maximised (firstpicture.cpp).
std::unique_ptr<QMainWindow> FirstPicture();

} // namespace Bench
