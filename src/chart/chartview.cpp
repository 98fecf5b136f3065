// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "chartview.h"

#include "desktop.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QStyleHints>
#include <QTouchEvent>
#include <QValueAxis>

ChartView::ChartView(QChart *chart, QWidget *parent)
    : QChartView(chart, parent)
    , m_overlay(std::make_unique<ChartOverlay>(chart))
    , m_axes(std::make_unique<ZoomAxes>(chart))
{
    setRubberBand(QChartView::NoRubberBand);  // the gestures below replace the built-in ones
    setDragMode(QGraphicsView::NoDrag);
    // Every change redraws the whole chart. Drawn in parts (the areas the scene reports
    // as changed), a step with the set-up panel open left the old day labels under the
    // new ones in the browser, and a cleared curve now and then stayed: there the frame
    // is drawn once for several changes, and the old places of labels and curves moved
    // more than once in between were not among the parts redrawn. A step or a curve
    // changes most of the chart anyway.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    viewport()->setMouseTracking(true);
    // Fingers get gestures of their own (see Touched); elsewhere the mouse's are all.
    m_fingers = Desktop::TouchScreen();
    if (m_fingers)
        viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &ChartView::HeldStill);
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        m_axes->Update();
        m_overlay->Relayout();
    });
}

ChartView::~ChartView() = default;

void ChartView::SetAxes(QValueAxis *days, QValueAxis *values)
{
    m_days = days;
    m_axes->SetAxes(days, values);
    m_overlay->SetAxes(days, values);
    // Zoom and scroll move the marks; a mouse move alone never lays them out.
    connect(days, &QValueAxis::rangeChanged, this, [this] { m_overlay->Relayout(); });
}

void ChartView::SetPeriod(const ChartPeriod &period)
{
    m_axes->KeepDayTicks();
    m_overlay->SetPeriod(period);
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        BeginZoom(pos);
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        StopPointing();
        m_scrolling = true;
        m_scrollLast = pos;
        m_rightPress = pos;
        m_scrollMoved = false;
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_scrolling) {
        const QPoint delta = pos - m_scrollLast;
        m_scrollMoved = m_scrollMoved || pos != m_rightPress;
        ScrollBy(delta);
        m_scrollLast = pos;
        event->accept();
        return;
    }
    if (m_zooming) {
        DragZoom(pos);
        event->accept();
        return;
    }
    if (event->buttons() == Qt::NoButton)
        PointAt(pos);
    QChartView::mouseMoveEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_zooming) {
        EndZoom(pos);
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton && m_scrolling) {
        m_scrolling = false;
        event->accept();
        if (!m_scrollMoved && pos == m_rightPress)
            emit contextMenuRequested(pos);
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_zooming) {
        CancelZoom();
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}

void ChartView::focusOutEvent(QFocusEvent *event)
{
    CancelZoom();
    QChartView::focusOutEvent(event);
}

bool ChartView::viewportEvent(QEvent *event)
{
    switch (m_fingers ? event->type() : QEvent::None) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        Touched(static_cast<QTouchEvent *>(event));
        return true;
    default:
        break;
    }
    // The day's tip may come to lie under the pointer, which then leaves the view for
    // it while still over the plot.
    if (event->type() == QEvent::Leave && !TipUnderPointer())
        StopPointing();
    // The scene answers a resting pointer with the tooltip of the item under it, and
    // with none hides the day's tip; over the plot the day's tip is the answer.
    if (event->type() == QEvent::ToolTip && m_overlay->GuideDay() >= 0) {
        emit dayPointed(m_overlay->GuideDay());
        return true;
    }
    return QChartView::viewportEvent(event);
}

void ChartView::BeginZoom(const QPoint &pos)
{
    StopPointing();
    m_zooming = true;
    m_zoomStart = pos;
}

void ChartView::DragZoom(const QPoint &pos)
{
    // Only a drag toward the lower right zooms; toward the left it restores.
    if (pos.x() > m_zoomStart.x() && pos.y() > m_zoomStart.y())
        m_overlay->ShowZoomRect(ChartRect(m_zoomStart, pos));
    else
        m_overlay->HideZoomRect();
}

