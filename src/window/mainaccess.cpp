// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "mainaccess.h"

#include "accessibility.h"
#include "announcer.h"
#include "chartview.h"
#include "desktop.h"
#include "main.h"
#include "spoken.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChart>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>

namespace {

// The shortcuts of a command: its keys, and where the desktop gives it a second choice
// (in a browser), that one too.
QList<QShortcut *> ShortcutsFor(TfrmMain &window, const QKeySequence &keys)
{
    const QList<QKeySequence> choices = Desktop::CommandKeys(keys);
    QList<QShortcut *> found;
    for (QShortcut *shortcut : window.findChildren<QShortcut *>()) {
        if (choices.contains(shortcut->key()))
            found.append(shortcut);
    }
    return found;
}

// A test's result as a reader hears it: the period, the ages and, when the run opened a
// list, its first lines.
void AnnounceRun(TfrmMain &window)
{
    if (window.DayCount == 0)
        return;
    QStringList lines{window.PanelYM->text()};
    lines << Spoken::AgeLines(Calendar.Days1, Calendar.Days2, window.CombinedTest());
    if (window.PickedMode != 1 && !window.PanelMemo.IsHidden())
        lines << Spoken::TextLines(window.Memo->toPlainText(), Spoken::ListLinesSpoken);
    Announcer::Of(&window)->Say(lines);
}

// A step's new period, and the banner's notice when the step brought it up. A refused
// step has warned instead, and the warning is all that is spoken.
void AnnounceStep(TfrmMain &window)
{
    QStringList lines{window.PanelYM->text()};
    if (!window.PanelGG->isHidden() && window.DayCount != 0)
        lines << window.StatusPanels[2]->text();
    Announcer::Of(&window)->Say(lines);
}

} // namespace

namespace MainAccess {

void Attach(TfrmMain &window)
{
    new ChartReader(window);
    new Announcer(&window);

    // Spoken after the window's own handlers, which were connected first.
    for (QAbstractButton *run : {window.SpeedBnYear, window.SpeedBnMonth})
        QObject::connect(run, &QAbstractButton::clicked, &window, [&window] { AnnounceRun(window); });
    for (QAbstractButton *step : {window.UpBnYear, window.UpBnMonth, window.DownBnMonth, window.DownBnYear})
        QObject::connect(step, &QAbstractButton::clicked, &window, [&window] { AnnounceStep(window); });

    // A key user lands where the opened panel is worked: the first birthday, the list.
    // (These run after the shortcut's own click.)
    for (QShortcut *start : ShortcutsFor(window, QKeySequence(Qt::CTRL | Qt::Key_N))) {
        QObject::connect(start, &QShortcut::activated, &window, [&window] {
            if (window.PanelLR.Peek() && window.PanelLR->isVisible())
                window.ShengRiDTPicker1->setFocus(Qt::ShortcutFocusReason);
        });
    }
    for (QShortcut *list : ShortcutsFor(window, QKeySequence(Qt::CTRL | Qt::Key_L))) {
        QObject::connect(list, &QShortcut::activated, &window, [&window] {
            if (window.PanelMemo.Peek() && window.PanelMemo->isVisible())
                window.Memo->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

void AttachSetupPanel(TfrmMain &window)
{
    // Spoken after the window's own handler, which was connected first.
    QObject::connect(window.BnCeShi, &QAbstractButton::clicked, &window, [&window] { AnnounceRun(window); });
}

void AttachListPanel(TfrmMain &window)
{
    Accessibility::MakeListReadable(window.Memo);
}

} // namespace MainAccess

// ---- the chart's day in focus ----------------------------------------------------

ChartReader::ChartReader(TfrmMain &window)
    : ChartDescription(window.Chart1)
    , m_window(window)
{
    setObjectName(QStringLiteral("ChartReader"));
    window.Chart1->installEventFilter(this);
}

int ChartReader::FirstDay() const
{
    // Record 0 is the month's eve in the month span and 1 January in the year span.
    return m_window.YearSpan() ? 0 : 1;
}

int ChartReader::LastDay() const
{
    return FirstDay() + m_window.DayCount - 1;
}

int ChartReader::Day() const
{
    if (m_window.DayCount == 0)
        return -1;
    return qBound(FirstDay(), m_day, LastDay());
}

QString ChartReader::Text() const
{
    QString text = m_window.PanelYM->text().trimmed();
    const QString tip = m_window.CurveTipText(Day());
    if (!tip.isEmpty())
        text += QLatin1Char('\n') + tip;
    return text;
}

void ChartReader::MoveTo(int day)
{
    m_day = day;
    ChartView *chart = m_window.Chart1;
    QAccessibleEvent event(chart, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    const QString tip = m_window.CurveTipText(Day());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8's bridge sends the new description with the event, and a screen reader speaks
    // it for the focused chart; older Qt sends none, so the day is announced.
    Announcer::Of(chart)->Say(tip);
#endif
    // Sighted key users get the hover tip at the day, on the critical line.
    const QPointF at = chart->chart()->mapToPosition(QPointF(Day(), 0), m_window.Series7);
    const QPoint onView = chart->mapFromScene(at);
    QToolTip::showText(chart->viewport()->mapToGlobal(onView), tip, chart);
}

bool ChartReader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_window.DayCount == 0)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int day = Day();
    switch (key->key()) {
    case Qt::Key_Left:
        MoveTo(qMax(FirstDay(), day - 1));
        return true;
    case Qt::Key_Right:
        MoveTo(qMin(LastDay(), day + 1));
        return true;
    case Qt::Key_Home:
        MoveTo(FirstDay());
        return true;
    case Qt::Key_End:
        MoveTo(LastDay());
        return true;
    default:
        return false;
    }
}
