// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Builds the main window's controls at their design places and wires their events.
#include "main.h"

#include <algorithm>

#include "chartview.h"
#include "datepicker.h"
#include "legendrow.h"
#include "look.h"
#include "sharing.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// The parent owns the widget, so nothing here deletes one. The coordinates are relative to that
// parent, and W needs a constructor that takes a parent widget.
template <typename W>
W *Make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A label sized to its text at x,y, as the form's auto-sized labels are.
QLabel *Caption(QWidget *parent, const char *name, int x, int y, const QString &text)
{
    // The size is taken from the font in force at this moment. A caller that sets another font or
    // text afterwards has to call adjustSize() again, or the label may be cut off.
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QFrame *Bevelled(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *frame = Make<QFrame>(parent, name, x, y, w, h);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    return frame;
}

} // namespace

// Creates the controls that WireEvents connects, so it has to run before it. In that order the
// initial setChecked(), setText() and similar calls below reach no handler. Inside, the order
// matters as well: the legend row needs its boxes and entries, and the accessible names and
// shortcuts need the finished controls.
void TfrmMain::BuildLayout()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("生命科学之------Velnari（2.01测试版）"));
    Look::FillBackground(this, Look::BtnFace());
    setFont(Look::SmallSans(11));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The column holds two items: the toolbar with its fixed height and the chart, which has the
    // stretch and so takes the rest of the window.
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(client);

    // ---- toolbar ----
    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(24);
    Panel1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Panel1->setFont(Look::Song(12));
    column->addWidget(Panel1);

    // The four groups stand edge to edge in toolbar coordinates: 1 + 114 = 115, 115 + 170 = 285,
    // 285 + 226 = 511. Widening one means moving those after it.
    Panel3 = Make<QFrame>(Panel1, "Panel3", 1, 1, 114, 22);
    Panel4 = Make<QFrame>(Panel1, "Panel4", 115, 1, 170, 22);
    Panel2 = Make<QFrame>(Panel1, "Panel2", 285, 1, 226, 22);
    Panel5 = Make<QFrame>(Panel1, "Panel5", 511, 1, 130, 22);

    // One row of the button table. The pointers to members let a single loop create a button in
    // the right group and store it in the right field of the window; x counts from the group's
    // left edge.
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
    // Neighbours in a group mostly overlap by one pixel (x 56 follows a width of 57), so that
    // their borders share a line. The tags 8 to 21 follow the value boxes' 0 to 7, and the chart
    // takes 22.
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
        // The group is reached through the window's own field, so the four panels must exist
        // before this loop starts.
        QToolButton *button = Make<QToolButton>(this->*def.group, def.name, def.x, 0, def.w, 22);
        button->setText(QString::fromUtf8(def.caption));
        button->setToolTip(QString::fromUtf8(def.hint));
        button->setProperty("Tag", def.tag);
        button->setAutoRaise(false);
        if (def.icon) {
            button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(def.icon))));
            button->setIconSize(QSize(16, 16));
            // The first byte of the caption tells whether there is text: a caption that starts
            // with the terminating zero makes an icon-only button, which is then known by its tool
            // tip and its accessible name.
            button->setToolButtonStyle(def.caption[0] ? Qt::ToolButtonTextBesideIcon
                                                      : Qt::ToolButtonIconOnly);
        }
        this->*def.member = button;
    }
    for (QToolButton *span : {SpeedBnYear, SpeedBnMonth}) {
        span->setFont(Look::Styled(Look::Kai(16), true));
        Look::SetTextColour(span, Look::Red());
    }

    // Two separate groups keep the choices independent: one of three test modes and one of two
    // spans are checked at the same time. A button group neither owns nor places its buttons;
    // those stay with their panels.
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
    // The start state is the standard test over a month. setChecked() does not emit clicked(), so
    // the click handlers do not run for it.
    SpeedBnBiaoZhun->setChecked(true);
    SpeedBnMonth->setChecked(true);

    PanelYM = new QLabel(QStringLiteral(" 测试：2001年12月"), Panel1);
    PanelYM->setObjectName(QStringLiteral("PanelYM"));
    // Placed in toolbar coordinates, one pixel right of the last button, which ends at 511 + 97 +
    // 23 = 631. Panel5 itself reaches to 641, but this label is created later and so lies on top
    // of it.
    PanelYM->setGeometry(632, 2, 165, 20);
    PanelYM->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PanelYM->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelYM->setFont(Look::Styled(Look::Kai(16), true));
    Look::FillBackground(PanelYM, Look::Yellow());
    Look::SetTextColour(PanelYM, Look::Blue());

    // ---- chart ----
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

    Chart1 = new ChartView(chart, client);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setProperty("Tag", 22);
    Chart1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Chart1->setRenderHint(QPainter::Antialiasing, true);
    Chart1->setBackgroundBrush(Look::BtnFace());
    column->addWidget(Chart1, 1);

    // One curve of the chart: the field that keeps it, its object name, the title shown in the
    // legend and its colour.
    struct SeriesDef
    {
        QLineSeries *TfrmMain::*member;
        const char *name;
        const char *title;
        QColor colour;
    };
    // The order matters beyond drawing: legend entries are made from this table by index, and
    // PlaceLegendRow pairs entry i with check box i. Moving a row here without moving its box
    // there would put a box beside the wrong title.
    const SeriesDef series[] = {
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
    AxisX = new QValueAxis;
    AxisX->setObjectName(QStringLiteral("AxisX"));
    AxisX->setLabelFormat(QStringLiteral("%d"));
    AxisX->setRange(0, 31);
    // Dynamic ticks are counted from the anchor, not from the visible edge, so with anchor 0 and
    // interval 1 the labels stay on whole day indexes when the range is changed.
    AxisX->setTickType(QValueAxis::TicksDynamic);
    AxisX->setTickAnchor(0);
    AxisX->setTickInterval(1);
    AxisX->setLabelsFont(Look::SmallSans(10));
    AxisY = new QValueAxis;
    AxisY->setObjectName(QStringLiteral("AxisY"));
    AxisY->setLabelFormat(QStringLiteral("%d"));
    AxisY->setRange(-100, 100);
    // Eleven ticks make ten steps over the 200 units from -100 to 100, so the labels fall on
    // multiples of 20.
    AxisY->setTickCount(11);
    AxisY->setLabelsFont(Look::SmallSans(10));
    // The axes join the chart before the series loop, because attachAxis() works only with an axis
    // and a series that the same chart already holds. The chart takes ownership of both.
    chart->addAxis(AxisX, Qt::AlignBottom);
    chart->addAxis(AxisY, Qt::AlignLeft);
    Chart1->SetAxes(AxisX, AxisY);
    for (const SeriesDef &def : series) {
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
    // One legend entry per series, in the chart's order, right of its check box: a colour
    // swatch (framed, so that the white one shows) and the title.
    const QFont legendFont = Look::SmallSans(11);
    // The widest title decides one swatch width for the whole row, so the titles start at the same
    // distance from their boxes. It is measured in the font the entries are given below.
    int widestTitle = 0;
    for (const SeriesDef &def : series)
        widestTitle = std::max(widestTitle, QFontMetrics(legendFont).horizontalAdvance(QString::fromUtf8(def.title)));
    const int swatchWidth = LegendRow::FittingSwatchWidth(widestTitle);
    for (int i = 0; i < 9; ++i) {
        const SeriesDef &def = series[i];
        auto *entry = new QLabel(QString::fromUtf8(def.title), Chart1);
        entry->setObjectName(QStringLiteral("Legend%1").arg(QLatin1String(def.name)));
        entry->setFont(legendFont);
        // The left margin keeps the title clear of the swatch, which is a child frame laid over
        // that margin and not part of the label's own text.
        entry->setContentsMargins(swatchWidth + LegendRow::SwatchGap, 0, 0, 0);
        entry->setAccessibleName(QString::fromUtf8(def.title));
        auto *swatch = new QFrame(entry);
        swatch->setObjectName(entry->objectName() + QStringLiteral("Swatch"));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setAccessibleName(QString::fromUtf8(def.title) + QStringLiteral("的颜色"));
        swatch->setGeometry(0, 4, swatchWidth, 9);
        Look::FillBackground(swatch, def.colour);
        entry->adjustSize();
        // The width fits the title, but the height is forced to that of a check box, so that box
        // and entry line up when both are moved to the same y.
        entry->resize(entry->width(), LegendRow::BoxHeight);
        // The entries are part of the chart's surface: the mouse goes through to the chart.
        entry->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Appended in table order; PlaceLegendRow relies on entry i belonging to series i.
        LegendEntries.append(entry);
    }

    // ---- set-up panel ----
    PanelLR = Bevelled(Chart1, "PanelLR", 40, 50, 377, 252);
    Look::FillBackground(PanelLR, Look::InfoBk());
    PanelLR->setFont(Look::Song(13));
    // Hidden until needed. This panel and PanelMemo are children of the chart view with the same
    // starting corner (40, 50), so they float over the curves and take no room in the column.
    PanelLR->hide();

    RadioBnOne = Make<QRadioButton>(PanelLR, "RadioBnOne", 16, 16, 73, 17);
    RadioBnOne->setText(QStringLiteral("个人测试"));
    // The two radio buttons share PanelLR as parent, which is enough for Qt to make them
    // exclusive. Checking this one matches GroupBox2 starting disabled below.
    RadioBnOne->setChecked(true);
    // The style paints radio buttons over their palette; a style sheet keeps them yellow.
    RadioBnOne->setStyleSheet(QStringLiteral("QRadioButton { background-color: #ffff00; }"));
    RadioBnTwo = Make<QRadioButton>(PanelLR, "RadioBnTwo", 108, 16, 73, 17);
    RadioBnTwo->setText(QStringLiteral("组合测试"));
    RadioBnTwo->setStyleSheet(RadioBnOne->styleSheet());

    // Makes the two person groups, which differ in name, title and y alone. The first ends at 40 +
    // 81 = 121 and the second starts at 128. The font is set here because the captions copy it
    // from the group later.
    auto makeGroup = [this](const char *name, int y, const QString &title) {
        QGroupBox *box = Make<QGroupBox>(PanelLR, name, 8, y, 361, 81);
        box->setTitle(title);
        box->setFont(Look::Song(13));
        Look::FillBackground(box, Look::InfoBk());
        Look::SetTextColour(box, Look::Black());
        // The title sits on the frame line, as on the classic desktop.
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { background-color: #ffffe1; border: 1px solid #a0a0a0; margin-top: 7px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
        return box;
    };
    GroupBox1 = makeGroup("GroupBox1", 40, QStringLiteral("被测人一"));
    GroupBox2 = makeGroup("GroupBox2", 128, QStringLiteral("被测人二"));
    // Disabling the group also disables the controls in it, whatever their own flags say, so
    // person 2 cannot be filled in while the individual test is chosen.
    GroupBox2->setEnabled(false);

    // The format comes from a fixed Chinese locale, not from the system's, so dates look the same
    // on a desktop set to another language.
    const QString shortDate = QLocale(QLocale::Chinese, QLocale::China).dateFormat(QLocale::ShortFormat);
    // The pickers are created as DatePicker but handled as QDateEdit; the shared settings are kept
    // here so that the three look alike.
    auto makePicker = [&](QWidget *parent, const char *name, int x, int y) {
        QDateEdit *picker = Make<DatePicker>(parent, name, x, y, 97, 21);
        picker->setCalendarPopup(false);
        picker->setDisplayFormat(shortDate);
        picker->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        picker->setFont(Look::Song(13));
        Look::SetTextColour(picker, Look::Black());
        return picker;
    };
    ShengRiDTPicker1 = makePicker(GroupBox1, "ShengRiDTPicker1", 56, 16);
    ShengRiDTPicker2 = makePicker(GroupBox2, "ShengRiDTPicker2", 56, 16);
    ZhiDingDTPicker = makePicker(PanelLR, "ZhiDingDTPicker", 264, 12);

    // The controls of one person, as pointers to members: the two captions at the left, then four
    // names and four boxes that belong together by index.
    struct BoxRow
    {
        QLabel *TfrmMain::*birthLabel;
        QLabel *TfrmMain::*valueLabel;
        QLabel *TfrmMain::*names[4];
        QLineEdit *TfrmMain::*boxes[4];
        // The first box's tag; box k gets firstTag + k, which is 0 to 3 for person 1 and 4 to 7
        // for person 2. The listing asks for its minimums by these numbers, so the order
        // composite, intellectual, physical, emotional must hold in each array here.
        int firstTag;
    };
    const BoxRow rows[2] = {
        {&TfrmMain::Label1, &TfrmMain::Label3,
         {&TfrmMain::Label7, &TfrmMain::Label4, &TfrmMain::Label5, &TfrmMain::Label6},
         {&TfrmMain::EdZongHe1, &TfrmMain::EdZhiLi1, &TfrmMain::EdTiLi1, &TfrmMain::EdQingXu1}, 0},
        {&TfrmMain::Label8, &TfrmMain::Label10,
         {&TfrmMain::Label11, &TfrmMain::Label12, &TfrmMain::Label13, &TfrmMain::Label14},
         {&TfrmMain::EdZongHe2, &TfrmMain::EdZhiLi2, &TfrmMain::EdTiLi2, &TfrmMain::EdQingXu2}, 4},
    };
    // Object names in the order the loop uses them: birthday caption, value caption, then the four
    // rhythm names. Columns 2 to 5 must match the names array of BoxRow.
    const char *labelNames[2][6] = {{"Label1", "Label3", "Label7", "Label4", "Label5", "Label6"},
                                    {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14"}};
    const char *boxNames[2][4] = {{"EdZongHe1", "EdZhiLi1", "EdTiLi1", "EdQingXu1"},
                                  {"EdZongHe2", "EdZhiLi2", "EdTiLi2", "EdQingXu2"}};
    // Both persons start with a composite minimum of 35 and 0 for the other three values.
    const char *boxTexts[4] = {"35", "0", "0", "0"};
    const char *rhythmNames[4] = {"综合", "智力", "体力", "情绪"};
    for (int r = 0; r < 2; ++r) {
        QGroupBox *group = r == 0 ? GroupBox1 : GroupBox2;
        const BoxRow &row = rows[r];
        // The group's style sheet keeps its own font from reaching its labels (they would
        // fall back to the application's font, whose Chinese comes from a bitmap face), so
        // each label is given the group's font itself.
        const auto groupCaption = [group](const char *name, int x, int y, const QString &text) {
            QLabel *label = Caption(group, name, x, y, text);
            label->setFont(group->font());
            label->adjustSize();
            return label;
        };
        this->*row.birthLabel = groupCaption(labelNames[r][0], r == 0 ? 18 : 16, 24, QStringLiteral("生日："));
        this->*row.valueLabel = groupCaption(labelNames[r][1], 16, 56, QStringLiteral("定值："));
        for (int k = 0; k < 4; ++k) {
            // Names and boxes advance by 72 pixels. For k = 2 the name is at 130 + 72 = 202 and
            // its box at 88 + 144 = 232, so 30 pixels are left for the two characters.
            const int labelX = k == 0 ? (r == 0 ? 58 : 56) : 130 + 72 * (k - 1);
            this->*row.names[k] = groupCaption(labelNames[r][2 + k], labelX, 56, QString::fromUtf8(rhythmNames[k]));
            QLineEdit *box = Make<QLineEdit>(group, boxNames[r][k], 88 + 72 * k, 48, 28, 21);
            // Three characters hold values such as 100 or -99.
            box->setMaxLength(3);
            box->setText(QString::fromLatin1(boxTexts[k]));
            box->setProperty("Tag", row.firstTag + k);
            // Disabled on the box itself, not just through its group: a child disabled this way
            // stays so when GroupBox2 is enabled, and has to be enabled in its own right.
            box->setEnabled(false);
            this->*row.boxes[k] = box;
        }
    }

    BnCeShi = Make<QPushButton>(PanelLR, "BnCeShi", 224, 216, 65, 25);
    BnCeShi->setText(QStringLiteral("测试"));
    BnCeShi->setFont(Look::Song(13));
    BnQuXiao = Make<QPushButton>(PanelLR, "BnQuXiao", 296, 216, 65, 25);
    BnQuXiao->setText(QStringLiteral("取消"));
    Label2 = Caption(PanelLR, "Label2", 200, 16, QStringLiteral("指定日期："));
    // Created without text because its font differs from the panel's: font and text come first,
    // and the adjustSize() after them measures the final result.
    LabelTiShi = Caption(PanelLR, "LabelTiShi", 16, 224, QString());
    LabelTiShi->setFont(Look::Song(12));
    LabelTiShi->setText(QStringLiteral("提示：请在兰色框内输入数据"));
    LabelTiShi->adjustSize();
    Look::SetTextColour(LabelTiShi, Look::Red());

    // Tab order: each group's picker then its boxes, as the panel lists them.
    QWidget::setTabOrder(RadioBnOne, RadioBnTwo);
    // Each call puts the second widget right after the first, so the calls form a chain and must
    // run in this order. A control added to the panel needs its link at the right place in it.
    QWidget::setTabOrder(RadioBnTwo, ShengRiDTPicker1);
    QWidget::setTabOrder(ShengRiDTPicker1, EdZongHe1);
    QWidget::setTabOrder(EdZongHe1, EdZhiLi1);
    QWidget::setTabOrder(EdZhiLi1, EdTiLi1);
    QWidget::setTabOrder(EdTiLi1, EdQingXu1);
    QWidget::setTabOrder(EdQingXu1, ShengRiDTPicker2);
    QWidget::setTabOrder(ShengRiDTPicker2, EdZongHe2);
    QWidget::setTabOrder(EdZongHe2, EdZhiLi2);
    QWidget::setTabOrder(EdZhiLi2, EdTiLi2);
    QWidget::setTabOrder(EdTiLi2, EdQingXu2);
    QWidget::setTabOrder(EdQingXu2, ZhiDingDTPicker);
    QWidget::setTabOrder(ZhiDingDTPicker, BnCeShi);
    QWidget::setTabOrder(BnCeShi, BnQuXiao);

    // Person 1's birthday is always an input; the rest start idle.
    for (QWidget *input : std::initializer_list<QWidget *>{
             ZhiDingDTPicker, ShengRiDTPicker2, EdZongHe1, EdZhiLi1, EdTiLi1, EdQingXu1,
             EdZongHe2, EdZhiLi2, EdTiLi2, EdQingXu2})
        SetInputColour(input, false);
    // Set after the loop that gives the other inputs their idle colour. The colour is separate
    // from the enabled state, which is why the next two lines switch the idle pickers off as well.
    SetInputColour(ShengRiDTPicker1, true);
    ZhiDingDTPicker->setEnabled(false);
    ShengRiDTPicker2->setEnabled(false);

    // ---- result-list panel ----
    PanelMemo = Bevelled(Chart1, "PanelMemo", 40, 50, 209, 252);
    Look::FillBackground(PanelMemo, Look::InfoBk());
    PanelMemo->setFont(Look::Song(13));
    PanelMemo->hide();
    Memo = Make<QPlainTextEdit>(PanelMemo, "Memo", 8, 8, 193, 201);
    Memo->setReadOnly(true);
    // A bar that is always there keeps the text width constant, so lines do not wrap differently
    // once a list grows past the visible height. With no horizontal bar, long lines wrap.
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setFont(Look::Song(13));
    // A text widget paints its field with the Base role and its letters with Text, so these two
    // are set rather than Window and WindowText.
    Look::SetColour(Memo, QPalette::Base, Look::Background());
    Look::SetColour(Memo, QPalette::Text, Look::White());
    // Shown as the result until a listing replaces it.
    Memo->setPlainText(StandardNote());
    LabelRxDay = Make<QLabel>(PanelMemo, "LabelRxDay", 12, 224, 84, 12);
    LabelRxDay->setFont(Look::Song(12));
    LabelRxDay->setText(QStringLiteral("您尚未进行测试"));
    LabelRxDay->adjustSize();
    Look::SetTextColour(LabelRxDay, Look::Red());
    Button3 = Make<QPushButton>(PanelMemo, "Button3", 132, 216, 65, 25);
    Button3->setText(QStringLiteral("关闭"));

    // ---- series check boxes, over the legend band ----
    struct CheckDef
    {
        QCheckBox *TfrmMain::*member;
        const char *name;
        int tag;
    };
    // In legend order, with tags 0 to 7 for the curves that can be switched. CheckLinJie repeats
    // tag 0, but it is disabled below and WireEvents gives it no click handler.
    const CheckDef checks[] = {
        {&TfrmMain::CheckZongHe1, "CheckZongHe1", 0}, {&TfrmMain::CheckZhiLi1, "CheckZhiLi1", 1},
        {&TfrmMain::CheckTiLi1, "CheckTiLi1", 2},     {&TfrmMain::CheckQingXu1, "CheckQingXu1", 3},
        {&TfrmMain::CheckZongHe2, "CheckZongHe2", 4}, {&TfrmMain::CheckZhiLi2, "CheckZhiLi2", 5},
        {&TfrmMain::CheckTiLi2, "CheckTiLi2", 6},     {&TfrmMain::CheckQingXu2, "CheckQingXu2", 7},
        {&TfrmMain::CheckLinJie, "CheckLinJie", 0},
    };
    for (const CheckDef &def : checks) {
        // The x of 0 is provisional: PlaceLegendRow moves the boxes once they exist.
        QCheckBox *box = Make<QCheckBox>(Chart1, def.name, 0, LegendRow::BoxY, LegendRow::BoxWidth,
                                         LegendRow::BoxHeight);
        box->setChecked(true);
        box->setProperty("Tag", def.tag);
        this->*def.member = box;
    }
    // Needs all nine boxes and all nine legend entries, so it comes after both loops. The event
    // filter calls it again whenever the chart is resized.
    PlaceLegendRow();
    CheckLinJie->setEnabled(false);

    // ---- banner ----
    PanelGG = Make<QFrame>(Chart1, "PanelGG", 1, 1, 788, 45);
    PanelGG->setFrameStyle(QFrame::NoFrame);
    // Filled, so that the curves do not show through. The starting width of 788 is the window's
    // 790 less one pixel on each side; the event filter fits it to the chart on every resize.
    Look::FillBackground(PanelGG, Look::BtnFace());
    PanelGG->setCursor(Qt::PointingHandCursor);
    // One banner label, with its design rectangle in PanelGG's coordinates and its own font and
    // colour.
    struct BannerDef
    {
        QLabel *TfrmMain::*member;
        const char *name;
        int x, y, w, h;
        const char *text;
        QFont font;
        QColor colour;
    };
    const BannerDef banner[] = {
        {&TfrmMain::Label15, "Label15", 40, 8, 210, 13, "Dovrel软件开发室强力推出---",
         Look::Styled(Look::Mono(13), true, true), Look::Blue()},
        {&TfrmMain::Label16, "Label16", 280, 10, 209, 24, "Korvexa", Look::Styled(Look::Hei(24), true, true), Look::Red()},
        {&TfrmMain::Label17, "Label17", 80, 24, 161, 13, "免费赠送100套！送完即止", Look::SmallSans(11), Look::Teal()},
        {&TfrmMain::Label18, "Label18", 512, 8, 177, 13, "完善的前台销售及后台管理", Look::SmallSans(11), Look::Fuchsia()},
        {&TfrmMain::Label19, "Label19", 600, 24, 169, 13, "精确的决策分析及帐务设计", Look::SmallSans(11), Look::Fuchsia()},
    };
    for (const BannerDef &def : banner) {
        QLabel *label = Make<QLabel>(PanelGG, def.name, def.x, def.y, def.w, def.h);
        label->setText(QString::fromUtf8(def.text));
        label->setFont(def.font);
        // The desktop's Chinese faces are taller than the design's: a label grows to its
        // line, about its design middle, so that no letter loses its top or bottom.
        const int line = label->sizeHint().height();
        // With a design height of 13 at y 8 and a line of 16, the label moves up by (16 - 13 + 1)
        // / 2 = 2 to y 6 and becomes 16 high. The width can grow but does not go below the
        // design's.
        if (line > def.h)
            label->setGeometry(def.x, def.y - (line - def.h + 1) / 2, std::max(def.w, label->sizeHint().width()), line);
        Look::SetTextColour(label, def.colour);
        label->setCursor(Qt::PointingHandCursor);
        this->*def.member = label;
    }

    // ---- status bar ----
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    StatusBar->setFixedHeight(19);
    setStatusBar(StatusBar);
    // The bar keeps 3 px above its items for itself, which leaves 16 for the panels.
    constexpr int panelHeight = 16;
    // The panels keep their widths whatever the window's width; what does not fit is cut
    // off at the right, so they never force a minimum width on the window.
    auto *strip = new QWidget(StatusBar);
    strip->setObjectName(QStringLiteral("StatusPanels"));
    // With the Ignored policy the strip's width hint does not count, so the status bar may make it
    // narrower than the panels inside it; the stretch of 1 lets it fill a wider bar.
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    strip->setFixedHeight(panelHeight);
    StatusBar->addWidget(strip, 1);
    const int widths[3] = {120, 470, 300};
    const char *texts[3] = {"Dovrel软件开发室", "  操作提示：", "  警告："};
    // x is the running sum of the widths: 0, 120 and 590. Two pixels are left free after each
    // panel, so the last one ends at 888 and is cut off in a window of the minimum width of 790.
    for (int i = 0, x = 0; i < 3; x += widths[i], ++i) {
        auto *panel = new QLabel(QString::fromUtf8(texts[i]), strip);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setGeometry(x, 0, widths[i] - 2, panelHeight);
        panel->setFrameStyle(QFrame::Panel | (i == 0 ? QFrame::Raised : QFrame::Sunken));
        panel->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        StatusPanels[i] = panel;
    }

    // Design size 798 x 470 outside (790 x 443 inside), centred; the window opens maximised.
    resize(790, 443);
    // Smaller, the toolbar and the axes lose captions and labels.
    setMinimumSize(790, 443);
    // Without a primary screen the window keeps the position the system gives it.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The outer size is used because move() places the window's frame, not its inside;
        // centring 790 x 443 would leave the window off by half of the border and title.
        QRect frame(QPoint(), QSize(798, 470));
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Size and position are set before this, so they serve as the normal geometry the window
    // returns to when it is no longer maximised.
    setWindowState(Qt::WindowMaximized);

    // Must follow the creation of the controls: it uses many of them by pointer, and its search
    // finds just the children that exist by now.
    NameForAssistiveTools();
    AddShortcuts();
}

// Works in three passes: fixed names from a table, then captions for whatever is still unnamed,
// and last the labels with changing text, which give up their name again. The last pass uses names
// set by the first, so the order cannot be changed.
void TfrmMain::NameForAssistiveTools()
{
    // Screen readers find each control by its caption; controls without one get their role.
    const std::pair<QWidget *, const char *> roles[] = {
        {this, "生命科学之Velnari测试主窗口"},
        {Panel1, "工具栏"},
        {Panel2, "测试期间"},
        {Panel3, "开始与列表"},
        {Panel4, "测试方式"},
        {Panel5, "年月、帮助与退出"},
        {PanelYM, "测试期间"},
        {SpeedBnHelp, "帮助"},
        {SpeedBnAbout, "关于"},
        {SpeedBnClose, "退出"},
        {Chart1, "节律曲线图"},
        {CheckZongHe1, "显示综合（1）曲线"},
        {CheckZhiLi1, "显示智力（1）曲线"},
        {CheckTiLi1, "显示体力（1）曲线"},
        {CheckQingXu1, "显示情绪（1）曲线"},
        {CheckZongHe2, "显示综合（2）曲线"},
        {CheckZhiLi2, "显示智力（2）曲线"},
        {CheckTiLi2, "显示体力（2）曲线"},
        {CheckQingXu2, "显示情绪（2）曲线"},
        {CheckLinJie, "临界值曲线（总是显示）"},
        {PanelLR, "测试设定"},
        {ZhiDingDTPicker, "指定日期"},
        {ShengRiDTPicker1, "被测人一生日"},
        {ShengRiDTPicker2, "被测人二生日"},
        {EdZongHe1, "被测人一综合定值"},
        {EdZhiLi1, "被测人一智力定值"},
        {EdTiLi1, "被测人一体力定值"},
        {EdQingXu1, "被测人一情绪定值"},
        {EdZongHe2, "被测人二综合定值"},
        {EdZhiLi2, "被测人二智力定值"},
        {EdTiLi2, "被测人二体力定值"},
        {EdQingXu2, "被测人二情绪定值"},
        {PanelMemo, "测试结果列表"},
        {Memo, "测试结果"},
        {LabelRxDay, "日龄"},
        {PanelGG, "广告"},
        {centralWidget(), "生物节律测试"},
        {StatusBar, "状态栏"},
        {StatusPanels[0]->parentWidget(), "状态栏"},
        {StatusPanels[0], "开发室"},
        {StatusPanels[1], "操作提示"},
        {StatusPanels[2], "警告"},
    };
    for (const auto &[widget, role] : roles)
        widget->setAccessibleName(QString::fromUtf8(role));

    // The search is recursive, so controls inside panels and groups are reached without being
    // listed.
    const QList<QWidget *> all = findChildren<QWidget *>();
    for (QWidget *widget : all) {
        // A name from the table, or one given when a legend entry or swatch was made, wins over
        // the caption.
        if (!widget->accessibleName().isEmpty())
            continue;
        QString name;
        // The base class covers tool buttons, push buttons, radio buttons and check boxes alike.
        // Widgets of other kinds get no name here and need a row in the table above if they are to
        // have one.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            name = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            name = label->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            name = group->title();
        // Captions may carry blanks for their layout, as the status texts do, and these are not
        // meant to be part of the name.
        if (!name.isEmpty())
            widget->setAccessibleName(name.trimmed());
    }
    // Labels whose text changes are read by that text, as Qt reads a label without a
    // name, and each new text is announced; what they are for becomes the description.
    for (QLabel *live : {PanelYM, LabelRxDay, StatusPanels[1], StatusPanels[2]}) {
        // The name has to be copied before the next line clears it. PanelYM, for instance, ends up
        // with its table entry as the description and its current text as what is read.
        live->setAccessibleDescription(live->accessibleName());
        live->setAccessibleName(QString());
    }
}

// Ties keys to buttons that BuildLayout has created. The page keys are held back by the event
// filter while a date picker or the result list has the focus.
void TfrmMain::AddShortcuts()
{
    // Keys run the buttons themselves, so a key does exactly what a click does (and
    // nothing while the button is disabled).
    const std::pair<QKeySequence, QAbstractButton *> keys[] = {
        {QKeySequence(Qt::Key_PageUp), UpBnMonth},
        {QKeySequence(Qt::Key_PageDown), DownBnMonth},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), UpBnYear},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), DownBnYear},
        {QKeySequence(Qt::CTRL | Qt::Key_N), SpeedBnNew},
        {QKeySequence(Qt::CTRL | Qt::Key_L), SpeedBnLieBiao},
        {QKeySequence(Qt::Key_F1), SpeedBnHelp},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), SpeedBnClose},
    };
    for (const auto &[sequence, button] : keys) {
        auto *shortcut = new QShortcut(sequence, this);
        // The keys work wherever the focus is in this window, but not in another window or dialog.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
    // Save, copy and print: keys and the chart's context menu.
    new Sharing(*this);
}

