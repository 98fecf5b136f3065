// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// What the chart shows of the mouse and of the calendar: the zoom rectangle, round ticks
// of a zoomed view, the day tip with its guide line, the today line and the month lines.
// Driven by mouse events on the real window's chart; positions are checked against the
// chart's own mapping of values.
#include "chartview.h"
#include "desktopspy.h"
#include "main.h"
#include "rhythm.h"

#include <QApplication>
#include <QChart>
#include <QDateEdit>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QDate Born2000(2000, 1, 1);

// A personal standard test of the month or year of `today`, in a window of 1280 x 800.
void ShowAndRun(DesktopSpy &spy, TfrmMain &w, bool yearSpan)
{
    w.resize(1280, 800);
    QVERIFY(spy.showActiveAndGreeted(w));
    (yearSpan ? w.SpeedBnYear : w.SpeedBnMonth)->setChecked(true);
    w.SpeedBnNew->click();
    w.RadioBnOne->click();
    w.SpeedBnBiaoZhun->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, Born2000);
    w.BnCeShi->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(w.DayCount > 0);
}

QChart *ChartOf(const TfrmMain &w)
{
    return w.Chart1->chart();
}

// Viewport position of a chart value (day index, rhythm value) under the view in force.
QPoint At(const TfrmMain &w, qreal day, qreal value)
{
    const QPointF inChart = ChartOf(w)->mapToPosition(QPointF(day, value), w.Series7);
    return w.Chart1->mapFromScene(ChartOf(w)->mapToScene(inChart));
}

// Viewport position of a fraction of the plot area (0,0 its top left, 1,1 its bottom right).
QPoint InPlot(const TfrmMain &w, const QPointF &fraction)
{
    const QRectF area = ChartOf(w)->plotArea();
    const QPointF inChart(area.left() + fraction.x() * area.width(), area.top() + fraction.y() * area.height());
    return w.Chart1->mapFromScene(ChartOf(w)->mapToScene(inChart));
}

// Chart x of a day index, as the chart itself maps it.
qreal ChartX(const TfrmMain &w, qreal day)
{
    return ChartOf(w)->mapToPosition(QPointF(day, 0), w.Series7).x();
}

void Mouse(TfrmMain &w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *viewport = w.Chart1->viewport();
    QMouseEvent event(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void Drag(TfrmMain &w, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    Mouse(w, QEvent::MouseButtonPress, from, button, button);
    Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    Mouse(w, QEvent::MouseMove, to, Qt::NoButton, button);
    Mouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Hover(TfrmMain &w, const QPoint &pos)
{
    Mouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

void Leave(TfrmMain &w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.Chart1->viewport(), &leave);
}

struct Label
{
    QString text;
    QRectF rect;  // scene
};

// The axis labels the chart shows: those left of the plot (values) or under it (days).
QList<Label> AxisLabels(const TfrmMain &w, Qt::Orientation orientation)
{
    const QRectF plot = ChartOf(w)->mapRectToScene(ChartOf(w)->plotArea());
    QList<Label> labels;
    for (QGraphicsItem *item : ChartOf(w)->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF rect = text->sceneBoundingRect();
        const bool left = rect.right() <= plot.left() + 1;
        const bool under = rect.top() >= plot.bottom() - 1;
        if ((orientation == Qt::Vertical && left) || (orientation == Qt::Horizontal && under && !left))
            labels.append({text->toPlainText(), rect});
    }
    return labels;
}

QStringList Texts(QList<Label> labels, Qt::Orientation orientation)
{
    std::sort(labels.begin(), labels.end(), [orientation](const Label &a, const Label &b) {
        return orientation == Qt::Vertical ? a.rect.top() > b.rect.top() : a.rect.left() < b.rect.left();
    });
    QStringList texts;
    for (const Label &label : labels)
        texts << label.text;
    return texts;
}

// Where the labels of an axis break the round-step rules; empty when they keep them:
// every multiple of the step in view has its label and no other, with at most one
// decimal, and no two labels overlap.
QString RoundLabelsMismatch(const TfrmMain &w, const QValueAxis *axis, Qt::Orientation orientation, bool whole)
{
    const qreal step = axis->tickInterval();
    if (axis->tickType() != QValueAxis::TicksDynamic || axis->tickAnchor() != 0)
        return QStringLiteral("ticks not anchored on multiples");
    const qreal power = std::pow(10.0, std::floor(std::log10(step)));
    const qreal mantissa = step / power;
    if (!(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 2.5) < 1e-9
          || std::abs(mantissa - 5) < 1e-9))
        return QStringLiteral("step %1 is not round").arg(step);
    if (whole && step != std::floor(step))
        return QStringLiteral("step %1 is not a whole day").arg(step);
    const QList<Label> labels = AxisLabels(w, orientation);
    const QRegularExpression format(whole ? QStringLiteral("^-?\\d+$") : QStringLiteral("^-?\\d+(\\.\\d)?$"));
    for (const Label &label : labels) {
        if (!format.match(label.text).hasMatch())
            return QStringLiteral("label '%1'").arg(label.text);
        const qreal value = label.text.toDouble();
        if (std::abs(value / step - std::round(value / step)) > 1e-6)
            return QStringLiteral("label %1 is off the step %2").arg(label.text).arg(step);
    }
    const int expected = int(std::floor(axis->max() / step + 1e-9) - std::ceil(axis->min() / step - 1e-9)) + 1;
    if (labels.size() != expected)
        return QStringLiteral("%1 labels for %2 multiples of %3 in %4..%5: %6")
            .arg(labels.size()).arg(expected).arg(step).arg(axis->min()).arg(axis->max())
            .arg(Texts(labels, orientation).join(QLatin1Char(' ')));
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            if (labels[i].rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(labels[j].rect.adjusted(0.5, 0.5, -0.5, -0.5)))
                return QStringLiteral("labels %1 and %2 overlap").arg(labels[i].text, labels[j].text);
        }
    }
    return {};
}

