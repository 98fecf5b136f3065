// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "datepicker.h"

#include "desktop.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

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

bool DatePicker::event(QEvent *event)
{
    // The spin box hands input-method text straight to its line edit, past the typing above.
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (input->preeditString().isEmpty() && !input->commitString().isEmpty() && input->replacementLength() == 0) {
            for (const QChar c : input->commitString()) {
                const int digit = c.digitValue();
                const QString text = digit >= 0 ? QString(QChar(u'0' + digit)) : QString(c);
                const int key = digit >= 0 ? Qt::Key_0 + digit : Qt::Key_unknown;
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                keyPressEvent(&press);
            }
            event->accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    m_movedOn = false;
    QDateEdit::focusOutEvent(event);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // On a touch screen a tap asks for the whole date at once, where the platform has an
    // entry of its own for it; the date set goes through setDate as a typed one does.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && Desktop::TouchScreen()) {
        QPointer<DatePicker> self(this);
        const auto chosen = [self](const QDate &date) {
            if (self && self->isEnabled())
                self->setDate(date);
        };
        if (Desktop::ChooseDate(this, date(), minimumDate(), maximumDate(), chosen))
            return true;
    }
    // A click (not a drag, which selects on its own) selects the section it hit.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        m_movedOn = false;
        setSelectedSection(currentSection());
    }
    return QDateEdit::eventFilter(watched, event);
}
