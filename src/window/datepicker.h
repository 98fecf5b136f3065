// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QDateEdit>

// A date picker that takes typed dates as desktop date pickers do: a click into a
// section selects it, so that typing replaces it, and a separator typed right after a
// section was completed (and the picker moved on by itself) is not taken as a second
// move. Any separator sign moves on to the next section, whatever the date format's is.
// Text that comes through an input method (every typed character in a web browser, or a
// Chinese input method's full-width digits) is taken as those keys. On a touch screen a
// tap offers the platform's own date entry (Desktop::ChooseDate), where there is one.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_movedOn = false;  // the last key completed a section and moved to the next
};