// Lays out the row for the chart's current width. The nine boxes are listed in the order of the
// series table, and LegendEntries must already hold nine labels, as it is indexed without a check.
void TfrmMain::PlaceLegendRow()
{
    const QList<QCheckBox *> boxes = {CheckZongHe1, CheckZhiLi1, CheckTiLi1, CheckQingXu1, CheckZongHe2,
                                      CheckZhiLi2, CheckTiLi2, CheckQingXu2, CheckLinJie};
    for (int i = 0; i < 9; ++i) {
        const int x = LegendRow::BoxX(i, Chart1->width());
        boxes[i]->move(x, LegendRow::BoxY);
        // The entry follows its box at a fixed offset and on the same y, so the pair stays
        // together whatever x the width gives.
        LegendEntries[i]->move(x + LegendRow::EntryOffset, LegendRow::BoxY);
    }
}

// Shows whether an input takes data: aqua for usable, the panel's own pale yellow for idle. It
// changes the colour alone; callers enable or disable the input themselves.
void TfrmMain::SetInputColour(QWidget *input, bool usable)
{
    const QColor colour = usable ? Look::Aqua() : Look::InfoBk();
    Look::SetColour(input, QPalette::Base, colour);
    // A picker's field is its own edit line, which paints its own background.
    if (auto *field = input->findChild<QLineEdit *>())
        Look::SetColour(field, QPalette::Base, colour);
}

