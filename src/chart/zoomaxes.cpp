// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "zoomaxes.h"

#include "roundstep.h"

#include <QChart>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Room Qt Charts keeps around an axis label: padding on each side, and at most this
// much margin around its text.
constexpr qreal LabelPadding = 4;
constexpr qreal TextMargin = 4;

} // namespace

void ZoomAxes::SetAxes(QValueAxis *days, QValueAxis *values)
{
    m_days = days;
    m_values = values;
    m_dayTicks = Read(days);
    m_valueTicks = Read(values);
    m_fullSpan = days->max() - days->min();
}

void ZoomAxes::KeepDayTicks()
{
    if (!m_days)
        return;
    // Rounded or not, the day axis counts from 0 in whole steps: what the plotting
    // just set is its full view's ticks.
    m_dayTicks = Read(m_days);
    m_fullSpan = m_days->max() - m_days->min();
    if (m_rounded)
        Update();
    else
        ThinFullView();
}

void ZoomAxes::Update()
{
    if (!m_days || !m_values)
        return;
    if (!m_chart->isZoomed()) {
        if (m_rounded)
            Restore();
        else
            ThinFullView();
        return;
    }
    const QRectF area = m_chart->plotArea();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    if (!m_rounded) {
        const qreal fullInterval = m_dayTicks.Interval;
        m_dayTicks = Read(m_days);
        m_dayTicks.Interval = fullInterval;  // not the thinned one
        m_valueTicks = Read(m_values);
        m_rounded = true;
    }
    // The chart pads a label on both sides and may give its text a margin; a label that
    // does not fit its share of the axis is shown as "...".
    const qreal room = LabelRoom();
    const QFontMetricsF values(m_values->labelsFont());
    Round(m_values, area.height(), RoundStep::SpacingFor(values.height() + room, area.height()), false);
    const QFontMetricsF days(m_days->labelsFont());
    const qreal widest = std::max(days.horizontalAdvance(QString::number(std::floor(m_days->min()))),
                                  days.horizontalAdvance(QString::number(std::ceil(m_days->max()))));
    Round(m_days, area.width(), RoundStep::SpacingFor(widest + room, area.width()), true);
}

void ZoomAxes::Restore()
{
    if (!m_rounded)
        return;
    m_rounded = false;
    Write(m_days, m_dayTicks);
    Write(m_values, m_valueTicks);
    ThinFullView();
}

void ZoomAxes::ThinFullView()
{
    if (!m_days || m_rounded || !(m_dayTicks.Interval > 0) || m_dayTicks.Type != QValueAxis::TicksDynamic)
        return;
    const QRectF area = m_chart->plotArea();
    if (area.width() <= 0)
        return;
    const QFontMetricsF days(m_days->labelsFont());
    const qreal widest = days.horizontalAdvance(QString::number(std::ceil(m_fullSpan)));
    // The full view's labels need only the chart's padding: their text has no margin.
    const qreal step = RoundStep::Multiple(m_dayTicks.Interval, m_fullSpan, area.width(),
                                           RoundStep::SpacingFor(widest + 2 * LabelPadding, area.width()));
    if (m_days->tickInterval() != step)
        m_days->setTickInterval(step);
}

qreal ZoomAxes::LabelRoom()
{
    return 2 * (LabelPadding + TextMargin);
}

ZoomAxes::Ticks ZoomAxes::Read(const QValueAxis *axis)
{
    return {axis->tickType(), axis->tickCount(), axis->tickInterval(), axis->tickAnchor(), axis->labelFormat()};
}

void ZoomAxes::Write(QValueAxis *axis, const Ticks &ticks)
{
    // Interval before type: dynamic ticks with no interval would never end.
    if (ticks.Interval > 0)
        axis->setTickInterval(ticks.Interval);
    axis->setTickAnchor(ticks.Anchor);
    axis->setTickCount(ticks.Count);
    axis->setLabelFormat(ticks.Format);
    axis->setTickType(ticks.Type);
}

void ZoomAxes::Round(QValueAxis *axis, qreal length, qreal minSpacing, bool whole)
{
    if (!(minSpacing > 0))
        minSpacing = length;  // not even one label fits: at most one
    const qreal step = RoundStep::For(axis->max() - axis->min(), length, minSpacing, whole);
    axis->setTickAnchor(0);  // labels on the multiples of the step
    axis->setTickInterval(step);
    axis->setLabelFormat(RoundStep::LabelFormat(step));
    axis->setTickType(QValueAxis::TicksDynamic);
}
