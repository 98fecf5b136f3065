// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The main window on phone and tablet screens, with a mouse and with a finger: the same
// rules as at the desktop sizes (no caption cut, nothing outside the window), nothing on
// top of anything else, every target a finger's size by touch, the status bar's texts
// whole, the day axis without cut numbers, the dialogs inside the window, and the design
// arrangement back whole when the window grows to the design size again.
#include "about.h"
#include "chartoverlay.h"
#include "chartview.h"
#include "compactlayout.h"
#include "compactwindow.h"
#include "desktopspy.h"
#include "help.h"
#include "layoutcheck.h"
#include "main.h"
#include "qtchinese.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsTextItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QCheckBox>
#include <QMessageBox>
#include <QScreen>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QValueAxis>

namespace {

const QSize kScreens[] = {{360, 640}, {640, 360}, {390, 844}, {412, 915}, {820, 1180}, {844, 390}, {1180, 820}};

enum class State { Banner, SetupValue, SetupCombinedDate, CombinedValueYearList };

// Shows the window at the size, answers its greeting and brings it into the state.
void Open(DesktopSpy &spy, TfrmMain &w, const QSize &size, State state)
{
    w.setWindowState(Qt::WindowNoState);
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(!spy.messages.isEmpty());
    QCOMPARE(w.size(), size);
    if (state != State::Banner) {
        w.SpeedBnNew->click();
        const bool combined = state != State::SetupValue;
        (combined ? w.RadioBnTwo : w.RadioBnOne)->click();
        (state == State::SetupCombinedDate ? w.SpeedBnRiQi : w.SpeedBnDingZhi)->click();
        QVERIFY(w.PanelLR->isVisible());
    }
    if (state == State::CombinedValueYearList) {
        w.EdZongHe1->setText(QStringLiteral("10"));
        w.EdZongHe2->setText(QStringLiteral("10"));
        w.BnCeShi->click();
        QVERIFY(w.Tested);
        w.SpeedBnYear->click();
        if (!w.PanelMemo->isVisible())
            w.SpeedBnLieBiao->click();
        QVERIFY(w.PanelMemo->isVisible());
    }
    QTest::qWait(20);  // let the layout settle
}

QRect InWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint()), widget->size());
}

// The controls a finger must hit.
bool FingerTarget(const QWidget *widget)
{
    if (qobject_cast<const QDateEdit *>(widget->parentWidget()))
        return false;  // a picker's own edit line: the picker is the target
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QDateEdit *>(widget)
           || qobject_cast<const QLineEdit *>(widget);
}

// Pairs of the controls that lie on top of each other.
QStringList Overlaps(const QList<QWidget *> &controls, const QWidget *window)
{
    QStringList pairs;
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (InWindow(controls[i], window).intersects(InWindow(controls[j], window)))
                pairs << controls[i]->objectName() + QLatin1Char('/') + controls[j]->objectName();
    return pairs;
}

// What a label needs to show its text whole in its contents.
bool ShowsWhole(const QLabel *label)
{
    const QRect inside = label->contentsRect();
    const QFontMetrics fm = label->fontMetrics();
    if (label->wordWrap())
        return fm.boundingRect(inside, Qt::TextWordWrap, label->text()).height() <= inside.height()
               && fm.boundingRect(inside, Qt::TextWordWrap, label->text()).width() <= inside.width();
    return fm.horizontalAdvance(label->text()) <= inside.width() && fm.height() <= inside.height() + 2;
}

// The day axis' labels as the chart draws them, left to right.
QStringList DayLabels(const TfrmMain &w)
{
    QChart *chart = w.Chart1->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    QList<QPair<qreal, QString>> labels;
    for (QGraphicsItem *item : chart->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF rect = text->sceneBoundingRect();
        if (rect.top() >= plot.bottom() - 1 && rect.right() > plot.left() + 1)
            labels.append({rect.left(), text->toPlainText()});
    }
    std::sort(labels.begin(), labels.end());
    QStringList texts;
    for (const auto &label : labels)
        texts << label.second;
    return texts;
}

} // namespace

