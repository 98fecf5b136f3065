// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Status-bar hints, the banner, the About and Help windows, dragging the floating panels.
#include "main.h"

#include "about.h"
#include "chartview.h"
#include "desktop.h"
#include "help.h"
#include "settings.h"

#include <QLabel>
#include <QMouseEvent>

// Writes status-bar hints as the pointer moves over controls, opens the help and about windows and
// the banner's mail link, and drags the floating panels. A hint is picked by the sender's tag,
// with its own text for the chart on touch screens. A drag spans three handlers: the press stores
// the grab point, each move shifts the panel by the offset from it, and the release ends the drag.
void TfrmMain::SpeedBnNewMouseMove(QObject *Sender)
{
    static const char *const hints[] = {
        "  操作提示：输入生日、日期等原始数据，以便进行测试。",
        "  操作提示：打开列表窗口，以文本的方式显示测试结果。",
        "  操作提示：系统默认方式进行测试。",
        "  操作提示：设定预想的数值进行测试，测出该节律值是哪几天。",
        "  操作提示：设定具体日期进行测试，测出该日期的节律值是多少。",
        "  操作提示：测试上一年的节律值。",
        "  操作提示：测试上一月的节律值。",
        "  操作提示：测试下一月的节律值。",
        "  操作提示：测试下一年的节律值。",
        "  操作提示：一次测试一年的节律值。",
        "  操作提示：一次测试一月的节律值。",
        "  操作提示：关于使用方法、生物节律------的介绍。",
        "  操作提示：版本、作者及其他。",
        "  操作提示：退出（关闭）该软件。",
        "  操作提示：按左键往右下拖动放大曲线，往左拖动还原曲线；按右键拖动可移动曲线。",
    };
    const int tag = TagOf(Sender);
    // Tags 8 to 22 map to hints 0 to 14, so a new hint needs this range widened too; other tags
    // leave the panes as they are.
    if (tag < 8 || tag > 22)
        return;
    const bool touch = tag == 22 && Desktop::TouchScreen();
    StatusPanels[1]->setText(touch ? TouchChartHint() : QString::fromUtf8(hints[tag - 8]));
    if (tag == 22)
        StatusPanels[2]->setText(QStringLiteral("  警告提示："));
}

QString TfrmMain::TouchChartHint()
{
    return QStringLiteral("  操作提示：单指轻点显示当天数值；单指往右下拖动放大曲线，往左拖动还原曲线；双指拖动可移动曲线；"
                          "双指张合可缩放曲线；长按打开菜单（保存、复制、打印）。");
}

void TfrmMain::PanelGGMouseMove()
{
    StatusPanels[1]->setText(QStringLiteral("  操作提示：请求免费赠送Korvexa。"));
    // AnnounceStep speaks this pane's text after a step while the banner is showing.
    StatusPanels[2]->setText(QStringLiteral("  提示：超市软件，商场利器！"));
}

void TfrmMain::PanelGGClick()
{
    Desktop::OpenUrl(ContactMailLink(QStringLiteral("请求免费赠送Korvexa")));
}

void TfrmMain::SpeedBnHelpClick()
{
    Desktop::ShowModal(new TfrmHelp(this));
}

void TfrmMain::SpeedBnAboutClick()
{
    Desktop::ShowModal(new TfrmAbout(this));
}

void TfrmMain::SpeedBnCloseClick()
{
    close();
}

void TfrmMain::PanelLRMouseDown(QObject *, QMouseEvent *event)
{
    Desktop::SetScreenCursor(Qt::SizeAllCursor);
    const QPoint at = event->position().toPoint();
    DragX = at.x();
    DragY = at.y();
}

void TfrmMain::PanelLRMouseMove(QObject *, QMouseEvent *event)
{
    // The move cursor is the drag flag: it is up from the press until the release.
    if (Desktop::ScreenCursor() != Qt::SizeAllCursor)
        return;
    // Both panels share this handler; a showing list panel takes the drag, otherwise the set-up
    // panel does.
    QWidget *panel = PanelMemo.Peek() && PanelMemo->isVisibleTo(Chart1) ? PanelMemo.get() : PanelLR.get();
    const QPoint at = event->position().toPoint();
    // Positions are relative to the widget, which moves along, so the grab point stays fixed:
    // grabbed at y 10 and now at 14, the panel drops by 4 and the pointer is at 10 again.
    panel->move(panel->x(), panel->y() + at.y() - DragY);
    panel->move(panel->x() + at.x() - DragX, panel->y());
}

void TfrmMain::PanelLRMouseUp(QObject *, QMouseEvent *)
{
    Desktop::SetScreenCursor(Qt::ArrowCursor);
}