// The tip's text made afresh from person 1's table: the date of the index, then the
// four curves of person 1 in legend order.
QString ExpectedTip(const TfrmMain &w, int index)
{
    const QDate base = w.YearSpan() ? QDate(w.TestYear, 1, 1) : QDate(w.TestYear, w.TestMonth, 1).addDays(-1);
    const QDate date = base.addDays(index);
    const RhythmDay &day = Calendar.Table1[size_t(index)];
    return QStringLiteral("%1-%2-%3\n综合（1）：%4\n智力（1）：%5\n体力（1）：%6\n情绪（1）：%7")
        .arg(date.year()).arg(date.month()).arg(date.day())
        .arg(Composite(day)).arg(day.Intellectual).arg(day.Physical).arg(day.Emotional);
}

// A value at the day that lies halfway in the widest gap between the drawn curves in
// view: the pointer rests there on no line.
qreal BetweenCurves(const TfrmMain &w, int index)
{
    const RhythmDay &day = Calendar.Table1[size_t(index)];
    const qreal low = w.AxisY->min(), high = w.AxisY->max();
    QList<qreal> values{low, high};
    for (const qreal v : {qreal(Composite(day)), qreal(day.Intellectual), qreal(day.Physical), qreal(day.Emotional), 0.0}) {
        if (v > low && v < high)
            values << v;
    }
    std::sort(values.begin(), values.end());
    qreal best = low, gap = -1;
    for (int i = 1; i < values.size(); ++i) {
        if (values[i] - values[i - 1] > gap) {
            gap = values[i] - values[i - 1];
            best = (values[i] + values[i - 1]) / 2;
        }
    }
    return best;
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QToolTip::hideText(); }
    void zoomRectangle_data();
    void zoomRectangle();
    void roundTicksWhenZoomed_data();
    void roundTicksWhenZoomed();
    void restoreAfterAStep();
    void dayTip_data();
    void dayTip();
    void guideGoesAwayOnGestureAndLeave();
    void marks_data();
    void marks();
};

void TestChart::zoomRectangle_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("zoomed");   // afterwards
    QTest::addColumn<bool>("scrolled");  // afterwards

    QTest::newRow("toward the lower right: zooms") << "lower right" << true << false;
    QTest::newRow("past the plot's corner: drawn to the plot's edge") << "past the corner" << true << false;
    QTest::newRow("turned toward the left: restores") << "turned left" << false << false;
    QTest::newRow("upward: neither") << "upward" << false << false;
    QTest::newRow("Escape: given up") << "escape" << false << false;
    QTest::newRow("focus lost: given up") << "focus lost" << false << false;
    QTest::newRow("right button: scrolls, no rectangle") << "right" << false << true;
}