class TestCompact : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void flow_data();
    void flow();
    void window_data();
    void window();
    void setupPanelInChart_data();
    void setupPanelInChart();
    void dayAxis_data();
    void dayAxis();
    void dialogs_data();
    void dialogs();
    void messageBoxes_data();
    void messageBoxes();
    void panelsStillDrag_data();
    void panelsStillDrag();
    void designComesBack();
};

void TestCompact::initTestCase()
{
    QVERIFY(QtChinese::Install(qApp));
}

void TestCompact::flow_data()
{
    QTest::addColumn<QList<QSize>>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QRect>>("places");
    QTest::addColumn<QSize>("extent");

    // Gap 4 across, 2 down.
    QTest::newRow("one row, centred in its height")
        << QList<QSize>{{50, 10}, {30, 20}} << 100 << QList<QRect>{{0, 5, 50, 10}, {54, 0, 30, 20}} << QSize(84, 20);
    QTest::newRow("exactly full") << QList<QSize>{{48, 10}, {48, 10}} << 100
                                  << QList<QRect>{{0, 0, 48, 10}, {52, 0, 48, 10}} << QSize(100, 10);
    QTest::newRow("one pixel over: a second row") << QList<QSize>{{48, 10}, {49, 12}} << 100
                                                  << QList<QRect>{{0, 0, 48, 10}, {0, 12, 49, 12}} << QSize(49, 24);
    QTest::newRow("too wide for any row: a row of its own")
        << QList<QSize>{{20, 10}, {150, 10}, {20, 10}} << 100
        << QList<QRect>{{0, 0, 20, 10}, {0, 12, 150, 10}, {0, 24, 20, 10}} << QSize(150, 34);
    QTest::newRow("nothing") << QList<QSize>{} << 100 << QList<QRect>{} << QSize(0, 0);
}

void TestCompact::flow()
{
    QFETCH(QList<QSize>, items);
    QFETCH(int, width);
    QFETCH(QList<QRect>, places);
    QFETCH(QSize, extent);
    const CompactLayout::Flowed flowed = CompactLayout::Flow(items, width, 4, 2);
    QCOMPARE(flowed.places, places);
    QCOMPARE(flowed.size, extent);
    const CompactLayout::Flowed moved = CompactLayout::FlowAt(items, QPoint(7, 9), width, 4, 2);
    for (int i = 0; i < places.size(); ++i)
        QCOMPARE(moved.places[i], places[i].translated(7, 9));
}

void TestCompact::window_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<int>("state");

    const char *states[] = {"banner", "set-up personal value", "set-up combined date", "combined value year list"};
    for (const QSize &size : kScreens)
        for (bool touch : {false, true})
            for (int state = 0; state < 4; ++state)
                QTest::addRow("%dx%d %s %s", size.width(), size.height(), touch ? "touch" : "mouse", states[state])
                    << size << touch << state;
    // The design size itself by touch: the targets grow there too.
    for (int state = 0; state < 4; ++state)
        QTest::addRow("790x443 touch %s", states[state]) << CompactLayout::DesignSize << true << state;
}

