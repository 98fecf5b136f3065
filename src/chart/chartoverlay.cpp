// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "chartoverlay.h"

#include "code.h"

#include <QBrush>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Stacking among the chart's own items: its grid is at 2 and its axes at 3, the curves
// at 4. The marks lie under the curves, so that they hide no value; what follows the
// mouse lies over everything.
constexpr qreal MarkZ = 3.5;
constexpr qreal TransientZ = 10;

QPen Thin(const QColor &colour, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, 1, style);
    pen.setCosmetic(true);
    return pen;
}

// The exporter of the chart's picture leaves these out: they only follow the mouse.
template <typename Item>
Item *Transient(Item *item)
{
    item->setData(0, QStringLiteral("transient"));
    item->setZValue(TransientZ);
    item->hide();
    return item;
}

} // namespace

ChartOverlay::ChartOverlay(QChart *chart)
    : m_chart(chart)
{
    m_zoomRect = Transient(new QGraphicsRectItem(chart));
    m_zoomRect->setPen(Thin(Qt::black));  // solid: the today line is the dashed one
    m_zoomRect->setBrush(Qt::NoBrush);  // the curves stay visible under it
    m_guide = Transient(new QGraphicsLineItem(chart));
    m_guide->setPen(Thin(QColor(64, 64, 64)));
}

// The today and month marks are shown only once a period is tested, so they are made
// then: shaping their names is no part of the window's first paint.
void ChartOverlay::MakeMarks()
{
    QChart *chart = m_chart;
    m_todayLine = new QGraphicsLineItem(chart);
    m_todayLine->setPen(Thin(QColor(0, 0, 0), Qt::DashLine));
    m_todayLabel = new QGraphicsSimpleTextItem(QStringLiteral("今天"), chart);
    // Names are shaped once, not at every redraw of the curves.
    m_todayLabel->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{m_todayLine, m_todayLabel}) {
        item->setZValue(MarkZ);
        item->hide();
    }
    // Faint, but opaque: a translucent pen costs the whole picture's redraw several
    // times what the curves do.
    const QColor background = chart->backgroundBrush().color();
    const QColor faint = QColor::fromRgbF(background.redF() * 0.8, background.greenF() * 0.8, background.blueF() * 0.8);
    for (int month = 1; month <= 12; ++month) {
        auto *line = new QGraphicsLineItem(chart);
        line->setPen(Thin(faint));
        auto *name = new QGraphicsSimpleTextItem(QStringLiteral("%1月").arg(month), chart);
        name->setBrush(QColor(64, 64, 64));
        name->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{line, name}) {
            item->setZValue(MarkZ);
            item->hide();
        }
        m_monthLines.append(line);
        m_monthNames.append(name);
    }
    SetMarksFont();
}

void ChartOverlay::SetMarksFont()
{
    if (!m_days || !m_todayLabel)
        return;
    const QFont font = m_days->labelsFont();
    m_todayLabel->setFont(font);
    for (QGraphicsSimpleTextItem *name : std::as_const(m_monthNames))
        name->setFont(font);
}

void ChartOverlay::SetAxes(QValueAxis *days, QValueAxis *)
{
    m_days = days;
    SetMarksFont();
}

void ChartOverlay::SetPeriod(const ChartPeriod &period)
{
    m_period = period;
    if (!m_todayLine)
        MakeMarks();
    Relayout();
}

qreal ChartOverlay::XOf(qreal index) const
{
    const QRectF area = m_chart->plotArea();
    const qreal span = m_days->max() - m_days->min();
    return area.left() + (index - m_days->min()) / span * area.width();
}

void ChartOverlay::Relayout()
{
    if (!m_days)
        return;
    const QRectF area = m_chart->plotArea();
    if (m_todayLine) {
        LayOutToday(area);
        LayOutMonths(area);
    }
    if (m_guideDay >= 0)
        ShowGuide(m_guideDay);
}

