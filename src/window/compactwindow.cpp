// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "compactwindow.h"

#include "chartoverlay.h"
#include "chartview.h"
#include "compactlayout.h"
#include "desktop.h"
#include "legendrow.h"
#include "main.h"

#include <QChart>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>

using CompactLayout::Flow;
using CompactLayout::ForFinger;

namespace {

// Room around the flowed rows, and between neighbours.
constexpr int Margin = 4;
constexpr int Gap = 4;
constexpr int SectionGap = 6;  // between the set-up panel's parts
// The chart's margins of the design: the top one keeps the legend band free.
const QMargins DesignChartMargins(8, 40, 8, 4);
// The status bar keeps 3 px above its panes; a pane's line is 16 px high at the design.
constexpr int StatusBarTop = 3;
// Below the panes on a small screen, so that the sunken hint pane's lower edge shows
// above the screen's edge.
constexpr int StatusBarBottom = 3;
constexpr int StatusLine = 16;
// Width of the design's hint pane, which shows every hint on one line.
constexpr int HintPaneWidth = 470;
constexpr int StudioPaneWidth = 120;

QSize Natural(QWidget *widget)
{
    return widget->sizeHint().expandedTo(widget->size());
}

} // namespace

CompactWindow::CompactWindow(TfrmMain &window)
    : QObject(&window)
    , w(window)
{
    setObjectName(QStringLiteral("CompactWindow"));
    // The window's own filter on the chart (made later) lays out the design's legend row and
    // banner; filters made later run first, so this one runs after it and has the last word.
    w.installEventFilter(this);
    w.Chart1->installEventFilter(this);
    w.StatusPanels[0]->parentWidget()->installEventFilter(this);
    WatchDialogs();
}

bool CompactWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == &w) {
            ArrangeWindow();
            FitDialogs();
        }
        else if (watched == w.Chart1)
            ArrangeChart();
        else if (m_compact)
            ArrangeStatusPanes();
    }
    return false;
}

void CompactWindow::ArrangeWindow()
{
    const bool touch = Desktop::TouchScreen();
    const bool compact = CompactLayout::Compact(w.size(), touch);
    if (!compact) {
        if (m_compact) {
            m_compact = false;
            RestoreDesign();
        }
        return;
    }
    m_compact = true;
    ArrangeToolbar(touch);
    ArrangeStatusBar(touch);
}

void CompactWindow::ArrangeChart()
{
    if (!m_compact)
        return;
    const bool touch = Desktop::TouchScreen();
    const int legendBottom = ArrangeLegend(touch);
    const int bandBottom = std::max(legendBottom, w.PanelGG->isVisible() ? ArrangeBanner(1) : 0);
    Place(w.PanelGG, QRect(1, 1, w.Chart1->width() - 2, bandBottom));
    // The plot begins below the band, as it does below the design's legend row (46 px high
    // with the chart's margin of 40), and below the marks' names, which the curves would
    // hide inside the plot on a small screen.
    ChartOverlay &overlay = w.Chart1->Overlay();
    overlay.SetNamesAbove(true);
    QMargins margins = DesignChartMargins;
    margins.setTop(bandBottom + Margin - 6 + overlay.NamesHeight());
    w.Chart1->chart()->setMargins(margins);
    // The floating panels once they are made (at their first use, which arranges them).
    // Where a panel has to reach over the band, it lies over the banner too.
    if (w.PanelLR.Peek()) {
        ArrangeSetupPanel(touch, bandBottom);
        w.PanelLR->raise();
    }
    if (w.PanelMemo.Peek()) {
        if (!m_listWatched) {
            // The list's width follows its text.
            m_listWatched = true;
            connect(w.Memo, &QPlainTextEdit::textChanged, this, &CompactWindow::ArrangeChart);
        }
        ArrangeListPanel(touch, bandBottom);
        w.PanelMemo->raise();
    }
}

