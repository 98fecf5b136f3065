// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QChart;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QValueAxis;

// The tested period as the day axis counts it: index i is the day BaseDay + i (day
// numbers, see DayNumber), for i from 0 to DayCount.
struct ChartPeriod
{
    long long BaseDay = 0;
    int DayCount = 0;  // 0: nothing tested yet
    bool YearSpan = false;
    long long Today = 0;  // the start-up date
};

// What the chart draws over and under its curves without being a series: the zoom
// rectangle and the guide line at the pointed day, which only follow the mouse, and
// the today line and month lines, which belong to the picture. All are items of the
// chart's scene, laid out again only when the period or the view changes.
class ChartOverlay
{
public:
    explicit ChartOverlay(QChart *chart);

    void SetAxes(QValueAxis *days, QValueAxis *values);
    void SetPeriod(const ChartPeriod &period);
    const ChartPeriod &Period() const { return m_period; }
    // Lays the today and month marks out for the view in force (after a zoom, scroll
    // or resize).
    void Relayout();
    // Where the names of the marks (今天, the months) go: inside the plot at its top,
    // under the curves (the design), or in lines above the plot that the chart's margin
    // keeps free (on a small screen, where the curves would hide them).
    void SetNamesAbove(bool above);
    // The room the names need above the plot for the period in force: a line for 今天,
    // and a line more for the month names of a year; 0 when they lie inside the plot.
    int NamesHeight() const;

    // The zoom rectangle, given in chart coordinates; it is drawn inside the plot.
    void ShowZoomRect(const QRectF &rect);
    void HideZoomRect();

    // The index of the period's day nearest to a chart position inside the plot, among
    // the days in view; -1 when there is none.
    int DayAt(const QPointF &position) const;
    void ShowGuide(int index);
    void HideGuide();
    int GuideDay() const { return m_guideDay; }

    // The chart x of a day index under the view in force.
    qreal XOf(qreal index) const;

    QGraphicsRectItem *ZoomRect() const { return m_zoomRect; }
    QGraphicsLineItem *Guide() const { return m_guide; }
    // The marks are made at the first SetPeriod(); before it these are null and empty.
    QGraphicsLineItem *TodayLine() const { return m_todayLine; }
    QGraphicsSimpleTextItem *TodayLabel() const { return m_todayLabel; }
    const QList<QGraphicsLineItem *> &MonthLines() const { return m_monthLines; }
    const QList<QGraphicsSimpleTextItem *> &MonthNames() const { return m_monthNames; }

private:
    void MakeMarks();
    void SetMarksFont();
    void LayOutToday(const QRectF &area);
    void LayOutMonths(const QRectF &area);
    qreal NameLine() const;  // the height of a line of the names

    QChart *m_chart;
    QValueAxis *m_days = nullptr;
    ChartPeriod m_period;
    int m_guideDay = -1;
    bool m_namesAbove = false;
    QGraphicsRectItem *m_zoomRect = nullptr;
    QGraphicsLineItem *m_guide = nullptr;
    QGraphicsLineItem *m_todayLine = nullptr;
    QGraphicsSimpleTextItem *m_todayLabel = nullptr;
    QList<QGraphicsLineItem *> m_monthLines;        // 1 January to 1 December
    QList<QGraphicsSimpleTextItem *> m_monthNames;  // "1月" to "12月"
};
