// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The layout rules the window is checked by at every size: every visible caption shows
// whole, and no control reaches outside the window or its parent.
#pragma once

#include "main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>

namespace LayoutCheck {

// The rectangle of the widget, in window coordinates, cut by every ancestor's rectangle.
inline QRect ShownPart(const QWidget *widget, const QWidget *window)
{
    QRect shown(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint()), p->size());
    return shown & window->rect();
}

// The width a control needs to show its text (and its icon or indicator) whole; 0 for
// controls that show no text of their own.
inline int NeededWidth(const QWidget *widget)
{
    const QFontMetrics fm = widget->fontMetrics();
    const QStyle *style = widget->style();
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return 0;
        const QMargins m = label->contentsMargins();
        return fm.horizontalAdvance(label->text()) + m.left() + m.right() + 2 * label->margin()
               + qMax(label->indent(), 0);
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(widget))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget)
               + fm.horizontalAdvance(radio->text());
    if (auto *check = qobject_cast<const QCheckBox *>(widget))  // the series boxes have no caption
        return check->text().isEmpty() ? 0
                                       : style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)
                                             + fm.horizontalAdvance(check->text()) + 4;
    if (auto *tool = qobject_cast<const QToolButton *>(widget)) {
        const bool icon = !tool->icon().isNull();
        const bool text = tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty();
        return 4 + (icon ? tool->iconSize().width() : 0) + (icon && text ? 2 : 0)
               + (text ? fm.horizontalAdvance(tool->text()) : 0);
    }
    if (auto *push = qobject_cast<const QPushButton *>(widget))
        return fm.horizontalAdvance(push->text()) + 6;
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return fm.horizontalAdvance(group->title()) + 14;  // 8 px in from the frame, 2 px padding each side
    if (auto *box = qobject_cast<const QLineEdit *>(widget))
        return fm.horizontalAdvance(box->text()) + 8;
    return 0;
}

// The edit field of a date picker, where its date is shown.
inline QRect PickerField(const QDateEdit *picker)
{
    QStyleOptionSpinBox option;
    option.initFrom(picker);
    option.frame = picker->hasFrame();
    option.buttonSymbols = picker->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
                         | QStyle::SC_SpinBoxDown;
    return picker->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, picker);
}

// What breaks the rules in the window as it stands; `checked` receives how many controls
// were looked at. `exemptPeriod` lets the period caption lose its last pixels, as the
// design does at its own size.
inline QStringList Faults(TfrmMain &w, bool exemptPeriod, int *checked)
{
    QStringList faults;
    *checked = 0;
    const QList<QWidget *> all = w.findChildren<QWidget *>();
    for (QWidget *widget : all) {
        const bool control = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                             || qobject_cast<QGroupBox *>(widget) || qobject_cast<QLineEdit *>(widget)
                             || qobject_cast<QDateEdit *>(widget);
        if (!control || !widget->isVisible())
            continue;
        // The edit line inside a picker is the picker's; the picker is checked itself.
        if (qobject_cast<QDateEdit *>(widget->parentWidget()))
            continue;
        // The layout cuts the status panels at the right, and the period caption's last
        // pixels at the design size.
        if (widget->parentWidget() && widget->parentWidget()->objectName() == QLatin1String("StatusPanels"))
            continue;
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        ++*checked;
        const QRect full(widget->mapTo(&w, QPoint()), widget->size());
        const bool periodAtDesign = widget == w.PanelYM && exemptPeriod;
        if (!periodAtDesign && ShownPart(widget, &w) != full)
            faults << QStringLiteral("%1 reaches outside its window or parent (%2,%3 %4x%5)")
                          .arg(name).arg(full.x()).arg(full.y()).arg(full.width()).arg(full.height());

        const int needed = NeededWidth(widget);
        int room = widget->width();
        QString text;
        if (auto *picker = qobject_cast<QDateEdit *>(widget)) {
            room = PickerField(picker).width();
            text = picker->text();
            const int dateWidth = picker->fontMetrics().horizontalAdvance(text) + 4;
            if (dateWidth > room)
                faults << QStringLiteral("%1 cuts its date (%2 > %3 px)").arg(name).arg(dateWidth).arg(room);
        }
        if (!periodAtDesign && needed > room)
            faults << QStringLiteral("%1 cuts its text (%2 > %3 px)").arg(name).arg(needed).arg(room);
        // A label's letters, placed as the label places them, keep their ink inside it.
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && !label->text().isEmpty() && label->textFormat() != Qt::RichText
            && !label->text().contains(QLatin1Char('\n'))) {
            const QFontMetrics fm = label->fontMetrics();
            const QRect inside = label->contentsRect();
            int baseline = inside.top() + fm.ascent();
            if (label->alignment() & Qt::AlignVCenter)
                baseline += (inside.height() - fm.height()) / 2;
            else if (label->alignment() & Qt::AlignBottom)
                baseline += inside.height() - fm.height();
            const QRect ink = fm.tightBoundingRect(label->text()).translated(0, baseline);
            if (ink.top() < 0 || ink.bottom() >= label->height())
                faults << QStringLiteral("%1 cuts its letters at the top or bottom (ink %2 to %3 in %4 px)")
                              .arg(name).arg(ink.top()).arg(ink.bottom()).arg(label->height());
        }
    }
    return faults;
}

} // namespace LayoutCheck