void CompactWindow::ArrangeToolbar(bool touch)
{
    struct Group
    {
        QFrame *frame;
        QList<QToolButton *> buttons;
    };
    const Group groups[] = {
        {w.Panel3, {w.SpeedBnNew, w.SpeedBnLieBiao}},
        {w.Panel4, {w.SpeedBnBiaoZhun, w.SpeedBnDingZhi, w.SpeedBnRiQi}},
        {w.Panel2, {w.UpBnYear, w.UpBnMonth, w.DownBnMonth, w.DownBnYear}},
        {w.Panel5, {w.SpeedBnYear, w.SpeedBnMonth, w.SpeedBnHelp, w.SpeedBnAbout, w.SpeedBnClose}},
    };
    QList<QSize> items;
    for (const Group &group : groups) {
        int x = 0, height = 0;
        for (QToolButton *button : group.buttons) {
            // The design's widths (57 with a caption, 23 without), a finger's height by touch.
            const bool captioned = !button->icon().isNull() && !button->text().isEmpty();
            const int designWidth = captioned ? 57 : 23;
            const QSize size = ForFinger(QSize(designWidth, 22), touch);
            Place(button, QRect(QPoint(x, 0), size));
            x += size.width();
            height = std::max(height, size.height());
        }
        items.append(QSize(x, height));
    }
    // The caption as wide as its longest text, a month's.
    const QFontMetrics fm = w.PanelYM->fontMetrics();
    const int frame = 2 * w.PanelYM->frameWidth();
    const QSize caption(fm.horizontalAdvance(QStringLiteral(" 测试：0000年00月")) + frame + 6,
                        std::max(20, fm.height() + frame));
    items.append(caption);

    const CompactLayout::Flowed flowed = Flow(items, w.width() - 2, 2, 2);
    for (int i = 0; i < 4; ++i)
        Place(groups[i].frame, flowed.places[i].translated(1, 1));
    Place(w.PanelYM, flowed.places[4].translated(1, 1));
    SetFixedHeight(w.Panel1, flowed.size.height() + 2);
}

void CompactWindow::ArrangeStatusBar(bool touch)
{
    // Two rows: the studio and the warnings above, the hints below across the whole width,
    // wrapping to a second line where one line would cut them; on a touch screen, to as
    // many as the chart's hint, which names the finger's gestures, needs.
    const int width = w.width();
    int hintLines = width >= HintPaneWidth ? 1 : 2;
    if (touch) {
        const QLabel *hint = w.StatusPanels[1];
        const QFontMetrics metrics = hint->fontMetrics();
        // Within the pane's frame, its margins and the indent a framed label keeps.
        const int room = width - 2 * (hint->frameWidth() + hint->margin()) - metrics.horizontalAdvance(QLatin1Char('x'));
        const QRect text = metrics.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, TfrmMain::TouchChartHint());
        hintLines = std::max(hintLines, (text.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing());
    }
    const int lineHeight = StatusLineHeight();
    const int hintHeight = hintLines == 1 ? lineHeight : hintLines * lineHeight + 2;
    const int stripHeight = lineHeight + hintHeight;
    SetFixedHeight(w.StatusBar, stripHeight + StatusBarTop + StatusBarBottom);
    SetFixedHeight(w.StatusPanels[0]->parentWidget(), stripHeight);
    w.StatusPanels[1]->setWordWrap(hintLines > 1);
    ArrangeStatusPanes();
}

void CompactWindow::ArrangeStatusPanes()
{
    const QWidget *strip = w.StatusPanels[0]->parentWidget();
    const int width = strip->width();
    const int line = StatusLineHeight();
    const int hintHeight = strip->height() - line;
    Place(w.StatusPanels[0], QRect(0, 0, StudioPaneWidth - 2, line));
    Place(w.StatusPanels[2], QRect(StudioPaneWidth, 0, width - StudioPaneWidth, line));
    Place(w.StatusPanels[1], QRect(0, line, width, hintHeight));
}

int CompactWindow::StatusLineHeight() const
{
    // The design's 16 px, or a line of the panes' font where it is taller (the browser's).
    return std::max(StatusLine, w.StatusPanels[1]->fontMetrics().lineSpacing() + 2);
}