void TestChart::zoomRectangle()
{
    QFETCH(QString, gesture);
    QFETCH(bool, zoomed);
    QFETCH(bool, scrolled);

    DesktopSpy spy;
    TfrmMain w;
    ShowAndRun(spy, w, false);
    const ChartOverlay &overlay = w.Chart1->Overlay();
    QGraphicsRectItem *rectangle = overlay.ZoomRect();
    QCOMPARE(rectangle->data(0).toString(), QStringLiteral("transient"));
    QVERIFY(!rectangle->isVisible());
    QVERIFY(rectangle->brush().style() == Qt::NoBrush);
    const QRectF area = ChartOf(w)->plotArea();
    const qreal xMin = w.AxisX->min(), xMax = w.AxisX->max();

    const QPoint from = InPlot(w, {0.3, 0.3});
    const QPoint to = gesture == QLatin1String("past the corner") ? InPlot(w, {1.1, 1.1}) : InPlot(w, {0.6, 0.7});
    const Qt::MouseButton button = gesture == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
    Mouse(w, QEvent::MouseButtonPress, from, button, button);
    Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    Mouse(w, QEvent::MouseMove, to, Qt::NoButton, button);
    if (button == Qt::LeftButton) {
        // Drawn while dragging, from the press to the pointer, inside the plot.
        QVERIFY(rectangle->isVisible());
        const QRectF drawn = rectangle->mapRectToItem(ChartOf(w), rectangle->rect());
        const QPointF start = ChartOf(w)->mapFromScene(w.Chart1->mapToScene(from));
        const QPointF end = ChartOf(w)->mapFromScene(w.Chart1->mapToScene(to));
        QVERIFY2(std::abs(drawn.left() - start.x()) < 1 && std::abs(drawn.top() - start.y()) < 1,
                 qPrintable(QStringLiteral("%1,%2").arg(drawn.left()).arg(drawn.top())));
        QVERIFY(std::abs(drawn.right() - std::min(end.x(), area.right())) < 1);
        QVERIFY(std::abs(drawn.bottom() - std::min(end.y(), area.bottom())) < 1);
    } else {
        QVERIFY(!rectangle->isVisible());
    }

    QPoint release = to;
    if (gesture == QLatin1String("turned left")) {
        release = InPlot(w, {0.1, 0.7});
        Mouse(w, QEvent::MouseMove, release, Qt::NoButton, button);
        QVERIFY(!rectangle->isVisible());
    } else if (gesture == QLatin1String("upward")) {
        release = InPlot(w, {0.6, 0.1});
        Mouse(w, QEvent::MouseMove, release, Qt::NoButton, button);
        QVERIFY(!rectangle->isVisible());
    } else if (gesture == QLatin1String("escape")) {
        QTest::keyClick(w.Chart1, Qt::Key_Escape);
        QVERIFY(!rectangle->isVisible());
        Mouse(w, QEvent::MouseMove, to + QPoint(5, 5), Qt::NoButton, button);
        QVERIFY(!rectangle->isVisible());
    } else if (gesture == QLatin1String("focus lost")) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w.Chart1, &out);
        QVERIFY(!rectangle->isVisible());
    }
    Mouse(w, QEvent::MouseButtonRelease, release, button, Qt::NoButton);
    QCoreApplication::processEvents();

    QVERIFY(!rectangle->isVisible());
    QCOMPARE(ChartOf(w)->isZoomed(), zoomed);
    QCOMPARE(w.AxisX->min() != xMin || w.AxisX->max() != xMax, zoomed || scrolled);
    if (zoomed) {
        // The view is what was dragged: its left edge the day under the press.
        const qreal dayAtPress = xMin + 0.3 * (xMax - xMin);
        QVERIFY2(std::abs(w.AxisX->min() - dayAtPress) < 0.1, qPrintable(QString::number(w.AxisX->min())));
    }
}

