// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

// The Help window: one long text in a box that fills the resizable window. Built afresh
// for every showing, so typed text and scrolling never outlive it.
class TfrmHelp : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget *parent = nullptr);

    // The help text kept in the resources, one memo line per text line.
    static QString HelpText();

    QPlainTextEdit *Memo = nullptr;
    // On a touch screen only: a close button a finger can hit (the window frame's own
    // close box is too small for one); nullptr with a mouse.
    QPushButton *BnClose = nullptr;
};
