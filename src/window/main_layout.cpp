// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Builds the main window: the toolbar, the chart with its legend row and series boxes,
// and the window's design size. The floating panels, the banner and the status bar are
// built in main_panels.cpp; events, keys and names for assistive tools in main_events.cpp.
// The floating panels are hidden at the first paint and the chart has no curve yet, so the
// panels and the curves are made at their first use.
#include "main.h"

#include <algorithm>

#include "chartview.h"
#include "compactlayout.h"
#include "compactwindow.h"
#include "layoutkit.h"
#include "legendbox.h"
#include "legendrow.h"
#include "look.h"

#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

using LayoutKit::Make;

namespace {

// The nine curves in the chart's order, which is the legend's.
struct SeriesDef
{
    Deferred<QLineSeries> TfrmMain::*member;
    const char *name;
    const char *title;
    QColor colour;
};
const SeriesDef Curves[] = {
    {&TfrmMain::Series8, "Series8", "综合（1）", Look::Teal()},
    {&TfrmMain::Series1, "Series1", "智力（1）", Look::Red()},
    {&TfrmMain::Series2, "Series2", "体力（1）", Look::Green()},
    {&TfrmMain::Series3, "Series3", "情绪（1）", Look::Yellow()},
    {&TfrmMain::Series9, "Series9", "综合（2）", Look::Navy()},
    {&TfrmMain::Series4, "Series4", "智力（2）", Look::Blue()},
    {&TfrmMain::Series5, "Series5", "体力（2）", Look::White()},
    {&TfrmMain::Series6, "Series6", "情绪（2）", Look::Gray()},
    {&TfrmMain::Series7, "Series7", "临界值", Look::Fuchsia()},
};

} // namespace

void TfrmMain::BuildLayout()
{
    // Before any control takes its colours: the desktop's scheme never mixes into the window.
    Look::UseProgramScheme();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("生命科学之------Velnari（2.01测试版）"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    Look::FillBackground(this, Look::BtnFace());
    setFont(Look::SmallSans(11));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(client);

    BuildToolbar(column);
    BuildChart(column);
    CurvesPart.SetBuilder([this] { MakeCurves(); });
    SetupPart.SetBuilder([this] { MakeSetupPanel(); });
    ListPart.SetBuilder([this] { MakeListPanel(); });
    BuildSeriesBoxes();
    BuildBanner();
    BuildStatusBar();

    // Design size 798 x 470 outside (790 x 443 inside), centred; the window opens maximised.
    resize(790, 443);
    // Smaller, or on a touch screen, the window arranges itself compactly (CompactWindow).
    setMinimumSize(CompactLayout::SmallestSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), QSize(798, 470));
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    setWindowState(Qt::WindowMaximized);

    NameWindow();
    AddShortcuts();
    // Before WireEvents: its filters on the chart must run before the compact arrangement's.
    new CompactWindow(*this);
}