void TestChart::roundTicksWhenZoomed_data()
{
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QPointF>("from");  // fractions of the plot
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QSize>("pixels");  // when valid: the drag's size in pixels instead of `to`
    QTest::addColumn<int>("times");     // the same drag, repeated in the zoomed view

    for (const bool year : {false, true}) {
        const auto row = [year](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", year ? "year" : "month", name) << year;
        };
        row("a quarter of the plot") << QPointF(0.1, 0.1) << QPointF(0.6, 0.6) << QSize() << 1;
        row("tiny, 3 x 3 pixels") << QPointF(0.5, 0.5) << QPointF() << QSize(3, 3) << 1;
        row("very tall and narrow") << QPointF(0.4, 0.01) << QPointF(0.43, 0.99) << QSize() << 1;
        row("very wide and flat") << QPointF(0.01, 0.45) << QPointF(0.99, 0.47) << QSize() << 1;
        row("the whole plot") << QPointF(0, 0) << QPointF(1, 1) << QSize() << 1;
        row("half the plot's height") << QPointF(0.3, 0.275) << QPointF(0.6, 0.725) << QSize() << 1;
        row("a thin band across the middle") << QPointF(0.3, 0.47) << QPointF(0.6, 0.53) << QSize() << 1;
        // Half steps around -86: labels wider than the full view's widest, "-100".
        row("tiny, low on the plot") << QPointF(0.5, 0.93) << QPointF() << QSize(3, 3) << 1;
        row("three times in a row") << QPointF(0.2, 0.2) << QPointF(0.7, 0.7) << QSize() << 3;
    }
}

void TestChart::roundTicksWhenZoomed()
{
    QFETCH(bool, yearSpan);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QSize, pixels);
    QFETCH(int, times);

    DesktopSpy spy;
    TfrmMain w;
    ShowAndRun(spy, w, yearSpan);
    const QStringList values = Texts(AxisLabels(w, Qt::Vertical), Qt::Vertical);
    const QStringList days = Texts(AxisLabels(w, Qt::Horizontal), Qt::Horizontal);
    // The full view's labels as the layout and the plotting define them.
    QStringList fixedValues;
    for (int v = -100; v <= 100; v += 20)
        fixedValues << QString::number(v);
    QCOMPARE(values, fixedValues);
    QCOMPARE(days.first(), QStringLiteral("0"));
    QCOMPARE(days.size(), yearSpan ? 13 : 32);

    for (int i = 0; i < times; ++i) {
        const QPoint start = InPlot(w, from);
        const QPoint end = pixels.isValid() ? start + QPoint(pixels.width(), pixels.height()) : InPlot(w, to);
        Drag(w, Qt::LeftButton, start, end);
    }
    QVERIFY(ChartOf(w)->isZoomed());
    QVERIFY(w.AxisY->max() - w.AxisY->min() <= 200);
    const QString valueRule = RoundLabelsMismatch(w, w.AxisY, Qt::Vertical, false);
    QVERIFY2(valueRule.isEmpty(), qPrintable(QStringLiteral("values: ") + valueRule));
    const QString dayRule = RoundLabelsMismatch(w, w.AxisX, Qt::Horizontal, true);
    QVERIFY2(dayRule.isEmpty(), qPrintable(QStringLiteral("days: ") + dayRule));

    // Scrolled in the zoomed view, the labels stay on the multiples.
    Drag(w, Qt::RightButton, InPlot(w, {0.5, 0.5}), InPlot(w, {0.37, 0.61}));
    const QString scrolledValues = RoundLabelsMismatch(w, w.AxisY, Qt::Vertical, false);
    QVERIFY2(scrolledValues.isEmpty(), qPrintable(QStringLiteral("scrolled values: ") + scrolledValues));
    const QString scrolledDays = RoundLabelsMismatch(w, w.AxisX, Qt::Horizontal, true);
    QVERIFY2(scrolledDays.isEmpty(), qPrintable(QStringLiteral("scrolled days: ") + scrolledDays));

    // The full view again: the original labels.
    Drag(w, Qt::LeftButton, InPlot(w, {0.8, 0.5}), InPlot(w, {0.2, 0.5}));
    QVERIFY(!ChartOf(w)->isZoomed());
    QCOMPARE(w.AxisY->min(), -100.0);
    QCOMPARE(w.AxisY->max(), 100.0);
    QCOMPARE(Texts(AxisLabels(w, Qt::Vertical), Qt::Vertical), values);
    QCOMPARE(Texts(AxisLabels(w, Qt::Horizontal), Qt::Horizontal), days);
}