int CompactWindow::ArrangeLegend(bool touch)
{
    const QList<QCheckBox *> boxes = {w.CheckZongHe1, w.CheckZhiLi1, w.CheckTiLi1, w.CheckQingXu1, w.CheckZongHe2,
                                      w.CheckZhiLi2, w.CheckTiLi2, w.CheckQingXu2, w.CheckLinJie};
    // Each box with its entry is one item; by touch the box reaches under its entry (which
    // lets taps through), so that the whole item is the box's target.
    QList<QSize> items;
    for (int i = 0; i < 9; ++i) {
        const int width = LegendRow::EntryOffset + w.LegendEntries[i]->width();
        items.append(QSize(width, touch ? CompactLayout::FingerSize : LegendRow::BoxHeight));
    }
    const CompactLayout::Flowed flowed =
        CompactLayout::FlowAt(items, QPoint(Margin, Margin), w.Chart1->width() - 2 * Margin, Gap, touch ? 0 : 2);
    for (int i = 0; i < 9; ++i) {
        const QRect item = flowed.places[i];
        const QSize box = touch ? item.size() : QSize(LegendRow::BoxWidth, LegendRow::BoxHeight);
        Place(boxes[i], QRect(item.topLeft(), box));
        QLabel *entry = w.LegendEntries[i];
        Place(entry, QRect(QPoint(item.x() + LegendRow::EntryOffset, item.y() + (item.height() - entry->height()) / 2),
                           entry->size()));
    }
    return Margin + flowed.size.height();
}

int CompactWindow::ArrangeBanner(int top)
{
    const QList<QLabel *> labels = {w.Label15, w.Label16, w.Label17, w.Label18, w.Label19};
    QList<QSize> items;
    for (QLabel *label : labels)
        items.append(Natural(label));
    const CompactLayout::Flowed flowed =
        CompactLayout::FlowAt(items, QPoint(Margin, Margin), w.Chart1->width() - 2 - 2 * Margin, 2 * Gap, 0);
    for (int i = 0; i < labels.size(); ++i)
        Place(labels[i], flowed.places[i]);
    return top + Margin + flowed.size.height() + Margin;
}

QSize CompactWindow::PlaceRadios(const QPoint &at, int width, bool touch)
{
    QList<QSize> items;
    for (QRadioButton *radio : {w.RadioBnOne, w.RadioBnTwo})
        items.append(ForFinger(QSize(std::max(73, radio->sizeHint().width()), 17), touch));
    const CompactLayout::Flowed flowed = CompactLayout::FlowAt(items, at, width, 4 * Gap, Gap);
    Place(w.RadioBnOne, flowed.places[0]);
    Place(w.RadioBnTwo, flowed.places[1]);
    return flowed.size;
}

namespace {

QSize PickerSize(QDateEdit *picker, bool touch)
{
    QSize size(97, 21);
    if (touch) {
        // Taller, the spin arrows grow wider: the field keeps the room of the design.
        size = ForFinger(size, true);
        size.setWidth(size.width() + 16);
    }
    return size.expandedTo(QSize(picker->sizeHint().width(), 0));
}

} // namespace

QSize CompactWindow::PlaceDateRow(const QPoint &at, int width, bool touch)
{
    const QList<QSize> items = {Natural(w.Label2), PickerSize(w.ZhiDingDTPicker, touch)};
    const CompactLayout::Flowed flowed = CompactLayout::FlowAt(items, at, width, Gap, Gap);
    Place(w.Label2, flowed.places[0]);
    Place(w.ZhiDingDTPicker, flowed.places[1]);
    return flowed.size;
}