void TfrmMain::BuildToolbar(QVBoxLayout *column)
{
    Panel1 = new QFrame(centralWidget());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(24);
    Panel1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Panel1->setFont(Look::Song(12));
    column->addWidget(Panel1);

    Panel3 = Make<QFrame>(Panel1, "Panel3", 1, 1, 114, 22);
    Panel4 = Make<QFrame>(Panel1, "Panel4", 115, 1, 170, 22);
    Panel2 = Make<QFrame>(Panel1, "Panel2", 285, 1, 226, 22);
    Panel5 = Make<QFrame>(Panel1, "Panel5", 511, 1, 130, 22);

    struct ButtonDef
    {
        QToolButton *TfrmMain::*member;
        QFrame *TfrmMain::*group;
        const char *name;
        int x, w;
        const char *caption;
        const char *hint;
        int tag;
        const char *icon;
    };
    const ButtonDef buttons[] = {
        {&TfrmMain::SpeedBnNew, &TfrmMain::Panel3, "SpeedBnNew", 0, 57, "开始", "设定测试依据", 8, "new"},
        {&TfrmMain::SpeedBnLieBiao, &TfrmMain::Panel3, "SpeedBnLieBiao", 56, 57, "列表", "测试结果列表", 9, "list"},
        {&TfrmMain::SpeedBnBiaoZhun, &TfrmMain::Panel4, "SpeedBnBiaoZhun", 0, 57, "标准", "按默认方式测试", 10, "standard"},
        {&TfrmMain::SpeedBnDingZhi, &TfrmMain::Panel4, "SpeedBnDingZhi", 56, 57, "定值", "按指定值测试", 11, "value"},
        {&TfrmMain::SpeedBnRiQi, &TfrmMain::Panel4, "SpeedBnRiQi", 112, 57, "日期", "按指定日期测试", 12, "date"},
        {&TfrmMain::UpBnYear, &TfrmMain::Panel2, "UpBnYear", 0, 57, "前年", "上一年", 13, "yearback"},
        {&TfrmMain::UpBnMonth, &TfrmMain::Panel2, "UpBnMonth", 56, 57, "上月", "上一月", 14, "monthback"},
        {&TfrmMain::DownBnMonth, &TfrmMain::Panel2, "DownBnMonth", 112, 57, "下月", "下一月", 15, "monthforward"},
        {&TfrmMain::DownBnYear, &TfrmMain::Panel2, "DownBnYear", 168, 57, "后年", "下一年", 16, "yearforward"},
        {&TfrmMain::SpeedBnYear, &TfrmMain::Panel5, "SpeedBnYear", 1, 23, "年", "按年测试", 17, nullptr},
        {&TfrmMain::SpeedBnMonth, &TfrmMain::Panel5, "SpeedBnMonth", 24, 23, "月", "按月测试", 18, nullptr},
        {&TfrmMain::SpeedBnHelp, &TfrmMain::Panel5, "SpeedBnHelp", 49, 23, "", "帮助", 19, "help"},
        {&TfrmMain::SpeedBnAbout, &TfrmMain::Panel5, "SpeedBnAbout", 73, 23, "", "关于------", 20, "about"},
        {&TfrmMain::SpeedBnClose, &TfrmMain::Panel5, "SpeedBnClose", 97, 23, "", "退出", 21, "close"},
    };
    for (const ButtonDef &def : buttons) {
        QToolButton *button = Make<QToolButton>(this->*def.group, def.name, def.x, 0, def.w, 22);
        button->setText(QString::fromUtf8(def.caption));
        button->setToolTip(QString::fromUtf8(def.hint));
        button->setProperty("Tag", def.tag);
        button->setAutoRaise(false);
        if (def.icon) {
            button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(def.icon))));
            button->setIconSize(QSize(16, 16));
            button->setToolButtonStyle(def.caption[0] ? Qt::ToolButtonTextBesideIcon
                                                      : Qt::ToolButtonIconOnly);
        }
        this->*def.member = button;
    }
    for (QToolButton *span : {SpeedBnYear, SpeedBnMonth}) {
        span->setFont(Look::Styled(Look::Kai(16), true));
        Look::SetTextColour(span, Look::Red());
    }

    ModeGroup = new QButtonGroup(this);
    SpanGroup = new QButtonGroup(this);
    for (QToolButton *mode : {SpeedBnBiaoZhun, SpeedBnDingZhi, SpeedBnRiQi}) {
        mode->setCheckable(true);
        ModeGroup->addButton(mode);
    }
    for (QToolButton *span : {SpeedBnYear, SpeedBnMonth}) {
        span->setCheckable(true);
        SpanGroup->addButton(span);
    }
    ModeGroup->setExclusive(true);
    SpanGroup->setExclusive(true);
    SpeedBnBiaoZhun->setChecked(true);
    SpeedBnMonth->setChecked(true);

    PanelYM = new QLabel(QStringLiteral(" 测试：2001年12月"), Panel1);
    PanelYM->setObjectName(QStringLiteral("PanelYM"));
    PanelYM->setGeometry(632, 2, 165, 20);
    PanelYM->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PanelYM->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelYM->setFont(Look::Styled(Look::Kai(16), true));
    Look::FillBackground(PanelYM, Look::Yellow());
    Look::SetTextColour(PanelYM, Look::Blue());
}