// Zoomed in December, stepped back to November: the full view is November's.
void TestChart::restoreAfterAStep()
{
    DesktopSpy spy;
    TfrmMain w;
    ShowAndRun(spy, w, false);
    Drag(w, Qt::LeftButton, At(w, 5, 50), At(w, 20, -50));
    QVERIFY(ChartOf(w)->isZoomed());
    w.UpBnMonth->click();
    QCOMPARE(w.DayCount, 30);
    QCoreApplication::processEvents();

    Drag(w, Qt::LeftButton, InPlot(w, {0.8, 0.5}), InPlot(w, {0.2, 0.5}));
    QVERIFY(!ChartOf(w)->isZoomed());
    QCOMPARE(w.AxisX->min(), 0.0);
    QCOMPARE(w.AxisX->max(), 30.0);
    QCOMPARE(w.AxisY->min(), -100.0);
    QCOMPARE(w.AxisY->max(), 100.0);
    QStringList days;
    for (int i = 0; i <= 30; ++i)
        days << QString::number(i);
    QCOMPARE(Texts(AxisLabels(w, Qt::Horizontal), Qt::Horizontal), days);
}

void TestChart::dayTip_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("index");

    QTest::newRow("full view, day 12") << "full" << 12;
    QTest::newRow("full view, the last day") << "full" << 31;
    QTest::newRow("zoomed, day 15") << "zoomed" << 15;
    QTest::newRow("scrolled, day 20") << "scrolled" << 20;
    QTest::newRow("zoomed and scrolled, day 17") << "zoomed and scrolled" << 17;
}

void TestChart::dayTip()
{
    QFETCH(QString, view);
    QFETCH(int, index);

    DesktopSpy spy;
    TfrmMain w;
    ShowAndRun(spy, w, false);
    if (view.startsWith(QLatin1String("zoomed")))
        Drag(w, Qt::LeftButton, At(w, 9, 80), At(w, 22, -60));
    if (view.endsWith(QLatin1String("scrolled")))
        Drag(w, Qt::RightButton, InPlot(w, {0.6, 0.5}), InPlot(w, {0.45, 0.5}));
    QVERIFY(index >= w.AxisX->min() && index <= w.AxisX->max());

    const ChartOverlay &overlay = w.Chart1->Overlay();
    QCOMPARE(overlay.Guide()->data(0).toString(), QStringLiteral("transient"));
    // A third of a day from the index, halfway between two curves: on no line.
    const qreal offset = index == w.DayCount ? -0.3 : 0.3;
    Hover(w, At(w, index + offset, BetweenCurves(w, index)));
    QVERIFY(overlay.Guide()->isVisible());
    const QLineF guide = overlay.Guide()->line();
    QVERIFY2(std::abs(guide.x1() - ChartX(w, index)) < 0.5 && guide.x1() == guide.x2(),
             qPrintable(QStringLiteral("guide at %1, day at %2").arg(guide.x1()).arg(ChartX(w, index))));
    const QRectF area = ChartOf(w)->plotArea();
    QCOMPARE(guide.y1(), area.top());
    QCOMPARE(guide.y2(), area.bottom());
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), ExpectedTip(w, index));
    // The pointer rests: the view's own tooltip request keeps the day's tip.
    const QPoint resting = At(w, index + offset, BetweenCurves(w, index));
    QHelpEvent rest(QEvent::ToolTip, resting, w.Chart1->viewport()->mapToGlobal(resting));
    QApplication::sendEvent(w.Chart1->viewport(), &rest);
    QTest::qWait(400);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), ExpectedTip(w, index));
    // Not a series: the chart keeps its nine, the legend its nine entries.
    QCOMPARE(ChartOf(w)->series().size(), 9);
    QCOMPARE(w.LegendEntries.size(), 9);

    // The neighbouring day, nearer to the pointer now.
    const int next = index == w.DayCount ? index - 1 : index + 1;
    Hover(w, At(w, next + (next > index ? -0.4 : 0.4), BetweenCurves(w, next)));
    QVERIFY(std::abs(overlay.Guide()->line().x1() - ChartX(w, next)) < 0.5);
    QCOMPARE(QToolTip::text(), ExpectedTip(w, next));

    // Out of the plot, under the day axis: no guide, no tip.
    Hover(w, InPlot(w, {0.5, 1.05}));
    QVERIFY(!overlay.Guide()->isVisible());
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestChart::guideGoesAwayOnGestureAndLeave()
{
    DesktopSpy spy;
    TfrmMain w;
    ShowAndRun(spy, w, true);
    const ChartOverlay &overlay = w.Chart1->Overlay();
    Hover(w, InPlot(w, {0.5, 0.5}));
    const QString hint = w.StatusPanels[1]->text();  // the chart's own
    QVERIFY(hint.size() > 10);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Hover(w, InPlot(w, {0.5, 0.5}));
        QVERIFY(overlay.Guide()->isVisible());
        QVERIFY(QToolTip::isVisible());
        Mouse(w, QEvent::MouseButtonPress, InPlot(w, {0.5, 0.5}), button, button);
        QVERIFY(!overlay.Guide()->isVisible());
        Mouse(w, QEvent::MouseMove, InPlot(w, {0.55, 0.55}), Qt::NoButton, button);
        QVERIFY(!overlay.Guide()->isVisible());
        Mouse(w, QEvent::MouseButtonRelease, InPlot(w, {0.55, 0.55}), button, Qt::NoButton);
        QTRY_VERIFY(!QToolTip::isVisible());
    }
    Hover(w, InPlot(w, {0.25, 0.5}));
    QVERIFY(overlay.Guide()->isVisible());
    QTRY_VERIFY(QToolTip::isVisible());
    // The pointer moving onto the tip leaves the view, but not the plot.
    QWidget *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowType() == Qt::ToolTip && top->isVisible())
            tip = top;
    }
    QVERIFY(tip);
    QCursor::setPos(tip->geometry().center());
    if (QApplication::widgetAt(QCursor::pos()) == tip) {
        Leave(w);
        QVERIFY(overlay.Guide()->isVisible());
        QVERIFY(QToolTip::isVisible());
    } else {
        qWarning("this platform places no pointer over the tip; that case is unchecked");
    }
    QCursor::setPos(w.Chart1->viewport()->mapToGlobal(InPlot(w, {0.25, 0.5})));
    Leave(w);
    QVERIFY(!overlay.Guide()->isVisible());
    QTRY_VERIFY(!QToolTip::isVisible());
    // The chart's status-bar hint is the same as before.
    QCOMPARE(w.StatusPanels[1]->text(), hint);
}