void ChartView::EndZoom(const QPoint &pos)
{
    m_zooming = false;
    m_overlay->HideZoomRect();
    if (pos.x() < m_zoomStart.x()) {
        m_axes->Restore();  // before the range grows back
        chart()->zoomReset();
        // The chart goes back to the view the zoom began in; a step since then has
        // moved to a period of its own length.
        if (m_days && m_overlay->Period().DayCount > 0)
            m_days->setRange(0, m_overlay->Period().DayCount);
    } else if (pos.x() > m_zoomStart.x() && pos.y() > m_zoomStart.y()) {
        const QRectF area = chart()->plotArea();
        const QRectF dragged = QRectF(mapToScene(m_zoomStart), mapToScene(pos)).normalized();
        const QRectF rect = dragged.intersected(area);
        if (rect.width() > 1 && rect.height() > 1) {
            chart()->zoomIn(rect);
            m_axes->Update();
        }
    }
}

void ChartView::ScrollBy(const QPoint &delta)
{
    chart()->scroll(-delta.x(), delta.y());
}

// One finger does what the left button does; two move the curves as the right button
// does; a finger held still and lifted asks for the context menu, as a right click does.
void ChartView::Touched(QTouchEvent *event)
{
    event->accept();
    const QList<QEventPoint> &points = event->points();
    if (event->type() == QEvent::TouchCancel || points.isEmpty()) {
        m_holdTimer.stop();
        m_touchScroll = false;
        CancelZoom();
        return;
    }
    QPointF middle;
    for (const QEventPoint &point : points)
        middle += point.position();
    const QPoint pos = (middle / points.size()).toPoint();

    if (event->type() == QEvent::TouchBegin) {
        m_touchStart = pos;
        m_touchScroll = false;
        m_held = false;
        BeginZoom(pos);
        m_touchCount = points.size();
        m_holdTimer.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        return;
    }
    if (m_held) {
        // The menu opens once the finger is lifted: a popup open under the finger would
        // take the lift as a tap on its first command.
        if (event->type() == QEvent::TouchEnd) {
            m_held = false;
            emit contextMenuRequested(m_touchStart);
        }
        return;
    }
    if (points.size() > 1 && !m_touchScroll) {
        // A second finger turns the zoom into a scroll.
        m_holdTimer.stop();
        CancelZoom();
        m_touchScroll = true;
        m_scrollLast = pos;
        m_touchCount = points.size();
    }
    if ((pos - m_touchStart).manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
        m_holdTimer.stop();
    const bool lifted = event->type() == QEvent::TouchEnd;
    if (m_touchScroll) {
        // A finger put down or lifted moves the middle without moving the curves.
        if (points.size() == m_touchCount)
            ScrollBy(pos - m_scrollLast);
        m_scrollLast = pos;
        m_touchCount = points.size();
        if (lifted)
            m_touchScroll = false;
        return;
    }
    if (!m_zooming)
        return;
    if (lifted) {
        m_holdTimer.stop();
        EndZoom(pos);
    } else {
        DragZoom(pos);
    }
}

void ChartView::HeldStill()
{
    m_held = true;
    CancelZoom();
}

QRectF ChartView::ChartRect(const QPoint &from, const QPoint &to) const
{
    return QRectF(chart()->mapFromScene(mapToScene(from)), chart()->mapFromScene(mapToScene(to))).normalized();
}

bool ChartView::TipUnderPointer()
{
    const QPoint pointer = QCursor::pos();
    const QWidget *under = QApplication::widgetAt(pointer);
    const QWidget *window = under ? under->window() : nullptr;
    return window && window->windowType() == Qt::ToolTip && window->isVisible()
           && window->geometry().contains(pointer);
}

void ChartView::PointAt(const QPoint &pos)
{
    const int index = m_overlay->DayAt(chart()->mapFromScene(mapToScene(pos)));
    if (index < 0) {
        StopPointing();
        return;
    }
    m_overlay->ShowGuide(index);
    emit dayPointed(index);
}

void ChartView::StopPointing()
{
    if (m_overlay->GuideDay() < 0)
        return;
    m_overlay->HideGuide();
    emit dayPointed(-1);
}

// A zoom given up: nothing changes but the rectangle going away.
void ChartView::CancelZoom()
{
    m_zooming = false;
    m_overlay->HideZoomRect();
}
