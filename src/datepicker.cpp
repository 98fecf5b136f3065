// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "datepicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

bool IsSeparatorSign(const QString &text)
{
    return text.size() == 1 && text[0].isPrint() && !text[0].isLetterOrNumber();
}

// The separator that the display format puts between its first two sections.
QString FormatSeparator(const QString &format)
{
    for (const QChar c : format) {
        if (!c.isLetter())
            return QString(c);
    }
    return QStringLiteral("/");
}

} // namespace

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (plain && IsSeparatorSign(text)) {
        const bool movedOn = m_movedOn;
        m_movedOn = false;
        if (movedOn) {
            event->accept();
            return;
        }
        // Qt moves on only at the format's own separator; "-" or "." mean the same.
        const QString separator = FormatSeparator(displayFormat());
        if (text != separator) {
            QKeyEvent same(event->type(), Qt::Key_Slash, event->modifiers(), separator);
            QDateEdit::keyPressEvent(&same);
            event->setAccepted(same.isAccepted());
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    m_movedOn = plain && text.size() == 1 && text[0].isDigit() && currentSectionIndex() != section;
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    m_movedOn = false;
    QDateEdit::focusOutEvent(event);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // A click (not a drag, which selects on its own) selects the section it hit.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        m_movedOn = false;
        setSelectedSection(currentSection());
    }
    return QDateEdit::eventFilter(watched, event);
}