void TestChart::marks_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QString>("steps");    // m/M a month back/forward, y a year back
    QTest::addColumn<QString>("view");     // "", "zoom <from> <to>" in days, "scroll <fraction>"
    QTest::addColumn<int>("todayIndex");   // -1: no today line
    QTest::addColumn<QList<int>>("names");  // months named at the top, 1 to 12

    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const QDate christmas(2001, 12, 25);
    QTest::newRow("today's month") << christmas << false << "" << "" << 25 << QList<int>();
    QTest::newRow("another month") << christmas << false << "m" << "" << -1 << QList<int>();
    QTest::newRow("today on the 1st") << QDate(2002, 3, 1) << false << "" << "" << 1 << QList<int>();
    QTest::newRow("today on the last day") << QDate(2002, 2, 28) << false << "" << "" << 28 << QList<int>();
    // Index 0 of a month is the month before's last day, which that month does not hold.
    QTest::newRow("today the day before the month") << QDate(2001, 11, 30) << false << "M" << "" << -1 << QList<int>();
    QTest::newRow("today's year") << christmas << true << "" << "" << 358 << all;
    QTest::newRow("another year, a leap year") << christmas << true << "y" << "" << -1 << all;
    QTest::newRow("a leap year holding today") << QDate(2004, 3, 1) << true << "" << "" << 60 << all;
    QTest::newRow("today on 1 January") << QDate(2003, 1, 1) << true << "" << "" << 0 << all;
    QTest::newRow("zoomed into June") << QDate(2001, 6, 15) << true << "" << "zoom 155 175" << 165 << QList<int>{6};
    QTest::newRow("zoomed over the turn of a month") << QDate(2001, 6, 15) << true << "" << "zoom 160 200" << 165
                                                    << QList<int>{6, 7};
    QTest::newRow("zoomed away from today") << christmas << true << "" << "zoom 20 80" << -1 << QList<int>{1, 2, 3};
    QTest::newRow("month scrolled, today in view") << christmas << false << "" << "scroll 0.3" << 25 << QList<int>();
    QTest::newRow("month scrolled past today") << christmas << false << "" << "scroll -0.9" << -1 << QList<int>();
    QTest::newRow("year scrolled") << christmas << true << "" << "scroll 0.25" << 358
                                   << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12};
}

