// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The real window laid out at the design size and at two common screen sizes, in the
// states a user sees first: every visible caption shows whole, no control reaches
// outside the window, every usable input shows aqua across its field and every idle one
// pale yellow, and the legend row follows the legend.
#include "chartview.h"
#include "desktopspy.h"
#include "layoutcheck.h"
#include "legendrow.h"
#include "look.h"
#include "main.h"
#include "qtchinese.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using LayoutCheck::PickerField;
using LayoutCheck::ShownPart;

const QSize kDesign(790, 443);

enum class State { Banner, Setup, CombinedValueYearList };

// Share of the pixels in the rectangle of the widget's own painting that have the colour.
double ShareOf(QWidget *widget, const QRect &area, const QColor &colour)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    int hits = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++all)
            hits += QColor(image.pixel(int(x * ratio), int(y * ratio))) == colour;
    return all ? double(hits) / all : 0;
}

QList<QWidget *> InputsOf(const TfrmMain &w)
{
    return {w.ShengRiDTPicker1, w.ShengRiDTPicker2, w.ZhiDingDTPicker, w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1,
            w.EdQingXu1, w.EdZongHe2, w.EdZhiLi2, w.EdTiLi2, w.EdQingXu2};
}

QList<QCheckBox *> LegendBoxes(const TfrmMain &w)
{
    return {w.CheckZongHe1, w.CheckZhiLi1, w.CheckTiLi1, w.CheckQingXu1, w.CheckZongHe2,
            w.CheckZhiLi2, w.CheckTiLi2, w.CheckQingXu2, w.CheckLinJie};
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void legendRule_data();
    void legendRule();
    void swatch_data();
    void swatch();
    void window_data();
    void window();
    void minimumIsSmallestScreen();
    void setupPanelTextsInSongFace();
    void standardDialogsSpeakChinese();

private:
    void CheckControls(TfrmMain &w, const QSize &size);
    void CheckInputColours(TfrmMain &w);
    void CheckLegendRow(TfrmMain &w);
};

void TestLayout::initTestCase()
{
    QVERIFY(QtChinese::Install(qApp));
}

void TestLayout::legendRule_data()
{
    QTest::addColumn<int>("chartWidth");
    QTest::addColumn<int>("firstBoxX");

    // 65 % of every pixel the chart gains: half of it to centre the legend, 15 % more.
    QTest::newRow("design width") << 790 << 83;
    QTest::newRow("1280 wide") << 1280 << 83 + 319;   // 490 x 0.65 = 318.5
    QTest::newRow("1920 wide") << 1920 << 83 + 735;   // 1130 x 0.65 = 734.5
    QTest::newRow("one pixel more") << 791 << 84;     // 0.65 rounds to 1
    QTest::newRow("narrower") << 690 << 83 - 65;
}

void TestLayout::legendRule()
{
    QFETCH(int, chartWidth);
    QFETCH(int, firstBoxX);
    QCOMPARE(LegendRow::BoxX(0, chartWidth), firstBoxX);
    // The row moves as one: the boxes keep their design spacing.
    QCOMPARE(LegendRow::BoxX(8, chartWidth) - LegendRow::BoxX(0, chartWidth), 716 - 83);
}

void TestLayout::swatch_data()
{
    QTest::addColumn<int>("widestTitle");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("fitting");

    // The closest boxes stand 78 px apart: 15 to the entry, 1 before the next box, 3
    // between swatch and title leave 59 px for swatch and title.
    QTest::newRow("short titles: the rule") << 20 << 10 << 10;
    QTest::newRow("rule just fits") << 42 << 17 << 17;
    QTest::newRow("wide titles: what is left") << 51 << 19 << 8;
    QTest::newRow("no room: the least swatch") << 58 << 21 << 4;
}

void TestLayout::swatch()
{
    QFETCH(int, widestTitle);
    QFETCH(int, rule);
    QFETCH(int, fitting);
    QCOMPARE(LegendRow::SwatchWidth(widestTitle), rule);
    QCOMPARE(LegendRow::FittingSwatchWidth(widestTitle), fitting);
}

void TestLayout::window_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("mode");

    const std::pair<const char *, QSize> sizes[] = {
        {"790x443", kDesign}, {"1280x800", QSize(1280, 800)}, {"1920x1080", QSize(1920, 1080)}};
    const char *modes[] = {"", "standard", "value", "date"};
    for (const auto &[name, size] : sizes) {
        QTest::addRow("%s banner", name) << size << int(State::Banner) << 1 << 1;
        for (int persons = 1; persons <= 2; ++persons)
            for (int mode = 1; mode <= 3; ++mode)
                QTest::addRow("%s set-up %s %s", name, persons == 1 ? "personal" : "combined", modes[mode])
                    << size << int(State::Setup) << persons << mode;
        QTest::addRow("%s combined value year list", name) << size << int(State::CombinedValueYearList) << 2 << 2;
    }
}