void TestCompact::window()
{
    QFETCH(QSize, size);
    QFETCH(bool, touch);
    QFETCH(int, state);

    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmMain w;
    Open(spy, w, size, State(state));
    if (QTest::currentTestFailed())
        return;

    // The desktop sizes' rules, the period caption included.
    int checked = 0;
    const QStringList faults = LayoutCheck::Faults(w, false, &checked);
    QVERIFY2(checked >= 20, qPrintable(QStringLiteral("only %1 controls checked").arg(checked)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Nothing on top of anything else: the toolbar, the legend, the set-up panel's controls
    // (the design's own arrangement, at and above its size with a mouse, is test_layout's).
    const bool compact = CompactLayout::Compact(size, touch);
    QList<QWidget *> toolbar = {w.Panel2, w.Panel3, w.Panel4, w.Panel5, w.PanelYM};
    QList<QWidget *> legend = {w.CheckZongHe1, w.CheckZhiLi1, w.CheckTiLi1, w.CheckQingXu1, w.CheckZongHe2,
                               w.CheckZhiLi2, w.CheckTiLi2, w.CheckQingXu2, w.CheckLinJie};
    QStringList overlaps = Overlaps(toolbar, &w) + Overlaps(legend, &w);
    for (QFrame *group : {w.Panel2, w.Panel3, w.Panel4, w.Panel5})
        overlaps += Overlaps(group->findChildren<QWidget *>(), &w);
    if (w.PanelLR->isVisible()) {
        QList<QWidget *> panel;
        for (QWidget *child : w.PanelLR->findChildren<QWidget *>())
            if (child->isVisible() && !qobject_cast<QGroupBox *>(child)
                && !qobject_cast<QDateEdit *>(child->parentWidget()))
                panel << child;
        overlaps += Overlaps(panel, &w);
        overlaps += Overlaps({w.GroupBox1, w.GroupBox2, w.RadioBnOne, w.RadioBnTwo, w.Label2, w.ZhiDingDTPicker,
                              w.LabelTiShi, w.BnCeShi, w.BnQuXiao},
                             &w);
    }
    if (w.PanelMemo->isVisible())
        overlaps += Overlaps({w.Memo, w.LabelRxDay, w.Button3}, &w);
    if (w.PanelGG->isVisible())
        overlaps += Overlaps({w.Label15, w.Label16, w.Label17, w.Label18, w.Label19}, &w);
    if (compact)
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));

    // The legend: each entry beside its box, by touch inside the box's target.
    for (int i = 0; i < 9; ++i) {
        const QRect box = legend[i]->geometry();
        const QRect entry = w.LegendEntries[i]->geometry();
        if (touch)
            QVERIFY2(box.contains(entry), qPrintable(legend[i]->objectName()));
        else
            QVERIFY2(entry.left() > box.right() && entry.top() < box.bottom() && entry.bottom() > box.top(),
                     qPrintable(legend[i]->objectName()));
    }

    // By touch every target is a finger's size; with a mouse the design's sizes stay.
    QStringList small;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        if (!widget->isVisible() || !FingerTarget(widget))
            continue;
        const QSize s = widget->size();
        if (touch && (s.width() < CompactLayout::FingerSize || s.height() < CompactLayout::FingerSize))
            small << QStringLiteral("%1 %2x%3").arg(widget->objectName()).arg(s.width()).arg(s.height());
    }
    QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
    if (!touch) {
        QCOMPARE(w.SpeedBnNew->size(), QSize(57, 22));
        QCOMPARE(w.SpeedBnClose->size(), QSize(23, 22));
        QCOMPARE(w.CheckZongHe1->size(), QSize(13, 17));
        QCOMPARE(w.BnCeShi->size(), QSize(65, 25));
    }

    // The status bar's panes, whole inside the window and clear of its lower edge, show
    // every hint and a warning whole.
    const QRect bar = InWindow(w.StatusBar, &w);
    QCOMPARE(bar.bottom(), w.height() - 1);
    QList<QObject *> pointed = {w.Chart1->viewport()};
    for (QToolButton *button : w.Panel1->findChildren<QToolButton *>())
        pointed << button;
    for (QObject *sender : pointed) {
        w.SpeedBnNewMouseMove(sender);
        if (!compact)
            continue;  // the design cuts its panes at the right
        for (QLabel *pane : w.StatusPanels) {
            QVERIFY2(LayoutCheck::ShownPart(pane, &w) == InWindow(pane, &w), qPrintable(pane->objectName()));
            QVERIFY2(bar.contains(InWindow(pane, &w)), qPrintable(pane->objectName()));
            // Its lower edge above the screen's, where it shows.
            QVERIFY2(InWindow(pane, &w).bottom() < w.height() - 2, qPrintable(pane->objectName() + QStringLiteral(" on the edge")));
            QVERIFY2(ShowsWhole(pane), qPrintable(pane->objectName() + QLatin1Char(' ') + pane->text()));
        }
    }
    w.RefuseStep(QStringLiteral("  警告提示：无法退到上一年！"));
    QVERIFY2(!compact || ShowsWhole(w.StatusPanels[2]), qPrintable(w.StatusPanels[2]->text()));
}