void TestChart::marks()
{
    QFETCH(QDate, today);
    QFETCH(bool, yearSpan);
    QFETCH(QString, steps);
    QFETCH(QString, view);
    QFETCH(int, todayIndex);
    QFETCH(QList<int>, names);

    DesktopSpy spy(today);
    TfrmMain w;
    ShowAndRun(spy, w, yearSpan);
    for (const QChar c : steps)
        (c == QLatin1Char('m') ? w.UpBnMonth : c == QLatin1Char('M') ? w.DownBnMonth : w.UpBnYear)->click();
    QCoreApplication::sendPostedEvents();
    const QStringList words = view.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words[0] == QLatin1String("zoom"))
        Drag(w, Qt::LeftButton, At(w, words[1].toDouble(), 95), At(w, words[2].toDouble(), -95));
    if (!words.isEmpty() && words[0] == QLatin1String("scroll")) {
        // The curves dragged left by the fraction of the plot's width (right when negative).
        const qreal f = words[1].toDouble();
        Drag(w, Qt::RightButton, InPlot(w, {0.5 + f / 2, 0.5}), InPlot(w, {0.5 - f / 2, 0.5}));
    }
    QCoreApplication::processEvents();

    const ChartOverlay &overlay = w.Chart1->Overlay();
    const QRectF area = ChartOf(w)->plotArea();
    const qreal low = w.AxisX->min(), high = w.AxisX->max();
    const auto insidePlot = [&](const QGraphicsItem *item) {
        return area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(item->mapRectToItem(ChartOf(w), item->boundingRect()));
    };

    // Today: a dashed line from the plot's top to its bottom, its label inside the plot.
    QGraphicsLineItem *line = overlay.TodayLine();
    QCOMPARE(line->isVisible(), todayIndex >= 0);
    QCOMPARE(overlay.TodayLabel()->isVisible(), todayIndex >= 0);
    QVERIFY(line->data(0).isNull());  // part of the picture, saved and printed with it
    if (todayIndex >= 0) {
        QVERIFY2(std::abs(line->line().x1() - ChartX(w, todayIndex)) < 0.5,
                 qPrintable(QStringLiteral("today at %1, index at %2").arg(line->line().x1()).arg(ChartX(w, todayIndex))));
        QCOMPARE(line->line().x2(), line->line().x1());
        QCOMPARE(line->line().y1(), area.top());
        QCOMPARE(line->line().y2(), area.bottom());
        QCOMPARE(line->pen().style(), Qt::DashLine);
        QCOMPARE(overlay.TodayLabel()->text(), QStringLiteral("今天"));
        QVERIFY(insidePlot(overlay.TodayLabel()));
        QVERIFY(overlay.TodayLabel()->mapRectToItem(ChartOf(w), overlay.TodayLabel()->boundingRect()).top()
                < area.top() + area.height() / 8);
    }

    // Month lines at each 1st in view, named between their lines.
    const int year = w.TestYear;
    for (int m = 1; m <= 12; ++m) {
        QGraphicsLineItem *monthLine = overlay.MonthLines()[m - 1];
        QGraphicsSimpleTextItem *name = overlay.MonthNames()[m - 1];
        const int start = QDate(year, 1, 1).daysTo(QDate(year, m, 1));
        const int end = m == 12 ? w.DayCount : QDate(year, 1, 1).daysTo(QDate(year, m + 1, 1));
        const bool lineInView = yearSpan && start >= low && start <= high;
        QVERIFY2(monthLine->isVisible() == lineInView, qPrintable(QStringLiteral("line of month %1").arg(m)));
        if (lineInView) {
            QVERIFY(std::abs(monthLine->line().x1() - ChartX(w, start)) <= 0.5);  // on the pixel column
            QCOMPARE(monthLine->line().y1(), area.top());
            QCOMPARE(monthLine->line().y2(), area.bottom());
        }
        QVERIFY2(name->isVisible() == names.contains(m), qPrintable(QStringLiteral("name of month %1").arg(m)));
        if (name->isVisible()) {
            QCOMPARE(name->text(), QStringLiteral("%1月").arg(m));
            QVERIFY(insidePlot(name));
            const QRectF rect = name->mapRectToItem(ChartOf(w), name->boundingRect());
            QVERIFY(rect.left() >= ChartX(w, start) && rect.right() <= ChartX(w, end));
            QVERIFY(rect.top() < area.top() + area.height() / 8);
        }
    }

    // Nothing of this is a series: the curves keep their points.
    QCOMPARE(ChartOf(w)->series().size(), 9);
    QCOMPARE(w.Series7->count(), w.DayCount + 1);
    QCOMPARE(w.Series1->count(), w.DayCount + 1);
}

QTEST_MAIN(TestChart)
#include "test_chart.moc"
