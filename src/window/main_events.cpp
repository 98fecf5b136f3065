// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The main window's events, keys, and the names that assistive tools read.
#include "main.h"

#include "chartview.h"
#include "desktop.h"
#include "sharing.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

void TfrmMain::NameForAssistiveTools(QWidget *root, std::initializer_list<std::pair<QWidget *, const char *>> roles)
{
    // Screen readers find each control by its caption; controls without one get their role.
    for (const auto &[widget, role] : roles)
        widget->setAccessibleName(QString::fromUtf8(role));

    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *widget : all) {
        if (!widget->accessibleName().isEmpty())
            continue;
        QString name;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            name = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            name = label->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            name = group->title();
        if (!name.isEmpty())
            widget->setAccessibleName(name.trimmed());
    }
}

namespace {

// Labels whose text changes are read by that text, as Qt reads a label without a name,
// and each new text is announced; what they are for becomes the description.
void ReadByText(std::initializer_list<QLabel *> labels)
{
    for (QLabel *live : labels) {
        live->setAccessibleDescription(live->accessibleName());
        live->setAccessibleName(QString());
    }
}

} // namespace

void TfrmMain::NameWindow()
{
    NameForAssistiveTools(this, {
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
        {PanelGG, "广告"},
        {centralWidget(), "生物节律测试"},
        {StatusBar, "状态栏"},
        {StatusPanels[0]->parentWidget(), "状态栏"},
        {StatusPanels[0], "开发室"},
        {StatusPanels[1], "操作提示"},
        {StatusPanels[2], "警告"},
    });
    ReadByText({PanelYM, StatusPanels[1], StatusPanels[2]});
}

void TfrmMain::NameSetupPanel()
{
    NameForAssistiveTools(PanelLR, {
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
    });
}

void TfrmMain::NameListPanel()
{
    NameForAssistiveTools(PanelMemo, {
        {PanelMemo, "测试结果列表"},
        {Memo, "测试结果"},
        {LabelRxDay, "日龄"},
    });
    ReadByText({LabelRxDay});
}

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
        for (const QKeySequence &choice : Desktop::CommandKeys(sequence)) {
            auto *shortcut = new QShortcut(choice, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
        }
    }
    // Save, copy and print: keys and the chart's context menu.
    new Sharing(*this);
}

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

    // Series boxes
    for (QCheckBox *box : {CheckZongHe1, CheckZhiLi1, CheckTiLi1, CheckQingXu1, CheckZongHe2, CheckZhiLi2,
                           CheckTiLi2, CheckQingXu2})
        Connect(box, &QCheckBox::clicked, [this, box] { CheckZongHe1Click(box); });

    // A tip with the day's date and values when the mouse rests anywhere over the plot.
    connect(Chart1, &ChartView::dayPointed, this, [this](int index) {
        Guarded([&] { ShowCurveTip(QPointF(index, 0), index >= 0); });
    });
    // A finger's tap gets the same tip where it touched, kept until the next touch hides
    // it (a day stands for "until then": a tip has to be given a time).
    connect(Chart1, &ChartView::dayTapped, this, [this](int index, const QPoint &at) {
        Guarded([&] { ShowCurveTipAt(QPointF(index, 0), Chart1->viewport()->mapToGlobal(at), 24 * 3600 * 1000); });
    });

    // Mouse events that the widgets have no signals for: hints, banner, dragging.
    for (QToolButton *button : {SpeedBnNew, SpeedBnLieBiao, SpeedBnBiaoZhun, SpeedBnDingZhi, SpeedBnRiQi,
                                UpBnYear, UpBnMonth, DownBnMonth, DownBnYear, SpeedBnYear, SpeedBnMonth,
                                SpeedBnHelp, SpeedBnAbout, SpeedBnClose}) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    Chart1->viewport()->setProperty("Tag", 22);
    Chart1->viewport()->installEventFilter(this);
    Chart1->installEventFilter(this);
    for (QWidget *banner : std::initializer_list<QWidget *>{PanelGG, Label15, Label16, Label17, Label18, Label19}) {
        banner->setMouseTracking(true);
        banner->installEventFilter(this);
    }
}