void TestCompact::setupPanelInChart_data()
{
    dialogs_data();  // every screen, with a mouse and by touch
}

void TestCompact::setupPanelInChart()
{
    // The set-up panel lies wholly inside the chart, and each of its controls inside the
    // panel, in every mode with one and with two persons.
    QFETCH(QSize, size);
    QFETCH(bool, touch);
    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmMain w;
    Open(spy, w, size, State::SetupValue);
    for (QToolButton *mode : {w.SpeedBnBiaoZhun, w.SpeedBnDingZhi, w.SpeedBnRiQi}) {
        for (QRadioButton *persons : {w.RadioBnOne, w.RadioBnTwo}) {
            mode->click();
            persons->click();
            QTest::qWait(5);
            const QString state = mode->objectName() + QLatin1Char(' ') + persons->objectName();
            QVERIFY2(w.PanelLR->isVisible(), qPrintable(state));
            QVERIFY2(w.Chart1->rect().contains(w.PanelLR->geometry()), qPrintable(state));
            QStringList outside;
            for (QWidget *child : w.PanelLR->findChildren<QWidget *>())
                if (child->isVisibleTo(w.PanelLR) && !w.PanelLR->rect().contains(InWindow(child, w.PanelLR)))
                    outside << child->objectName();
            QVERIFY2(outside.isEmpty(), qPrintable(state + QLatin1String(": ") + outside.join(QStringLiteral(", "))));
        }
    }
}

void TestCompact::dayAxis_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("yearSpan");
    for (const QSize &size : kScreens)
        for (bool year : {false, true})
            QTest::addRow("%dx%d %s", size.width(), size.height(), year ? "year" : "month") << size << year;
    QTest::addRow("790x443 month") << CompactLayout::DesignSize << false;
    QTest::addRow("790x443 year") << CompactLayout::DesignSize << true;
}

void TestCompact::dayAxis()
{
    QFETCH(QSize, size);
    QFETCH(bool, yearSpan);

    DesktopSpy spy;
    TfrmMain w;
    Open(spy, w, size, State::Banner);
    (yearSpan ? w.SpeedBnYear : w.SpeedBnMonth)->setChecked(true);
    w.SpeedBnNew->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, QDate(1980, 5, 17));
    w.BnCeShi->click();
    QVERIFY(w.DayCount > 0);
    QTest::qWait(20);

    const QStringList labels = DayLabels(w);
    QVERIFY2(labels.size() >= 2, qPrintable(labels.join(QLatin1Char(' '))));
    // Every label a whole number, on multiples of one step from 0: none cut to "…".
    QCOMPARE(labels.first(), QStringLiteral("0"));
    const int step = labels[1].toInt();
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY2(labels[i] == QString::number(i * step), qPrintable(labels.join(QLatin1Char(' '))));
    QVERIFY(!w.AxisX->labelsTruncated());
    // Where every day's number has room, every one shows (the design size), else fewer.
    const int all = yearSpan ? 13 : 32;
    if (size == CompactLayout::DesignSize)
        QCOMPARE(labels.size(), all);
    if (size.width() < CompactLayout::DesignSize.width() && !yearSpan)
        QVERIFY2(labels.size() < all, qPrintable(labels.join(QLatin1Char(' '))));

    // The marks' names (今天, the months of a year): inside the plot at its top at the design
    // size; on a smaller screen, where the curves would hide them, above the plot and below
    // the legend.
    const ChartOverlay &overlay = w.Chart1->Overlay();
    QList<QGraphicsSimpleTextItem *> names = overlay.MonthNames();
    names << overlay.TodayLabel();
    QChart *chart = w.Chart1->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    int legendBottom = 0;
    for (QCheckBox *box : w.Chart1->findChildren<QCheckBox *>())
        legendBottom = std::max(legendBottom, box->geometry().bottom() + 1);
    const bool compact = CompactLayout::Compact(size, false);
    int shown = 0;
    for (QGraphicsSimpleTextItem *name : names) {
        if (!name->isVisible())
            continue;
        ++shown;
        const QRectF place = name->sceneBoundingRect();
        const QString what = QStringLiteral("%1 at %2,%3").arg(name->text()).arg(place.x()).arg(place.y());
        if (compact)
            QVERIFY2(place.bottom() <= plot.top() + 0.5 && place.top() >= legendBottom, qPrintable(what));
        else
            QVERIFY2(plot.contains(place), qPrintable(what));
    }
    QVERIFY(overlay.TodayLabel()->isVisible());
    QVERIFY(shown >= (yearSpan ? 7 : 1));
}