void TestLayout::window()
{
    QFETCH(QSize, size);
    QFETCH(int, state);
    QFETCH(int, persons);
    QFETCH(int, mode);

    DesktopSpy spy;
    TfrmMain w;
    w.setWindowState(Qt::WindowNoState);
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(!spy.messages.isEmpty());  // the greeting, answered
    QCOMPARE(w.size(), size);

    QToolButton *modeButtons[] = {nullptr, w.SpeedBnBiaoZhun, w.SpeedBnDingZhi, w.SpeedBnRiQi};
    if (state == int(State::Setup) || state == int(State::CombinedValueYearList)) {
        w.SpeedBnNew->click();
        (persons == 2 ? w.RadioBnTwo : w.RadioBnOne)->click();
        modeButtons[mode]->click();
        QVERIFY(w.PanelLR->isVisible());
    }
    if (state == int(State::CombinedValueYearList)) {
        w.EdZongHe1->setText(QStringLiteral("10"));
        w.EdZongHe2->setText(QStringLiteral("10"));
        w.BnCeShi->click();
        QVERIFY(w.Tested);
        w.SpeedBnYear->click();
        if (!w.PanelMemo->isVisible())
            w.SpeedBnLieBiao->click();
        QVERIFY(w.PanelMemo->isVisible());
        QVERIFY(!w.PanelGG->isVisible());
        QVERIFY(w.Memo->toPlainText().count(QLatin1Char('\n')) > 10);
    }
    QTest::qWait(20);  // let the layout settle after the last resize

    CheckControls(w, size);
    if (QTest::currentTestFailed())
        return;
    if (w.PanelLR->isVisible())
        CheckInputColours(w);
    if (QTest::currentTestFailed())
        return;
    CheckLegendRow(w);
}

void TestLayout::CheckControls(TfrmMain &w, const QSize &size)
{
    int checked = 0;
    const QStringList faults = LayoutCheck::Faults(w, size == kDesign, &checked);
    QVERIFY2(checked >= 20, qPrintable(QStringLiteral("only %1 controls checked").arg(checked)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // The status bar and its panels show whole at the bottom of the window, frames included.
    const QRect bar(w.StatusBar->mapTo(&w, QPoint()), w.StatusBar->size());
    QCOMPARE(bar.bottom(), w.height() - 1);
    for (QLabel *panel : w.StatusPanels) {
        const QRect place(panel->mapTo(&w, QPoint()), panel->size());
        if (place.left() >= w.width())
            continue;
        QVERIFY2(place.top() >= bar.top() && place.bottom() <= bar.bottom(), qPrintable(panel->objectName()));
        QVERIFY2(ShownPart(panel, &w).height() == panel->height(), qPrintable(panel->objectName()));
        const int ink = panel->fontMetrics().tightBoundingRect(panel->text()).height();
        QVERIFY2(ink <= panel->contentsRect().height(), qPrintable(panel->objectName()));
    }
}

void TestLayout::CheckInputColours(TfrmMain &w)
{
    for (QWidget *input : InputsOf(w)) {
        const bool usable = input->isEnabled();
        const QColor want = usable ? Look::Aqua() : Look::InfoBk();
        QRect field;
        if (auto *picker = qobject_cast<QDateEdit *>(input))
            field = PickerField(picker);
        else
            field = input->rect().adjusted(2, 2, -2, -2);
        // Text covers a part of the field; the rest is the field's colour.
        const double share = ShareOf(input, field, want);
        QVERIFY2(share > 0.5, qPrintable(QStringLiteral("%1 (%2) shows %3 % of its field in %4")
                                             .arg(input->objectName(), usable ? "usable" : "idle")
                                             .arg(int(share * 100))
                                             .arg(want.name())));
    }
}

void TestLayout::CheckLegendRow(TfrmMain &w)
{
    const QList<QCheckBox *> boxes = LegendBoxes(w);
    const int chartWidth = w.Chart1->width();
    for (int i = 0; i < 9; ++i) {
        const QByteArray what = boxes[i]->objectName().toLatin1();
        QCOMPARE(boxes[i]->x(), LegendRow::BoxX(i, chartWidth));
        QCOMPARE(boxes[i]->y(), LegendRow::BoxY);
        QLabel *entry = w.LegendEntries[i];
        QCOMPARE(entry->y(), boxes[i]->y());
        QVERIFY2(entry->x() > boxes[i]->geometry().right(), what.constData());
        const int end = i + 1 < 9 ? boxes[i + 1]->x() : chartWidth - 1;
        QVERIFY2(entry->geometry().right() < end, what.constData());
    }
    if (chartWidth == LegendRow::DesignChartWidth)
        for (int i = 0; i < 9; ++i)
            QCOMPARE(boxes[i]->x(), LegendRow::DesignBoxX[i]);
}

void TestLayout::minimumIsSmallestScreen()
{
    // Smaller than the design size the window arranges itself to fit, down to a small
    // phone's screen (test_compact checks that arrangement).
    DesktopSpy spy;
    TfrmMain w;
    w.setWindowState(Qt::WindowNoState);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Chart1->size(), QSize(790, 443 - 24 - 19));
    w.resize(300, 300);
    QCOMPARE(w.size(), QSize(360, 360));
}

void TestLayout::setupPanelTextsInSongFace()
{
    // Every caption of the set-up panel is drawn in the panel's Song face, the labels
    // inside the style-sheeted group boxes included, and no Song text falls back to a
    // face with bitmap strikes.
    DesktopSpy spy;
    TfrmMain w;
    const QString song = QFontInfo(Look::Song(13)).family();
    QCOMPARE(song, Desktop::FaceFamilies(Desktop::Face::Song).constFirst());
    QStringList others;
    for (QWidget *widget : w.PanelLR->findChildren<QWidget *>()) {
        const bool caption = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                             || qobject_cast<QGroupBox *>(widget);
        if (caption && QFontInfo(widget->font()).family() != song)
            others << widget->objectName() + QLatin1Char('=') + QFontInfo(widget->font()).family();
    }
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
}

void TestLayout::standardDialogsSpeakChinese()
{
    // The greeting and every warning use the standard box with its single OK button.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velnari测试"), QStringLiteral("?"), QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("复制")), qPrintable(texts.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
