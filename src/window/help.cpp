// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "help.h"

#include "fingerscroll.h"
#include "look.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmHelp::TfrmHelp(QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("帮助"));
    Look::FillBackground(this, Look::BtnFace());

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setFont(Look::Song(16));
    Look::SetColour(Memo, QPalette::Base, Look::InfoBk());
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setPlainText(HelpText());
    FingerScroll::Attach(Memo);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);

    resize(631, 419);
    move(84, 98);
}

QString TfrmHelp::HelpText()
{
    QFile file(QStringLiteral(":/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    // The file's last line ends with a newline like every other; the memo has no line after it.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