void ChartOverlay::LayOutToday(const QRectF &area)
{
    const long long index = m_period.Today - m_period.BaseDay;
    // The tested month runs from index 1, the tested year up to the index before the
    // next 1 January; index 0 of a month is the last day of the month before.
    const long long first = m_period.YearSpan ? 0 : 1;
    const long long last = m_period.YearSpan ? m_period.DayCount - 1 : m_period.DayCount;
    const bool shown = m_period.DayCount > 0 && index >= first && index <= last
                       && index >= m_days->min() && index <= m_days->max();
    m_todayLine->setVisible(shown);
    m_todayLabel->setVisible(shown);
    if (!shown)
        return;
    const qreal x = XOf(qreal(index));
    m_todayLine->setLine(x, area.top(), x, area.bottom());
    // Under the month names in the year span; beside the line, inside the plot.
    const QRectF text = m_todayLabel->boundingRect();
    const qreal top = m_namesAbove ? area.top() - 1 - NameLine()
                                   : area.top() + 2 + (m_period.YearSpan ? text.height() : 0);
    const qreal left = x + 3 + text.width() <= area.right() ? x + 3 : x - 3 - text.width();
    m_todayLabel->setPos(left, top);
}

void ChartOverlay::LayOutMonths(const QRectF &area)
{
    const bool yearSpan = m_period.YearSpan && m_period.DayCount > 0;
    int year = 0, month = 0, day = 0;
    if (yearSpan)
        DateOfDayNumber(m_period.BaseDay, year, month, day);
    const qreal low = m_days->min(), high = m_days->max();
    for (int m = 0; m < 12; ++m) {
        QGraphicsLineItem *line = m_monthLines[m];
        QGraphicsSimpleTextItem *name = m_monthNames[m];
        if (!yearSpan) {
            line->hide();
            name->hide();
            continue;
        }
        const qreal start = qreal(DayNumber(year, m + 1, 1) - m_period.BaseDay);
        const qreal end = m == 11 ? qreal(m_period.DayCount) : qreal(DayNumber(year, m + 2, 1) - m_period.BaseDay);
        const bool lineShown = start >= low && start <= high;
        line->setVisible(lineShown);
        if (lineShown) {
            // On a pixel column, so that no neighbouring column is blended too.
            const qreal x = std::floor(XOf(start)) + 0.5;
            line->setLine(x, area.top(), x, area.bottom());
        }
        // The name in the middle of the month's part in view, when it fits there.
        const qreal from = XOf(std::max(start, low)), to = XOf(std::min(end, high));
        const qreal width = name->boundingRect().width();
        const bool nameShown = to - from >= width + 4;
        name->setVisible(nameShown);
        if (nameShown)
            name->setPos((from + to - width) / 2, m_namesAbove ? area.top() - 1 - 2 * NameLine() : area.top() + 2);
    }
}

void ChartOverlay::SetNamesAbove(bool above)
{
    if (m_namesAbove == above)
        return;
    m_namesAbove = above;
    Relayout();
}

int ChartOverlay::NamesHeight() const
{
    if (!m_namesAbove)
        return 0;
    return int(std::ceil((m_period.YearSpan ? 2 : 1) * NameLine())) + 2;
}

qreal ChartOverlay::NameLine() const
{
    if (m_todayLabel)
        return m_todayLabel->boundingRect().height();
    return m_days ? QFontMetricsF(m_days->labelsFont()).height() : 0;
}

void ChartOverlay::ShowZoomRect(const QRectF &rect)
{
    m_zoomRect->setRect(rect.intersected(m_chart->plotArea()));
    m_zoomRect->show();
}

void ChartOverlay::HideZoomRect()
{
    m_zoomRect->hide();
}

int ChartOverlay::DayAt(const QPointF &position) const
{
    if (!m_days || m_period.DayCount <= 0)
        return -1;
    const QRectF area = m_chart->plotArea();
    if (!area.contains(position) || area.width() <= 0)
        return -1;
    const qreal low = m_days->min(), high = m_days->max();
    const int first = std::max(0, int(std::ceil(low)));
    const int last = std::min(m_period.DayCount, int(std::floor(high)));
    if (first > last)
        return -1;
    const qreal value = low + (position.x() - area.left()) / area.width() * (high - low);
    return std::clamp(int(std::lround(value)), first, last);
}

void ChartOverlay::ShowGuide(int index)
{
    const QRectF area = m_chart->plotArea();
    const qreal x = XOf(index);
    if (index < 0 || x < area.left() - 0.5 || x > area.right() + 0.5) {
        HideGuide();
        return;
    }
    m_guideDay = index;
    m_guide->setLine(x, area.top(), x, area.bottom());
    m_guide->show();
}

void ChartOverlay::HideGuide()
{
    m_guideDay = -1;
    m_guide->hide();
}