void TfrmMain::BuildChart(QVBoxLayout *column)
{
    auto *chart = new QChart;
    chart->setTitle(QString());
    chart->setBackgroundBrush(Look::BtnFace());
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);  // the back wall lets the chart's colour show
    // The legend is the row of entries drawn beside the series check boxes (below), so
    // that box and entry line up at every width; the chart keeps that band free.
    chart->setMargins(QMargins(8, 40, 8, 4));
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setVisible(false);
    chart->setAnimationOptions(QChart::NoAnimation);

    Chart1 = new ChartView(chart, centralWidget());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setProperty("Tag", 22);
    Chart1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Chart1->setRenderHint(QPainter::Antialiasing, true);
    Chart1->setBackgroundBrush(Look::BtnFace());
    column->addWidget(Chart1, 1);

    AxisX = new QValueAxis;
    AxisX->setObjectName(QStringLiteral("AxisX"));
    AxisX->setLabelFormat(QStringLiteral("%d"));
    AxisX->setRange(0, 31);
    AxisX->setTickType(QValueAxis::TicksDynamic);
    AxisX->setTickAnchor(0);
    AxisX->setTickInterval(1);
    AxisX->setLabelsFont(Look::SmallSans(10));
    AxisY = new QValueAxis;
    AxisY->setObjectName(QStringLiteral("AxisY"));
    AxisY->setLabelFormat(QStringLiteral("%d"));
    AxisY->setRange(-100, 100);
    AxisY->setTickCount(11);
    AxisY->setLabelsFont(Look::SmallSans(10));
    chart->addAxis(AxisX, Qt::AlignBottom);
    chart->addAxis(AxisY, Qt::AlignLeft);
    Chart1->SetAxes(AxisX, AxisY);
    // One legend entry per series, in the chart's order, right of its check box: a colour
    // swatch (framed, so that the white one shows) and the title.
    const QFont legendFont = Look::SmallSans(11);
    int widestTitle = 0;
    for (const SeriesDef &def : Curves)
        widestTitle = std::max(widestTitle, QFontMetrics(legendFont).horizontalAdvance(QString::fromUtf8(def.title)));
    const int swatchWidth = LegendRow::FittingSwatchWidth(widestTitle);
    for (const SeriesDef &def : Curves) {
        auto *entry = new QLabel(QString::fromUtf8(def.title), Chart1);
        entry->setObjectName(QStringLiteral("Legend%1").arg(QLatin1String(def.name)));
        entry->setFont(legendFont);
        entry->setContentsMargins(swatchWidth + LegendRow::SwatchGap, 0, 0, 0);
        entry->setAccessibleName(QString::fromUtf8(def.title));
        auto *swatch = new QFrame(entry);
        swatch->setObjectName(entry->objectName() + QStringLiteral("Swatch"));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setAccessibleName(QString::fromUtf8(def.title) + QStringLiteral("的颜色"));
        swatch->setGeometry(0, 4, swatchWidth, 9);
        Look::FillBackground(swatch, def.colour);
        entry->adjustSize();
        entry->resize(entry->width(), LegendRow::BoxHeight);
        // The entries are part of the chart's surface: the mouse goes through to the chart.
        entry->setAttribute(Qt::WA_TransparentForMouseEvents);
        LegendEntries.append(entry);
    }
}

// The curves are empty until the first test, and an empty series draws nothing: the
// chart's first paint is the same without them.
void TfrmMain::MakeCurves()
{
    QChart *chart = Chart1->chart();
    for (const SeriesDef &def : Curves) {
        auto *line = new QLineSeries;
        line->setObjectName(QString::fromLatin1(def.name));
        line->setName(QString::fromUtf8(def.title));
        QPen pen(def.colour);
        pen.setWidthF(1.5);
        line->setPen(pen);
        line->setPointsVisible(false);
        line->setPointLabelsVisible(false);
        chart->addSeries(line);
        line->attachAxis(AxisX);
        line->attachAxis(AxisY);
        this->*def.member = line;
    }
}

// The series check boxes stand over the legend band, each left of its entry.
void TfrmMain::BuildSeriesBoxes()
{
    struct CheckDef
    {
        QCheckBox *TfrmMain::*member;
        const char *name;
        int tag;
    };
    const CheckDef checks[] = {
        {&TfrmMain::CheckZongHe1, "CheckZongHe1", 0}, {&TfrmMain::CheckZhiLi1, "CheckZhiLi1", 1},
        {&TfrmMain::CheckTiLi1, "CheckTiLi1", 2},     {&TfrmMain::CheckQingXu1, "CheckQingXu1", 3},
        {&TfrmMain::CheckZongHe2, "CheckZongHe2", 4}, {&TfrmMain::CheckZhiLi2, "CheckZhiLi2", 5},
        {&TfrmMain::CheckTiLi2, "CheckTiLi2", 6},     {&TfrmMain::CheckQingXu2, "CheckQingXu2", 7},
        {&TfrmMain::CheckLinJie, "CheckLinJie", 0},
    };
    for (const CheckDef &def : checks) {
        QCheckBox *box = Make<LegendBox>(Chart1, def.name, 0, LegendRow::BoxY, LegendRow::BoxWidth,
                                         LegendRow::BoxHeight);
        box->setChecked(true);
        box->setProperty("Tag", def.tag);
        this->*def.member = box;
    }
    PlaceLegendRow();
    CheckLinJie->setEnabled(false);
}

void TfrmMain::PlaceLegendRow()
{
    const QList<QCheckBox *> boxes = {CheckZongHe1, CheckZhiLi1, CheckTiLi1, CheckQingXu1, CheckZongHe2,
                                      CheckZhiLi2, CheckTiLi2, CheckQingXu2, CheckLinJie};
    for (int i = 0; i < 9; ++i) {
        const int x = LegendRow::BoxX(i, Chart1->width());
        boxes[i]->move(x, LegendRow::BoxY);
        LegendEntries[i]->move(x + LegendRow::EntryOffset, LegendRow::BoxY);
    }
}
