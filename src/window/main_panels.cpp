// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The main window's floating panels (set-up and result list), its banner and status bar.
// The panels are hidden until asked for, so each is made at its first use (see deferred.h).
#include "main.h"

#include "mainaccess.h"

#include <algorithm>

#include "chartview.h"
#include "compactwindow.h"
#include "datepicker.h"
#include "fingerscroll.h"
#include "desktop.h"
#include "layoutkit.h"
#include "look.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

using LayoutKit::Bevelled;
using LayoutKit::Caption;
using LayoutKit::Make;

void TfrmMain::MakeSetupPanel()
{
    BuildSetupPanel();
    ResetPickerDates();
    WireSetupPanel();
    NameSetupPanel();
    MainAccess::AttachSetupPanel(*this);
    // Among the chart's controls and in the tab order the panel stands after the legend
    // entries and before the result list and the series boxes, as the window lays them
    // out: a panel dragged up passes under the boxes and the banner.
    PanelLR->stackUnder(PanelMemo.Peek() ? static_cast<QWidget *>(PanelMemo.Peek()) : CheckZongHe1);
    QWidget::setTabOrder(Chart1, RadioBnOne);
    SetTabOrderSetupPanel();
    ArrangeCompactly();
}

void TfrmMain::MakeListPanel()
{
    BuildListPanel();
    WireListPanel();
    NameListPanel();
    MainAccess::AttachListPanel(*this);
    PanelMemo->stackUnder(CheckZongHe1);
    QWidget::setTabOrder(SetupPart.Built() ? static_cast<QWidget *>(BnQuXiao) : Chart1, Memo);
    QWidget::setTabOrder(Memo, Button3);
    ArrangeCompactly();
}

// A panel made while the window is arranged compactly takes its place there at once.
void TfrmMain::ArrangeCompactly()
{
    if (auto *compact = findChild<CompactWindow *>(QString(), Qt::FindDirectChildrenOnly))
        compact->PanelMade();
}

