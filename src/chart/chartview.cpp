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

#include <algorithm>

namespace {

// Takes the touch of the finger held for the context menu, up to its lift. Qt gives a
// popup the touch as mouse events, and the finger lifted under the menu would press and
// release its first command; taken, it makes no mouse events, and the menu waits for a
// tap. Seen by the application before any window.
class HeldFinger : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::TouchUpdate:
            event->accept();
            return true;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            event->accept();
            deleteLater();
            QCoreApplication::instance()->removeEventFilter(this);
            return true;
        case QEvent::TouchBegin:  // a touch of its own: the held one has gone unseen
            deleteLater();
            QCoreApplication::instance()->removeEventFilter(this);
            return false;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// Ends the tip a tap has shown at the next touch anywhere, at once rather than a moment
// later as a tip goes: a tap on the same day shows it anew, not the old one going, and a
// touch of a view that takes the finger itself (the list's, Help's) ends it too, as a
// press of the mouse would. Seen by the application before any window.
class TouchEndsTip : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::TouchBegin) {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->windowType() == Qt::ToolTip && window->isVisible())
                    window->close();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ChartView::ChartView(QChart *chart, QWidget *parent)
    : QChartView(chart, parent)
    , m_overlay(std::make_unique<ChartOverlay>(chart))
    , m_axes(std::make_unique<ZoomAxes>(chart))
    , m_twoFingers(QGuiApplication::styleHints()->startDragDistance())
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
    if (m_fingers) {
        viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
        QCoreApplication::instance()->installEventFilter(new TouchEndsTip(this));
    }
    m_holdTimer.setParent(this);  // found by its name in the tests
    m_holdTimer.setObjectName(QStringLiteral("holdTimer"));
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

QPointF ChartView::DaysShown() const
{
    return m_days ? QPointF(m_days->min(), m_days->max()) : QPointF();
}

QRect ChartView::PlotArea() const
{
    const QPolygonF scene = chart()->mapToScene(chart()->plotArea());
    return mapFromScene(scene).boundingRect().translated(viewport()->pos());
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
        ShowFullView();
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

// Both axes grow by `factor` about `centre` (in the viewport), which stays in its place.
// Out as far as the full view, which is then restored as a drag to the left restores it.
void ChartView::ZoomBy(qreal factor, const QPointF &centre)
{
    if (!m_days || !(factor > 0) || factor == 1)
        return;
    const qreal span = (m_days->max() - m_days->min()) / factor;
    const int fullSpan = m_overlay->Period().DayCount;
    if (factor < 1 && fullSpan > 0 && span >= fullSpan) {
        if (chart()->isZoomed())
            ShowFullView();
        return;
    }
    if (span < 1)  // not closer than a day
        return;
    const QRectF area = chart()->plotArea();
    const QPointF at = mapToScene(centre.toPoint());
    chart()->zoomIn(QRectF(at - (at - area.topLeft()) / factor, area.size() / factor));
    m_axes->Update();
}

void ChartView::ShowFullView()
{
    m_axes->Restore();  // before the range grows back
    chart()->zoomReset();
    // The chart goes back to the view the zoom began in; a step since then has moved
    // to a period of its own length.
    if (m_days && m_overlay->Period().DayCount > 0)
        m_days->setRange(0, m_overlay->Period().DayCount);
}

void ChartView::ScrollBy(const QPointF &delta)
{
    chart()->scroll(-delta.x(), delta.y());
}

// One finger does what the left button does, and a tap asks for the day's tip; fingers
// beyond it move or zoom the curves (TwoFingers); a finger held still asks for the
// context menu, as a right click does, while it is still down.
void ChartView::Touched(QTouchEvent *event)
{
    event->accept();
    QList<QPointF> fingers;  // the fingers still down
    for (const QEventPoint &point : event->points()) {
        if (point.state() != QEventPoint::Released)
            fingers.append(point.position());
    }
    const bool lifted = event->type() == QEvent::TouchEnd;
    if (event->type() == QEvent::TouchCancel || (fingers.isEmpty() && !lifted)) {
        m_holdTimer.stop();
        CancelZoom();
        return;
    }
    if (event->type() == QEvent::TouchBegin) {
        StopPointing();
        m_held = false;
        m_touchMoved = false;
        m_manyFingers = false;
        m_touchCount = 0;
    }
    if (m_held)
        return;  // the menu is open; the finger's lift is no tap
    if (m_manyFingers || fingers.size() > 1) {
        Fingers(fingers, fingers.size() != m_touchCount);
        m_touchCount = fingers.size();
        return;
    }
    const QPoint pos = lifted ? event->points().constFirst().position().toPoint() : fingers.constFirst().toPoint();
    if (event->type() == QEvent::TouchBegin) {
        m_touchStart = pos;
        m_touchCount = 1;
        BeginZoom(pos);
        m_holdTimer.start(std::min(QGuiApplication::styleHints()->mousePressAndHoldInterval(), LongestHold));
        return;
    }
    if ((pos - m_touchStart).manhattanLength() > QGuiApplication::styleHints()->startDragDistance()) {
        m_touchMoved = true;
        m_holdTimer.stop();
    }
    if (!lifted) {
        if (m_zooming)
            DragZoom(pos);
        return;
    }
    m_holdTimer.stop();
    if (!m_touchMoved) {
        CancelZoom();
        Tapped(m_touchStart);
    } else if (m_zooming) {
        EndZoom(pos);
    }
}

// More than one finger down, or what is left of them: `changed` when one has been put
// down or lifted since the last touch.
void ChartView::Fingers(const QList<QPointF> &fingers, bool changed)
{
    if (!m_manyFingers) {
        // A second finger turns the zoom into a move or a pinch.
        m_manyFingers = true;
        m_holdTimer.stop();
        CancelZoom();
    }
    if (fingers.isEmpty())
        return;
    if (changed) {
        m_twoFingers.Begin(fingers);
        return;
    }
    const TwoFingers::Step step = m_twoFingers.Move(fingers);
    if (step.kind == TwoFingers::Kind::Move)
        ScrollBy(step.moved);
    else if (step.kind == TwoFingers::Kind::Pinch)
        ZoomBy(step.scale, step.middle);
}

void ChartView::Tapped(const QPoint &pos)
{
    const int index = m_overlay->DayAt(chart()->mapFromScene(mapToScene(pos)));
    if (index < 0)
        return;
    m_overlay->ShowGuide(index);
    emit dayTapped(index, pos);
}

// The menu opens under the finger still down.
void ChartView::HeldStill()
{
    m_held = true;
    CancelZoom();
    QCoreApplication::instance()->installEventFilter(new HeldFinger(this));
    emit contextMenuRequested(m_touchStart);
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
