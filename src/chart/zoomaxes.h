// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QString>
#include <QValueAxis>

class QChart;

// The tick labels of a zoomed chart: once zoomed, both axes count in round steps (see
// RoundStep), the day axis in whole indexes; the full view gets its own ticks back.
class ZoomAxes
{
public:
    explicit ZoomAxes(QChart *chart) : m_chart(chart) {}

    void SetAxes(QValueAxis *days, QValueAxis *values);
    // The day axis' ticks for the full view, as the plotting has just set them.
    void KeepDayTicks();
    // Round steps for the view in force, when zoomed; to be called after every zoom
    // and whenever the plot area changes size.
    void Update();
    // The full view's ticks again. Called before the range grows back, so that the
    // axis never lays out a label for every day of a year on the way.
    void Restore();
    bool Rounded() const { return m_rounded; }
    // The full view's day labels thinned to every second, fifth, tenth … where the plot is
    // too narrow for all of them; where it is wide enough, the plotting's own ticks.
    void ThinFullView();

private:
    struct Ticks
    {
        QValueAxis::TickType Type = QValueAxis::TicksFixed;
        int Count = 5;
        qreal Interval = 0;
        qreal Anchor = 0;
        QString Format;
    };
    static Ticks Read(const QValueAxis *axis);
    static void Write(QValueAxis *axis, const Ticks &ticks);
    static qreal LabelRoom();
    static void Round(QValueAxis *axis, qreal length, qreal minSpacing, bool whole);

    QChart *m_chart;
    QValueAxis *m_days = nullptr;
    QValueAxis *m_values = nullptr;
    Ticks m_dayTicks;
    Ticks m_valueTicks;
    bool m_rounded = false;
    qreal m_fullSpan = 0;  // the full view's days, as the plotting set them
};
