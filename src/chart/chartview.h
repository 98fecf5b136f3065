// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "chartoverlay.h"
#include "twofingers.h"
#include "zoomaxes.h"

#include <QChartView>
#include <QPoint>
#include <QTimer>

#include <memory>

class QValueAxis;

// The chart control: a chart view with the program's mouse gestures. Dragging with the
// left button toward the lower right zooms into the dragged rectangle, dragging with the
// left button toward the left restores the full view, and dragging with the right button
// scrolls the curves; a right click that does not move asks for the context menu. The
// rectangle is drawn while it is dragged, a zoomed view counts in round steps, and a guide
// line marks the day under the resting pointer. On a touch screen one finger does what
// the left button does, a tap marks the day and asks for its tip (which the next touch
// anywhere ends), two fingers moved together move the curves and spread or closed zoom
// them, and a finger held still asks for the context menu while it is still down.
class ChartView : public QChartView
{
    Q_OBJECT
    // The first and the last day index in view, for tools that read the widgets (the web
    // page's widget probe); 0, 0 before the axes are set.
    Q_PROPERTY(QPointF daysShown READ DaysShown)
    Q_PROPERTY(QRect plotArea READ PlotArea)

public:
    // How long a finger rests for the context menu at most, in milliseconds: phones
    // answer within about half a second.
    static constexpr int LongestHold = 500;

    explicit ChartView(QChart *chart, QWidget *parent = nullptr);
    ~ChartView() override;

    // The axes the curves are drawn against: days across, values up.
    void SetAxes(QValueAxis *days, QValueAxis *values);
    // The period whose curves were just plotted; the marks and the day axis' ticks of
    // the full view follow it.
    void SetPeriod(const ChartPeriod &period);
    const ChartOverlay &Overlay() const { return *m_overlay; }
    ChartOverlay &Overlay() { return *m_overlay; }
    QPointF DaysShown() const;
    // Where the curves are drawn, in the view's own coordinates.
    QRect PlotArea() const;
    const ZoomAxes &Axes() const { return *m_axes; }

signals:
    // The pointer rests over the plot nearest to the period's day `index`; -1 when it
    // has left the plot or a gesture has begun.
    void dayPointed(int index);
    // A tap on the plot nearest to the period's day `index`, at `pos` in the viewport:
    // the day's tip is shown there until the next touch.
    void dayTapped(int index, const QPoint &pos);
    // A right click without a move between press and release, or a finger held still,
    // at `pos` in the viewport.
    void contextMenuRequested(const QPoint &pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    QRectF ChartRect(const QPoint &from, const QPoint &to) const;
    static bool TipUnderPointer();
    void PointAt(const QPoint &pos);
    void StopPointing();
    void CancelZoom();
    void BeginZoom(const QPoint &pos);
    void DragZoom(const QPoint &pos);
    void EndZoom(const QPoint &pos);
    void ZoomBy(qreal factor, const QPointF &centre);
    void ShowFullView();
    void ScrollBy(const QPointF &delta);
    void Touched(QTouchEvent *event);
    void Fingers(const QList<QPointF> &fingers, bool changed);
    void Tapped(const QPoint &pos);
    void HeldStill();

    std::unique_ptr<ChartOverlay> m_overlay;
    std::unique_ptr<ZoomAxes> m_axes;
    QValueAxis *m_days = nullptr;
    QPoint m_zoomStart;
    QPoint m_scrollLast;
    QPoint m_rightPress;
    bool m_zooming = false;
    bool m_scrolling = false;
    bool m_scrollMoved = false;
    bool m_fingers = false;  // a touch screen: the touch gestures below are on
    QTimer m_holdTimer;  // a finger held still until it runs out asks for the menu
    QPoint m_touchStart;
    qsizetype m_touchCount = 0;  // fingers down at the last touch event
    bool m_touchMoved = false;   // the first finger has gone the start-drag distance
    bool m_manyFingers = false;  // a second finger has come: no zoom rectangle, no tap
    bool m_held = false;
    TwoFingers m_twoFingers;
};
