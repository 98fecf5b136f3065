// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The floor of the start-up benchmark: a window that builds and paints what the main
// window's first paint shows (toolbar, the empty chart with its axes and legend row, the
// banner, the status bar), in the same faces, colours and places, and nothing else: no
// panel, menu, series, key, handler or name for assistive tools.
#include "bench.h"

#include "layoutkit.h"
#include "legendrow.h"
#include "look.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLegend>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <string_view>

using LayoutKit::Make;

namespace {

// Only the bar itself goes into the column layout. What it holds is placed by fixed pixel
// positions, so the toolbar does not rearrange itself when the window is resized.
void AddToolbar(QWidget *client, QVBoxLayout *column)
{
    auto *bar = new QFrame(client);
    bar->setFixedHeight(24);
    bar->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    bar->setFont(Look::Song(12));
    column->addWidget(bar);
    // Each group starts where the one before it ends: 1 + 114 = 115, 115 + 170 = 285, 285 + 226 =
    // 511. Changing one width means moving all the groups to its right.
    QFrame *groups[4] = {Make<QFrame>(bar, "g0", 1, 1, 114, 22), Make<QFrame>(bar, "g1", 115, 1, 170, 22),
                         Make<QFrame>(bar, "g2", 285, 1, 226, 22), Make<QFrame>(bar, "g3", 511, 1, 130, 22)};
    // `x` counts from the left edge of the button's group, not of the bar. Buttons 57 wide stand
    // 56 apart, so neighbours share one pixel column. A null `icon` selects the large red
    // lettering, and an empty caption gives a button with an icon alone.
    struct Button
    {
        int group, x, w;
        const char *caption;
        const char *icon;
    };
    const Button buttons[] = {
        {0, 0, 57, "开始", "new"},          {0, 56, 57, "列表", "list"},
        {1, 0, 57, "标准", "standard"},     {1, 56, 57, "定值", "value"},
        {1, 112, 57, "日期", "date"},       {2, 0, 57, "前年", "yearback"},
        {2, 56, 57, "上月", "monthback"},   {2, 112, 57, "下月", "monthforward"},
        {2, 168, 57, "后年", "yearforward"}, {3, 1, 23, "年", nullptr},
        {3, 24, 23, "月", nullptr},         {3, 49, 23, "", "help"},
        {3, 73, 23, "", "about"},           {3, 97, 23, "", "close"},
    };
    for (const Button &def : buttons) {
        auto *button = Make<QToolButton>(groups[def.group], "b", def.x, 0, def.w, 22);
        button->setText(QString::fromUtf8(def.caption));
        if (def.icon) {
            button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(def.icon))));
            button->setIconSize(QSize(16, 16));
            button->setToolButtonStyle(def.caption[0] ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        } else {
            button->setFont(Look::Styled(Look::Kai(16), true));
            Look::SetTextColour(button, Look::Red());
        }
        // Down as the window's 标准 and 月 are.
        if (def.caption == std::string_view("标准") || def.caption == std::string_view("月")) {
            // The button must be checkable first, because Qt ignores setChecked on one that is
            // not. The test above goes through string_view to compare the characters; two plain
            // pointers would compare addresses.
            button->setCheckable(true);
            button->setChecked(true);
        }
    }
    auto *period = new QLabel(QStringLiteral(" 测试：2001年12月"), bar);
    // The label starts at 632 while the last group ends at 641. It is the later sibling, so it is
    // painted over those 9 pixels.
    period->setGeometry(632, 2, 165, 20);
    period->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    period->setFont(Look::Styled(Look::Kai(16), true));
    Look::FillBackground(period, Look::Yellow());
    Look::SetTextColour(period, Look::Blue());
}

// Returns the view because the banner is laid over it as a child widget. The chart owns the axes
// added to it and the view owns the chart, so nothing here needs deleting.
QChartView *AddChart(QWidget *client, QVBoxLayout *column)
{
    auto *chart = new QChart;
    chart->setBackgroundBrush(Look::BtnFace());
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);
    // The large top margin pushes the plot down, since the banner covers the top of the view.
    chart->setMargins(QMargins(8, 40, 8, 4));
    chart->legend()->setVisible(false);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto *days = new QValueAxis;
    days->setLabelFormat(QStringLiteral("%d"));
    days->setRange(0, 31);
    // Dynamic ticks are counted from the anchor in steps of the interval, here one for each whole
    // number from 0 to 31. A fixed tick count would have to be kept in step with the range.
    days->setTickType(QValueAxis::TicksDynamic);
    days->setTickAnchor(0);
    days->setTickInterval(1);
    days->setLabelsFont(Look::SmallSans(10));
    auto *values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%d"));
    values->setRange(-100, 100);
    // Eleven ticks make ten steps over the 200 units from -100 to 100, so the labels fall on
    // multiples of 20.
    values->setTickCount(11);
    values->setLabelsFont(Look::SmallSans(10));
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);

    auto *view = new QChartView(chart, client);
    view->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setBackgroundBrush(Look::BtnFace());
    // The stretch of 1 gives the chart all the height that the fixed toolbar leaves.
    column->addWidget(view, 1);

    // The legend row at the design width: a check box and an entry with its swatch a series.
    const char *titles[9] = {"综合（1）", "智力（1）", "体力（1）", "情绪（1）", "综合（2）",
                             "智力（2）", "体力（2）", "情绪（2）", "临界值"};
    // Paired with `titles` by index, so both arrays must keep the same order and length.
    const QColor colours[9] = {Look::Teal(),  Look::Red(),   Look::Green(), Look::Yellow(), Look::Navy(),
                               Look::Blue(), Look::White(), Look::Gray(),  Look::Fuchsia()};
    const QFont font = Look::SmallSans(11);
    // The widest caption is measured first because all nine entries share one swatch width, worked
    // out from it.
    int widest = 0;
    for (const char *title : titles)
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(QString::fromUtf8(title)));
    const int swatchWidth = LegendRow::FittingSwatchWidth(widest);
    for (int i = 0; i < 9; ++i) {
        const int x = LegendRow::BoxX(i, LegendRow::DesignChartWidth);
        auto *box = Make<QCheckBox>(view, "c", x, LegendRow::BoxY, LegendRow::BoxWidth, LegendRow::BoxHeight);
        box->setChecked(true);
        // The last box, 临界值, is shown ticked but greyed; the eight before it are enabled.
        box->setEnabled(i < 8);
        auto *entry = new QLabel(QString::fromUtf8(titles[i]), view);
        entry->setFont(font);
        // The left margin keeps the text clear of the swatch, which is a child lying at the
        // label's left edge.
        entry->setContentsMargins(swatchWidth + LegendRow::SwatchGap, 0, 0, 0);
        auto *swatch = new QFrame(entry);
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setGeometry(0, 4, swatchWidth, 9);
        Look::FillBackground(swatch, colours[i]);
        // Must follow the text, font and margins, since it sizes the label from them. The next
        // call keeps that width and sets only the place and the row height.
        entry->adjustSize();
        entry->setGeometry(x + LegendRow::EntryOffset, LegendRow::BoxY, entry->width(), LegendRow::BoxHeight);
    }
    return view;
}

