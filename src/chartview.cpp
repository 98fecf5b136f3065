/*
 * Follows a left-button and a right-button gesture from press to release, each behind its own flag
 * and start point. A press only records; a right drag scrolls as it moves, while a left drag acts
 * once, at release, from its two end points. Events that belong to neither gesture pass on to
 * QChartView.
 */
#include "chartview.h"

#include <QMouseEvent>
#include <QRubberBand>

ChartView::ChartView(QChart *chart, QWidget *parent)
    : QChartView(chart, parent)
{
    setRubberBand(QChartView::NoRubberBand);  // the gestures below replace the built-in ones
    setDragMode(QGraphicsView::NoDrag);
    viewport()->setMouseTracking(true);
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_zooming = true;
        m_zoomStart = pos;
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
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
    if (m_scrolling) {
        const QPoint pos = event->position().toPoint();
        const QPoint delta = pos - m_scrollLast;
        // Stays set until the next right press, so a drag that ends back on its starting pixel
        // still asks for no menu.
        m_scrollMoved = m_scrollMoved || pos != m_rightPress;
        // The view moves against the pointer so that the curves follow it: 10 pixels right and 5
        // down give scroll(-10, 5), as screen y grows downward.
        chart()->scroll(-delta.x(), delta.y());
        m_scrollLast = pos;
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_zooming) {
        m_zooming = false;
        if (pos.x() < m_zoomStart.x()) {
            chart()->zoomReset();
        } else if (pos.x() > m_zoomStart.x() && pos.y() > m_zoomStart.y()) {
            const QRectF area = chart()->plotArea();
            const QRectF dragged = QRectF(mapToScene(m_zoomStart), mapToScene(pos)).normalized();
            // A drag reaching past the plot is cut to it; a remainder of 1 or less either way is
            // too thin to zoom into.
            const QRectF rect = dragged.intersected(area);
            if (rect.width() > 1 && rect.height() > 1)
                chart()->zoomIn(rect);
        }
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
