#pragma once

#include <QChartView>
#include <QPoint>

// The chart control: a chart view with the program's mouse gestures. Dragging with the
// left button toward the lower right zooms into the dragged rectangle, dragging with the
// left button toward the left restores the full view, and dragging with the right button
// scrolls the curves; a right click that does not move asks for the context menu.
class ChartView : public QChartView
{
    Q_OBJECT

public:
    explicit ChartView(QChart *chart, QWidget *parent = nullptr);

signals:
    // A right click without a move between press and release, at `pos` in the viewport.
    void contextMenuRequested(const QPoint &pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_zoomStart;
    QPoint m_scrollLast;
    QPoint m_rightPress;
    bool m_zooming = false;
    bool m_scrolling = false;
    bool m_scrollMoved = false;
};