// Positions are relative to the view. The strip spans 1 to 789, which leaves one pixel on each
// side at the minimum window width of 790.
void AddBanner(QChartView *view)
{
    auto *banner = Make<QFrame>(view, "banner", 1, 1, 788, 45);
    Look::FillBackground(banner, Look::BtnFace());
    struct Caption
    {
        int x, y, w, h;
        const char *text;
        QFont font;
        QColor colour;
    };
    const Caption captions[] = {
        {40, 8, 210, 13, "Dovrel软件开发室强力推出---", Look::Styled(Look::Mono(13), true, true), Look::Blue()},
        {280, 10, 209, 24, "Korvexa", Look::Styled(Look::Hei(24), true, true), Look::Red()},
        {80, 24, 161, 13, "免费赠送100套！送完即止", Look::SmallSans(11), Look::Teal()},
        {512, 8, 177, 13, "完善的前台销售及后台管理", Look::SmallSans(11), Look::Fuchsia()},
        {600, 24, 169, 13, "精确的决策分析及帐务设计", Look::SmallSans(11), Look::Fuchsia()},
    };
    for (const Caption &def : captions) {
        auto *label = Make<QLabel>(banner, "l", def.x, def.y, def.w, def.h);
        label->setText(QString::fromUtf8(def.text));
        label->setFont(def.font);
        // Asked for only after the text and font are set, because the hint depends on both.
        const int line = label->sizeHint().height();
        // A line taller than its design box grows about evenly up and down, so the caption stays
        // centred. With a height of 18 for a box of 13 at y 8, the label moves up (18 - 13 + 1) /
        // 2 = 3 to y 5 and ends at 23 instead of 21.
        if (line > def.h)
            label->setGeometry(def.x, def.y - (line - def.h + 1) / 2, std::max(def.w, label->sizeHint().width()), line);
        Look::SetTextColour(label, def.colour);
    }
}

void AddStatusBar(QMainWindow &window)
{
    auto *bar = new QStatusBar(&window);
    bar->setSizeGripEnabled(true);
    bar->setFixedHeight(19);
    window.setStatusBar(bar);
    auto *strip = new QWidget(bar);
    // The panels add up to 890 pixels but the window may be 790 wide. The strip takes whatever
    // width it is given, and its right edge cuts the last panel.
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    strip->setFixedHeight(16);
    bar->addWidget(strip, 1);
    const int widths[3] = {120, 470, 300};
    const char *texts[3] = {"Dovrel软件开发室", "  操作提示：", "  警告："};
    // `x` must advance before `i`, so that it adds the width of the panel just placed: 0, 120,
    // 590. Each panel is 2 pixels narrower than its step, which leaves a gap.
    for (int i = 0, x = 0; i < 3; x += widths[i], ++i) {
        auto *panel = new QLabel(QString::fromUtf8(texts[i]), strip);
        panel->setGeometry(x, 0, widths[i] - 2, 16);
        panel->setFrameStyle(QFrame::Panel | (i == 0 ? QFrame::Raised : QFrame::Sunken));
        panel->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace

// The scheme is chosen before any widget exists. The toolbar must be added before the chart, as
// the column stacks them in that order, and the banner needs the view that AddChart returns. The
// window comes back unshown and owns everything built here; its maximised state takes effect when
// the caller shows it.
std::unique_ptr<QMainWindow> Bench::FirstPicture()
{
    Look::UseProgramScheme();
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("生命科学之------Velnari（2.01测试版）"));
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    Look::FillBackground(window.get(), Look::BtnFace());
    window->setFont(Look::SmallSans(11));
    auto *client = new QWidget(window.get());
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    window->setCentralWidget(client);
    AddToolbar(client, column);
    AddBanner(AddChart(client, column));
    AddStatusBar(*window);
    window->setMinimumSize(790, 443);
    window->setWindowState(Qt::WindowMaximized);
    return window;
}