void TestCompact::dialogs_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("touch");
    for (const QSize &size : kScreens)
        for (bool touch : {false, true})
            QTest::addRow("%dx%d %s", size.width(), size.height(), touch ? "touch" : "mouse") << size << touch;
}

void TestCompact::dialogs()
{
    QFETCH(QSize, size);
    QFETCH(bool, touch);

    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmMain w;
    Open(spy, w, size, State::Banner);
    const QRect window(w.mapToGlobal(QPoint()), w.size());
    TfrmHelp help(&w);
    TfrmAbout about(&w);
    for (QDialog *dialog : std::initializer_list<QDialog *>{&help, &about}) {
        const QRect design = dialog->geometry();
        CompactWindow::FitDialog(dialog, &w);
        if (!CompactLayout::Compact(size, touch)) {
            QCOMPARE(dialog->geometry(), design);  // the design's place, wherever that is
            continue;
        }
        const QRect place(dialog->pos(), dialog->frameGeometry().size());
        QVERIFY2(window.contains(place), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                         .arg(dialog->objectName())
                                                         .arg(place.x()).arg(place.y())
                                                         .arg(place.width()).arg(place.height())));
    }
    // Help keeps its text readable in a smaller window: it scrolls inside itself. By touch,
    // where its design size does not fit, it fills the window.
    QVERIFY(help.Memo->width() <= w.width());
    QRect area = window & w.screen()->availableGeometry();
    const bool helpFits = area.width() >= 631 && area.height() >= 419;
    if (touch && !helpFits)
        QCOMPARE(help.frameGeometry(), area);
    // Shown, both stay inside the window when it turns (width and height swapped).
    spy.allowModalDialogs(true);
    help.show();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    w.resize(size.transposed());
    QTest::qWait(20);
    area = QRect(w.mapToGlobal(QPoint()), w.size()) & w.screen()->availableGeometry();
    for (QDialog *dialog : std::initializer_list<QDialog *>{&help, &about})
        if (CompactLayout::Compact(w.size(), touch))
            QVERIFY2(area.contains(dialog->frameGeometry()), qPrintable(dialog->objectName() + QStringLiteral(" turned")));
    if (touch) {
        QVERIFY(about.Button1->width() >= CompactLayout::FingerSize);
        QVERIFY(about.Button1->height() >= CompactLayout::FingerSize);
        QVERIFY(about.rect().contains(about.Button1->geometry()));
    }
}