QString TfrmMain::StandardNote()
{
    return QStringLiteral("\n\n\n\n\n\n    按标准测试无列表项");
}

// Connects the controls to their handlers and installs the event filter on widgets whose mouse,
// key or resize events are needed. It uses the pointers BuildLayout sets. Running it twice would
// connect the handlers twice.
void TfrmMain::WireEvents()
{
    // Speed buttons
    Connect(SpeedBnNew, &QToolButton::clicked, [this] { SpeedBnNewClick(); });
    Connect(SpeedBnLieBiao, &QToolButton::clicked, [this] { SpeedBnLieBiaoClick(); });
    Connect(SpeedBnBiaoZhun, &QToolButton::clicked, [this] { SpeedBnBiaoZhunClick(); });
    Connect(SpeedBnDingZhi, &QToolButton::clicked, [this] { SpeedBnDingZhiClick(); });
    Connect(SpeedBnRiQi, &QToolButton::clicked, [this] { SpeedBnRiQiClick(); });
    Connect(UpBnYear, &QToolButton::clicked, [this] { UpBnYearClick(); });
    Connect(UpBnMonth, &QToolButton::clicked, [this] { UpBnMonthClick(); });
    Connect(DownBnMonth, &QToolButton::clicked, [this] { DownBnMonthClick(); });
    Connect(DownBnYear, &QToolButton::clicked, [this] { DownBnYearClick(); });
    Connect(SpeedBnYear, &QToolButton::clicked, [this] { SpeedBnYearClick(); });
    Connect(SpeedBnMonth, &QToolButton::clicked, [this] { SpeedBnMonthClick(); });
    Connect(SpeedBnHelp, &QToolButton::clicked, [this] { SpeedBnHelpClick(); });
    Connect(SpeedBnAbout, &QToolButton::clicked, [this] { SpeedBnAboutClick(); });
    Connect(SpeedBnClose, &QToolButton::clicked, [this] { SpeedBnCloseClick(); });

    // Set-up panel
    Connect(BnCeShi, &QPushButton::clicked, [this] { BnCeShiClick(); });
    Connect(BnQuXiao, &QPushButton::clicked, [this] { BnQuXiaoClick(); });
    // A switch between the radio buttons emits toggled() from both, once with false and once with
    // true. Acting on true alone runs one handler per switch, also when the switch is made by
    // code.
    connect(RadioBnOne, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guarded([this] { RadioBnOneClick(); });
    });
    connect(RadioBnTwo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guarded([this] { RadioBnTwoClick(); });
    });
    // dateChanged() also comes when code sets a different date, so these handlers run for such
    // changes as well as for the user's.
    Connect(ShengRiDTPicker1, &QDateEdit::dateChanged, [this] { ShengRiDTPicker1Change(); });
    Connect(ShengRiDTPicker2, &QDateEdit::dateChanged, [this] { ShengRiDTPicker2Change(); });
    Connect(ZhiDingDTPicker, &QDateEdit::dateChanged, [this] { ZhiDingDTPickerChange(); });
    // The eight boxes share one handler, which is told the box that changed. textChanged() also
    // follows a setText() that alters the text.
    for (QLineEdit *box : {EdZongHe1, EdZhiLi1, EdTiLi1, EdQingXu1, EdZongHe2, EdZhiLi2, EdTiLi2, EdQingXu2})
        Connect(box, &QLineEdit::textChanged, [this, box] { EdZongHe1Change(box); });

    // Result list and series boxes
    Connect(Button3, &QPushButton::clicked, [this] { Button3Click(); });
    // clicked() does not follow setChecked(), so code can set these boxes without running the
    // handler. CheckLinJie is left out because it stays disabled and its curve is not switched.
    for (QCheckBox *box : {CheckZongHe1, CheckZhiLi1, CheckTiLi1, CheckQingXu1, CheckZongHe2, CheckZhiLi2,
                           CheckTiLi2, CheckQingXu2})
        Connect(box, &QCheckBox::clicked, [this, box] { CheckZongHe1Click(box); });

    // A tip with the day's date and values when the mouse rests anywhere over the plot.
    connect(Chart1, &ChartView::dayPointed, this, [this](int index) {
        // The day index travels as the x of a point. A negative index means that no day is pointed
        // at, and the second argument is then false.
        Guarded([&] { ShowCurveTip(QPointF(index, 0), index >= 0); });
    });

    // Mouse events that the widgets have no signals for: hints, banner, dragging.
    for (QToolButton *button : {SpeedBnNew, SpeedBnLieBiao, SpeedBnBiaoZhun, SpeedBnDingZhi, SpeedBnRiQi,
                                UpBnYear, UpBnMonth, DownBnMonth, DownBnYear, SpeedBnYear, SpeedBnMonth,
                                SpeedBnHelp, SpeedBnAbout, SpeedBnClose}) {
        // Without tracking, a widget receives mouse moves just while a button is held down, and
        // the hint would not follow a resting hand.
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    // Mouse events over the chart arrive at its viewport, resize events are watched on the view
    // itself, so the filter goes on both. The viewport repeats the chart's tag because it is the
    // object handed to the move handler.
    Chart1->viewport()->setProperty("Tag", 22);
    Chart1->viewport()->installEventFilter(this);
    Chart1->installEventFilter(this);
    for (QWidget *banner : std::initializer_list<QWidget *>{PanelGG, Label15, Label16, Label17, Label18, Label19}) {
        // The labels cover parts of the banner and receive the mouse there, so they are watched
        // along with the panel.
        banner->setMouseTracking(true);
        banner->installEventFilter(this);
    }
    for (QWidget *handle : std::initializer_list<QWidget *>{PanelLR, GroupBox1, GroupBox2, PanelMemo, LabelRxDay})
        handle->installEventFilter(this);
    // The controls that page with PgUp/PgDn keep those keys while focused (see eventFilter).
    for (QWidget *pager : std::initializer_list<QWidget *>{ZhiDingDTPicker, ShengRiDTPicker1, ShengRiDTPicker2, Memo})
        pager->installEventFilter(this);
}