QSize CompactWindow::PlaceGroup(int group, const QPoint &at, int width, bool touch)
{
    QGroupBox *box = group == 0 ? w.GroupBox1 : w.GroupBox2;
    QLabel *birth = group == 0 ? w.Label1 : w.Label8;
    QDateEdit *picker = group == 0 ? w.ShengRiDTPicker1 : w.ShengRiDTPicker2;
    QLabel *value = group == 0 ? w.Label3 : w.Label10;
    const QList<QLabel *> names = group == 0 ? QList<QLabel *>{w.Label7, w.Label4, w.Label5, w.Label6}
                                             : QList<QLabel *>{w.Label11, w.Label12, w.Label13, w.Label14};
    const QList<QLineEdit *> edits = group == 0
                                         ? QList<QLineEdit *>{w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1}
                                         : QList<QLineEdit *>{w.EdZongHe2, w.EdZhiLi2, w.EdTiLi2, w.EdQingXu2};
    // Inside the frame, below the title on its line (as in the design: 16 px down).
    const QPoint inside(6, 16);
    const int room = width - 2 * inside.x();
    const CompactLayout::Flowed birthRow =
        CompactLayout::FlowAt({Natural(birth), PickerSize(picker, touch)}, inside, room, Gap, Gap);
    Place(birth, birthRow.places[0]);
    Place(picker, birthRow.places[1]);

    // 定值： then each rhythm's name with its box, as one item each.
    QList<QSize> items = {Natural(value)};
    const QSize editSize = ForFinger(QSize(28, 21), touch);
    for (int k = 0; k < 4; ++k) {
        const QSize name = Natural(names[k]);
        items.append(QSize(name.width() + 2 + editSize.width(), std::max(name.height(), editSize.height())));
    }
    const CompactLayout::Flowed valueRow = CompactLayout::FlowAt(
        items, inside + QPoint(0, birthRow.size.height() + Gap), room, Gap, Gap);
    Place(value, valueRow.places[0]);
    for (int k = 0; k < 4; ++k) {
        const QRect item = valueRow.places[k + 1];
        const QSize name = Natural(names[k]);
        Place(names[k], QRect(QPoint(item.x(), item.y() + (item.height() - name.height()) / 2), name));
        Place(edits[k], QRect(QPoint(item.right() + 1 - editSize.width(), item.y() + (item.height() - editSize.height()) / 2),
                              editSize));
    }
    const QSize size(width, inside.y() + birthRow.size.height() + Gap + valueRow.size.height() + 8);
    Place(box, QRect(at, size));
    return size;
}

QSize CompactWindow::PlaceFooter(const QPoint &at, int width, bool touch)
{
    const QSize button = ForFinger(QSize(65, 25), touch);
    const QSize hint = Natural(w.LabelTiShi);
    const CompactLayout::Flowed flowed = CompactLayout::Flow({hint, button, button}, width, Gap, Gap);
    // The buttons at the right of their row, as in the design.
    const QRect last = flowed.places[2];
    const int shift = width - 1 - last.right();
    Place(w.LabelTiShi, flowed.places[0].translated(at));
    Place(w.BnCeShi, flowed.places[1].translated(at + QPoint(shift, 0)));
    Place(w.BnQuXiao, flowed.places[2].translated(at + QPoint(shift, 0)));
    return QSize(width, flowed.size.height());
}