void TfrmMain::BuildSetupPanel()
{
    PanelLR = Bevelled(Chart1, "PanelLR", 40, 50, 377, 252);
    Look::FillBackground(PanelLR, Look::InfoBk());
    PanelLR->setFont(Look::Song(13));
    PanelLR->hide();

    RadioBnOne = Make<QRadioButton>(PanelLR, "RadioBnOne", 16, 16, 73, 17);
    RadioBnOne->setText(QStringLiteral("个人测试"));
    RadioBnOne->setChecked(true);
    // The style paints radio buttons over their palette; a style sheet keeps them yellow.
    RadioBnOne->setStyleSheet(QStringLiteral("QRadioButton { background-color: #ffff00; }"));
    RadioBnTwo = Make<QRadioButton>(PanelLR, "RadioBnTwo", 108, 16, 73, 17);
    RadioBnTwo->setText(QStringLiteral("组合测试"));
    RadioBnTwo->setStyleSheet(RadioBnOne->styleSheet());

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
    GroupBox2->setEnabled(false);

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QString shortDate = chinese.dateFormat(QLocale::ShortFormat);
    auto makePicker = [&](QWidget *parent, const char *name, int x, int y) {
        QDateEdit *picker = Make<DatePicker>(parent, name, x, y, 97, 21);
        picker->setCalendarPopup(false);
        // Chinese dates in Chinese digits' place: the user's own locale (a browser's first
        // language, say) would write the numbers with its own digits.
        picker->setLocale(chinese);
        picker->setDisplayFormat(shortDate);
        // The step arrows are too small for a finger, where a tap would step the date.
        picker->setButtonSymbols(Desktop::TouchScreen() ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
        picker->setFont(Look::Song(13));
        Look::SetTextColour(picker, Look::Black());
        return picker;
    };
    ShengRiDTPicker1 = makePicker(GroupBox1, "ShengRiDTPicker1", 56, 16);
    ShengRiDTPicker2 = makePicker(GroupBox2, "ShengRiDTPicker2", 56, 16);
    ZhiDingDTPicker = makePicker(PanelLR, "ZhiDingDTPicker", 264, 12);

    struct BoxRow
    {
        Deferred<QLabel> TfrmMain::*birthLabel;
        Deferred<QLabel> TfrmMain::*valueLabel;
        Deferred<QLabel> TfrmMain::*names[4];
        Deferred<QLineEdit> TfrmMain::*boxes[4];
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
    const char *labelNames[2][6] = {{"Label1", "Label3", "Label7", "Label4", "Label5", "Label6"},
                                    {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14"}};
    const char *boxNames[2][4] = {{"EdZongHe1", "EdZhiLi1", "EdTiLi1", "EdQingXu1"},
                                  {"EdZongHe2", "EdZhiLi2", "EdTiLi2", "EdQingXu2"}};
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
            const int labelX = k == 0 ? (r == 0 ? 58 : 56) : 130 + 72 * (k - 1);
            this->*row.names[k] = groupCaption(labelNames[r][2 + k], labelX, 56, QString::fromUtf8(rhythmNames[k]));
            QLineEdit *box = Make<QLineEdit>(group, boxNames[r][k], 88 + 72 * k, 48, 28, 21);
            box->setMaxLength(3);
            box->setText(QString::fromLatin1(boxTexts[k]));
            box->setProperty("Tag", row.firstTag + k);
            box->setEnabled(false);
            this->*row.boxes[k] = box;
        }
    }

    BnCeShi = Make<QPushButton>(PanelLR, "BnCeShi", 224, 216, 65, 25);
    BnCeShi->setText(QStringLiteral("测试"));
    BnCeShi->setFont(Look::Song(13));
    BnQuXiao = Make<QPushButton>(PanelLR, "BnQuXiao", 296, 216, 65, 25);
    BnQuXiao->setText(QStringLiteral("取消"));
    // Return runs the test from anywhere in the panel (see eventFilter), so 测试 is the
    // panel's default button for assistive tools. It is not made Qt's default button,
    // which the style would draw in another look.
    BnCeShi->setProperty("DefaultButton", true);
    Label2 = Caption(PanelLR, "Label2", 200, 16, QStringLiteral("指定日期："));
    LabelTiShi = Caption(PanelLR, "LabelTiShi", 16, 224, QString());
    LabelTiShi->setFont(Look::Song(12));
    LabelTiShi->setText(QStringLiteral("提示：请在兰色框内输入数据"));
    LabelTiShi->adjustSize();
    Look::SetTextColour(LabelTiShi, Look::Red());

    // Person 1's birthday is always an input; the rest start idle.
    for (QWidget *input : std::initializer_list<QWidget *>{
             ZhiDingDTPicker, ShengRiDTPicker2, EdZongHe1, EdZhiLi1, EdTiLi1, EdQingXu1,
             EdZongHe2, EdZhiLi2, EdTiLi2, EdQingXu2})
        SetInputColour(input, false);
    SetInputColour(ShengRiDTPicker1, true);
    ZhiDingDTPicker->setEnabled(false);
    ShengRiDTPicker2->setEnabled(false);
}

void TfrmMain::SetTabOrderSetupPanel()
{
    // Each group's picker then its boxes, as the panel lists them.
    QWidget::setTabOrder(RadioBnOne, RadioBnTwo);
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
}

void TfrmMain::BuildListPanel()
{
    PanelMemo = Bevelled(Chart1, "PanelMemo", 40, 50, 209, 252);
    Look::FillBackground(PanelMemo, Look::InfoBk());
    PanelMemo->setFont(Look::Song(13));
    PanelMemo->hide();
    Memo = Make<QPlainTextEdit>(PanelMemo, "Memo", 8, 8, 193, 201);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setFont(Look::Song(13));
    Look::SetColour(Memo, QPalette::Base, Look::Background());
    Look::SetColour(Memo, QPalette::Text, Look::White());
    Memo->setPlainText(StandardNote());
    FingerScroll::Attach(Memo);
    LabelRxDay = Make<QLabel>(PanelMemo, "LabelRxDay", 12, 224, 84, 12);
    LabelRxDay->setFont(Look::Song(12));
    LabelRxDay->setText(QStringLiteral("您尚未进行测试"));
    LabelRxDay->adjustSize();
    Look::SetTextColour(LabelRxDay, Look::Red());
    Button3 = Make<QPushButton>(PanelMemo, "Button3", 132, 216, 65, 25);
    Button3->setText(QStringLiteral("关闭"));
}

void TfrmMain::BuildBanner()
{
    PanelGG = Make<QFrame>(Chart1, "PanelGG", 1, 1, 788, 45);
    PanelGG->setFrameStyle(QFrame::NoFrame);
    Look::FillBackground(PanelGG, Look::BtnFace());
    PanelGG->setCursor(Qt::PointingHandCursor);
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
        if (line > def.h)
            label->setGeometry(def.x, def.y - (line - def.h + 1) / 2, std::max(def.w, label->sizeHint().width()), line);
        Look::SetTextColour(label, def.colour);
        label->setCursor(Qt::PointingHandCursor);
        this->*def.member = label;
    }
}

void TfrmMain::BuildStatusBar()
{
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
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    strip->setFixedHeight(panelHeight);
    StatusBar->addWidget(strip, 1);
    const int widths[3] = {120, 470, 300};
    const char *texts[3] = {"Dovrel软件开发室", "  操作提示：", "  警告："};
    for (int i = 0, x = 0; i < 3; x += widths[i], ++i) {
        auto *panel = new QLabel(QString::fromUtf8(texts[i]), strip);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setGeometry(x, 0, widths[i] - 2, panelHeight);
        panel->setFrameStyle(QFrame::Panel | (i == 0 ? QFrame::Raised : QFrame::Sunken));
        panel->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        StatusPanels[i] = panel;
    }
}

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