// Sees events before the watched widget does. Returning false lets the widget handle the event as
// usual, returning true ends it here. The branches run from special to general, and what none of
// them takes goes to the base class.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Null when the watched object is not a widget, hence the tests of this pointer before it is
    // used.
    auto *widget = qobject_cast<QWidget *>(watched);

    if (watched == Chart1 && type == QEvent::Resize) {
        // The banner is aligned to the top of the chart's inside.
        PanelGG->setGeometry(1, 1, Chart1->width() - 2, 45);
        // The chart already has its new width when the event arrives, so the row can be placed at
        // once. The false that follows lets the chart do its own resizing.
        PlaceLegendRow();
        return false;
    }

    // A disabled button gives no hint. The two branches inside return false, so buttons keep their
    // hover look and the chart keeps its own tracking of the mouse.
    if (type == QEvent::MouseMove && widget && widget->isEnabled()) {
        // The viewport and the tool buttons share one handler, which receives the object the mouse
        // is over.
        if (watched == Chart1->viewport() || qobject_cast<QToolButton *>(watched)) {
            Guarded([this, watched] { SpeedBnNewMouseMove(watched); });
            return false;
        }
        if (watched == PanelGG || widget->parentWidget() == PanelGG) {
            Guarded([this] { PanelGGMouseMove(); });
            return false;
        }
    }

    if ((watched == PanelGG || (widget && widget->parentWidget() == PanelGG))
        && type == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The release must be with the left button and still inside the pressed widget; dragging
        // off before letting go cancels the click, as with a button.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
            Guarded([this] { PanelGGClick(); });
        // A label keeps its release: passed on, it would reach the banner as a second click.
        return watched != PanelGG;
    }

    // Qt sends this event to the focused widget before it looks for a shortcut. Accepting it
    // cancels the shortcut, and the key then arrives as an ordinary key press.
    if (type == QEvent::ShortcutOverride && (qobject_cast<QDateEdit *>(watched) || watched == Memo)) {
        // PgUp/PgDn page a focused date picker or the result list, as in any spin box or
        // text, rather than step the chart's period (a step would also close the set-up
        // panel a picker is on, and rewrite the list being read).
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The modifiers are not looked at, so Ctrl+PgUp and Ctrl+PgDn are kept from the year
        // shortcuts too while one of these widgets has the focus.
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            event->accept();
            return true;
        }
        // Other keys go through, so shortcuts such as F1 or Ctrl+L still work from a picker or the
        // list.
        return false;
    }

    // The surfaces by which the two floating panels can be dragged. The groups cover most of
    // PanelLR and the age label part of PanelMemo, so they count as handles of the panel they are
    // on.
    const bool dragHandle = watched == PanelLR || watched == GroupBox1 || watched == GroupBox2
                            || watched == PanelMemo || watched == LabelRxDay;
    if (dragHandle && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove
                       || type == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press that a child control passed up (a label, a disabled group) is not a
        // press on the panel's own surface.
        if (type == QEvent::MouseButtonPress && watched != LabelRxDay
            && widget->childAt(mouse->position().toPoint()))
            return false;
        // One set of handlers serves both panels; they get the watched widget to tell which one is
        // meant.
        Guarded([&] {
            if (type == QEvent::MouseButtonPress)
                PanelLRMouseDown(watched, mouse);
            else if (type == QEvent::MouseMove)
                PanelLRMouseMove(watched, mouse);
            else
                PanelLRMouseUp(watched, mouse);
        });
        // Ends the event here. Passed on, a press on a group box could travel up to PanelLR, which
        // is watched too, and the same movement would be handled twice.
        return true;
    }

    // Leaves the remaining events to QMainWindow, which may use its own filter for them.
    return QMainWindow::eventFilter(watched, event);
}