void TfrmMain::WireSetupPanel()
{
    Connect(BnCeShi, &QPushButton::clicked, [this] { BnCeShiClick(); });
    Connect(BnQuXiao, &QPushButton::clicked, [this] { BnQuXiaoClick(); });
    connect(RadioBnOne, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guarded([this] { RadioBnOneClick(); });
    });
    connect(RadioBnTwo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guarded([this] { RadioBnTwoClick(); });
    });
    Connect(ShengRiDTPicker1, &QDateEdit::dateChanged, [this] { ShengRiDTPicker1Change(); });
    Connect(ShengRiDTPicker2, &QDateEdit::dateChanged, [this] { ShengRiDTPicker2Change(); });
    Connect(ZhiDingDTPicker, &QDateEdit::dateChanged, [this] { ZhiDingDTPickerChange(); });
    for (QLineEdit *box : std::initializer_list<QLineEdit *>{EdZongHe1, EdZhiLi1, EdTiLi1, EdQingXu1, EdZongHe2,
                                                            EdZhiLi2, EdTiLi2, EdQingXu2}) {
        Connect(box, &QLineEdit::textChanged, [this, box] { EdZongHe1Change(box); });
        // A phone's numeric keyboard: the values are whole numbers, signed.
        box->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }

    // Dragging the panel, and the keys it handles (see eventFilter).
    for (QWidget *handle : std::initializer_list<QWidget *>{PanelLR, GroupBox1, GroupBox2})
        handle->installEventFilter(this);
    // The controls that page with PgUp/PgDn keep those keys while focused (see eventFilter).
    for (QWidget *pager : std::initializer_list<QWidget *>{ZhiDingDTPicker, ShengRiDTPicker1, ShengRiDTPicker2})
        pager->installEventFilter(this);
}

void TfrmMain::WireListPanel()
{
    Connect(Button3, &QPushButton::clicked, [this] { Button3Click(); });
    for (QWidget *watched : std::initializer_list<QWidget *>{PanelMemo, LabelRxDay, Memo})
        watched->installEventFilter(this);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    auto *widget = qobject_cast<QWidget *>(watched);

    if (watched == Chart1 && type == QEvent::Resize) {
        // The banner is aligned to the top of the chart's inside.
        PanelGG->setGeometry(1, 1, Chart1->width() - 2, 45);
        PlaceLegendRow();
        return false;
    }

    // A finger on the chart shows its hint as the mouse over it does.
    const bool pointed = type == QEvent::MouseMove || (type == QEvent::TouchBegin && watched == Chart1->viewport());
    if (pointed && widget && widget->isEnabled()) {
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
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
            Guarded([this] { PanelGGClick(); });
        // A label keeps its release: passed on, it would reach the banner as a second click.
        return watched != PanelGG;
    }

    // The panels' controls as far as they are made: an event never makes a panel.
    const QObject *memo = Memo.Peek();
    const QObject *setup = PanelLR.Peek();
    if (type == QEvent::ShortcutOverride && (qobject_cast<QDateEdit *>(watched) || watched == memo)) {
        // PgUp/PgDn page a focused date picker or the result list, as in any spin box or
        // text, rather than step the chart's period (a step would also close the set-up
        // panel a picker is on, and rewrite the list being read). A picker keeps them with
        // Ctrl too; from the list Ctrl+PgUp/Ctrl+PgDn step the year, as from the chart.
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
            && (watched != memo || !(key->modifiers() & Qt::ControlModifier))) {
            event->accept();
            return true;
        }
        return false;
    }

    if (watched == setup && type == QEvent::KeyPress) {
        // Return and Escape that no control of the set-up panel took: as in a dialog, Return
        // runs the test (or cancels on a focused 取消) and Escape cancels.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QPushButton *button = BnQuXiao->hasFocus() ? BnQuXiao : BnCeShi;
            Guarded([button] { button->click(); });
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Guarded([this] { BnQuXiao->click(); });
            return true;
        }
        return false;
    }

    const bool dragHandle = watched == setup || watched == GroupBox1.Peek() || watched == GroupBox2.Peek()
                            || watched == PanelMemo.Peek() || watched == LabelRxDay.Peek();
    if (dragHandle && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove
                       || type == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press that a child control passed up (a label, a disabled group) is not a
        // press on the panel's own surface.
        if (type == QEvent::MouseButtonPress && watched != LabelRxDay.Peek()
            && widget->childAt(mouse->position().toPoint()))
            return false;
        Guarded([&] {
            if (type == QEvent::MouseButtonPress)
                PanelLRMouseDown(watched, mouse);
            else if (type == QEvent::MouseMove)
                PanelLRMouseMove(watched, mouse);
            else
                PanelLRMouseUp(watched, mouse);
        });
        return true;
    }

    return QMainWindow::eventFilter(watched, event);
}