void CompactWindow::ArrangeSetupPanel(bool touch, int bandBottom)
{
    const QSize chart = w.Chart1->size() - QSize(2, 2);
    // One column where it fits the chart's height: the choices and the buttons, then the
    // persons' groups.
    constexpr int padding = 6;
    const int oneWidth = std::min(chart.width(), 400) - 2 * padding;
    const auto column = [&](const QList<int> &sections, const QPoint &at, int width) {
        int y = at.y();
        for (int section : sections) {
            const QPoint origin(at.x(), y);
            QSize size;
            switch (section) {
            case 0: size = PlaceRadios(origin, width, touch); break;
            case 1: size = PlaceDateRow(origin, width, touch); break;
            case 2: size = PlaceGroup(0, origin, width, touch); break;
            case 3: size = PlaceGroup(1, origin, width, touch); break;
            default: size = PlaceFooter(origin, width, touch); break;
            }
            y += size.height() + SectionGap;
        }
        return y - SectionGap - at.y();
    };
    int height = column({0, 1, 2, 3, 4}, QPoint(padding, padding), oneWidth);
    int width = oneWidth + 2 * padding;
    // Where one column is too tall, the columns side by side: two, else (a phone held
    // across) three, each person's group a column of its own.
    const QList<QList<QList<int>>> arrangements = {{{0, 1, 4}, {2, 3}}, {{0, 1, 4}, {2}, {3}}};
    for (const QList<QList<int>> &columns : arrangements) {
        if (height + 2 * padding <= chart.height())
            break;
        const int count = int(columns.size());
        const int each = std::min((chart.width() - (count + 1) * padding) / count, 380);
        height = 0;
        for (int i = 0; i < count; ++i)
            height = std::max(height, column(columns[i], QPoint(padding + i * (each + padding), padding), each));
        width = count * each + (count + 1) * padding;
    }
    const QSize size(width, height + 2 * padding);
    // Below the legend band where there is room, else over it.
    const int x = 1 + std::max(0, (chart.width() - size.width()) / 2);
    const int y = 1 + std::max(0, std::min(bandBottom + Gap, chart.height() - size.height()));
    Place(w.PanelLR, QRect(QPoint(x, y), size));
}

void CompactWindow::ArrangeListPanel(bool touch, int bandBottom)
{
    const QSize chart = w.Chart1->size() - QSize(2, 2);
    const QSize design(209, 252);
    // As wide as the list's longest line needs, where the chart has the room: no line of
    // it wraps.
    int longest = 0;
    const QFontMetrics fm = w.Memo->fontMetrics();
    for (const QString &line : w.Memo->toPlainText().split(QLatin1Char('\n')))
        longest = std::max(longest, fm.horizontalAdvance(line));
    const int chrome = 2 * w.Memo->frameWidth() + w.Memo->verticalScrollBar()->sizeHint().width()
                       + 2 * int(w.Memo->document()->documentMargin()) + 2 * 8 + 2;
    const QSize size(std::min(std::max(design.width(), longest + chrome), chart.width()),
                     std::min(design.height(), chart.height()));
    const QSize button = ForFinger(QSize(65, 25), touch);
    const int rowTop = size.height() - 8 - button.height();
    Place(w.Button3, QRect(QPoint(size.width() - 8 - button.width(), rowTop), button));
    Place(w.LabelRxDay, QRect(QPoint(12, rowTop + (button.height() - w.LabelRxDay->height()) / 2),
                              w.LabelRxDay->size()));
    Place(w.Memo, QRect(8, 8, size.width() - 16, rowTop - 8 - 8));
    const int x = 1 + std::max(0, std::min(40, chart.width() - size.width()));
    const int y = 1 + std::max(0, std::min(bandBottom + Gap, chart.height() - size.height()));
    Place(w.PanelMemo, QRect(QPoint(x, y), size));
}

void CompactWindow::Place(QWidget *widget, const QRect &rect)
{
    if (!m_designPlaces.contains(widget))
        m_designPlaces.insert(widget, widget->geometry());
    widget->setGeometry(rect);
}

void CompactWindow::SetFixedHeight(QWidget *widget, int height)
{
    if (!m_designHeights.contains(widget))
        m_designHeights.insert(widget, widget->minimumHeight());
    widget->setFixedHeight(height);
}

void CompactWindow::RestoreDesign()
{
    for (auto it = m_designPlaces.cbegin(); it != m_designPlaces.cend(); ++it)
        it.key()->setGeometry(it.value());
    for (auto it = m_designHeights.cbegin(); it != m_designHeights.cend(); ++it)
        it.key()->setFixedHeight(it.value());
    m_designPlaces.clear();
    m_designHeights.clear();
    w.StatusPanels[1]->setWordWrap(false);
    w.Chart1->Overlay().SetNamesAbove(false);
    w.Chart1->chart()->setMargins(DesignChartMargins);
}
