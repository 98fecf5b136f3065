// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "accessibility.h"

#include "announcer.h"
#include "chartview.h"
#include "desktop.h"
#include "main.h"
#include "spoken.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>

namespace {

// Buttons as Qt exposes them, except that every action is a click: Qt's Toggle only
// flips the checked state (the click handlers never run), and its tool buttons click
// inside the action, so a modal window opened by the click would hold the caller until
// it closed. The click is queued, so the action returns at once.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAccessible::Role role() const override
    {
        const QAbstractButton *b = button();
        if (qobject_cast<const QRadioButton *>(b))
            return QAccessible::RadioButton;
        if (qobject_cast<const QCheckBox *>(b))
            return QAccessible::CheckBox;
        if (b->isCheckable()) {
            // The toolbar's mode and span groups: exactly one of each is down.
            if (b->autoExclusive() || (b->group() && b->group()->exclusive()))
                return QAccessible::RadioButton;
            return QAccessible::CheckBox;
        }
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton *b = button();
        if (b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        if (b->isDown())
            s.pressed = true;
        if (const auto *push = qobject_cast<const QPushButton *>(b);
            push && (push->isDefault() || push->property("DefaultButton").toBool()))
            s.defaultButton = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = button()->text();
            text.remove(QLatin1Char('&'));
        }
        return text;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (button()->isCheckable())
                names << toggleAction();
            names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() && name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!widget()->isEnabled())
            return;
        QAbstractButton *b = button();
        QMetaObject::invokeMethod(b, [b] { b->click(); }, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The chart with the controls that lie over it. Qt's scroll-area interface lists only
// its viewport and scroll bars, so the set-up panel, the result list, the series boxes
// and the banner would not be found by walking the tree.
class ChartAccessible : public QAccessibleWidget
{
public:
    explicit ChartAccessible(QWidget *chart)
        : QAccessibleWidget(chart, QAccessible::Chart)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            if (const auto *reader = widget()->findChild<ChartReader *>(QString(), Qt::FindDirectChildrenOnly))
                return reader->Text();
        }
        return QAccessibleWidget::text(t);
    }

    // The topmost shown control at the point; on the plot itself, the chart.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const auto *view = static_cast<const ChartView *>(widget());
        const QObjectList &children = view->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *child = qobject_cast<QWidget *>(*it);
            if (!child || child->isWindow() || !child->isVisible() || child == view->viewport())
                continue;
            if (QRect(child->mapToGlobal(QPoint(0, 0)), child->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(child);
        }
        return nullptr;
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ChartView"))
        return new ChartAccessible(widget);
    // The plain button classes only; Qt's inner buttons (calendar, tab bars) keep theirs.
    static const char *const buttons[] = {"QToolButton", "QPushButton", "QCheckBox", "QRadioButton"};
    for (const char *name : buttons) {
        if (className == QLatin1String(name))
            return new ButtonAccessible(static_cast<QAbstractButton *>(widget));
    }
    return nullptr;
}

// The button-clicking shortcut for `keys` that the window holds.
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

// The result list is read line by line with a caret that the arrow keys move, as in any
// text; the caret is not drawn, so the list looks as before. Each new list puts it on
// its first line with text, past the blank lines of its layout.
void MakeListReadable(TfrmMain &window)
{
    QPlainTextEdit *memo = window.Memo;
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setCursorWidth(0);
    const auto toFirstTextLine = [memo] {
        const int line = Spoken::FirstTextLine(memo->toPlainText());
        memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(line)));
    };
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, toFirstTextLine);
    toFirstTextLine();
}

} // namespace

namespace Accessibility {

void InstallFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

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
    MakeListReadable(window);
}

void AnnounceWarning(QLabel *panel)
{
    QAccessibleEvent event(panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    if (Announcer *announcer = Announcer::Of(panel))
        announcer->Warn(panel->text());
}

} // namespace Accessibility

// ---- the chart's day in focus ----------------------------------------------------

ChartReader::ChartReader(TfrmMain &window)
    : QObject(window.Chart1)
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