void TestCompact::messageBoxes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QString>("text");
    const QString texts[] = {
        QStringLiteral("该测试版，有许多错误及不足\n\n希望您提出宝贵意见\n\n只要您的意见被采纳\n\n您将免费获得该软件的正式版"),
        QStringLiteral("不能指定未来的生日！"),
        QStringLiteral("只能输入-100到100之间的整数！"),
    };
    for (const QSize &size : kScreens)
        for (bool touch : {false, true})
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%dx%d %s %d", size.width(), size.height(), touch ? "touch" : "mouse", i)
                    << size << touch << texts[i];
}

void TestCompact::messageBoxes()
{
    // A message box lies inside the window, and stays inside it when the window turns
    // (its width and height swapped).
    QFETCH(QSize, size);
    QFETCH(bool, touch);
    QFETCH(QString, text);
    DesktopSpy spy;
    spy.touchScreen = touch;
    spy.allowModalDialogs(true);
    TfrmMain w;
    Open(spy, w, size, State::Banner);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velnari测试"), text, QMessageBox::Ok, &w);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (const QSize &now : {size, size.transposed()}) {
        w.resize(now);
        QTest::qWait(20);
        const QString at = QStringLiteral("%1x%2").arg(now.width()).arg(now.height());
        QRect area(w.mapToGlobal(QPoint()), w.size());
        area &= w.screen()->availableGeometry();
        const QRect frame = box.frameGeometry();
        if (CompactLayout::Compact(now, touch))
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1: the box at %2,%3 %4x%5")
                                                          .arg(at).arg(frame.x()).arg(frame.y())
                                                          .arg(frame.width()).arg(frame.height())));
    }
}

void TestCompact::panelsStillDrag_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("memo");
    for (const QSize &size : {QSize(360, 640), QSize(844, 390)})
        for (bool memo : {false, true})
            QTest::addRow("%dx%d %s", size.width(), size.height(), memo ? "list" : "set-up") << size << memo;
}

void TestCompact::panelsStillDrag()
{
    // The re-flowed panels are dragged by their own surface, as at the design size.
    QFETCH(QSize, size);
    QFETCH(bool, memo);
    DesktopSpy spy;
    spy.touchScreen = true;
    TfrmMain w;
    Open(spy, w, size, State::Banner);
    QWidget *panel = memo ? w.PanelMemo : w.PanelLR;
    (memo ? w.SpeedBnLieBiao : w.SpeedBnNew)->click();
    QVERIFY(panel->isVisible());
    const QPoint start = panel->pos();
    const QPoint grip(2, 2);  // the panel's own margin, no control there
    QVERIFY(!panel->childAt(grip));
    QTest::mousePress(panel, Qt::LeftButton, {}, grip);
    QTest::mouseMove(panel, grip + QPoint(-1, -1));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, grip + QPoint(-1, -1));
    QCOMPARE(panel->pos(), start + QPoint(-1, -1));
}

void TestCompact::designComesBack()
{
    // A window made small and then large again shows the design arrangement exactly.
    DesktopSpy spy;
    TfrmMain w;
    Open(spy, w, CompactLayout::DesignSize, State::SetupValue);
    QHash<QWidget *, QRect> design;
    for (QWidget *widget : w.findChildren<QWidget *>())
        design.insert(widget, widget->geometry());
    const QMargins margins = w.Chart1->chart()->margins();

    w.resize(390, 844);
    QTest::qWait(20);
    QVERIFY(w.Panel1->height() > 24);  // the toolbar in rows
    QVERIFY(w.PanelLR->geometry() != design.value(w.PanelLR));
    w.resize(CompactLayout::DesignSize);
    QTest::qWait(20);
    QStringList moved;
    for (auto it = design.cbegin(); it != design.cend(); ++it)
        if (it.key()->geometry() != it.value())
            moved << it.key()->objectName();
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral(", "))));
    QCOMPARE(w.Chart1->chart()->margins(), margins);
    QVERIFY(!w.StatusPanels[1]->wordWrap());
}

QTEST_MAIN(TestCompact)
#include "test_compact.moc"
