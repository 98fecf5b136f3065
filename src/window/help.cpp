// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "help.h"

#include "desktop.h"
#include "fingerscroll.h"
#include "flowtext.h"
#include "look.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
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
    // A touch screen is a phone's or a tablet's, narrower than the text's lines: there
    // its paragraphs flow at the screen's width.
    Memo->setPlainText(Desktop::TouchScreen() ? FlowText::ForAnyWidth(HelpText()) : HelpText());
    FingerScroll::Attach(Memo);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
    if (Desktop::TouchScreen()) {
        BnClose = new QPushButton(QStringLiteral("关闭"), this);
        BnClose->setObjectName(QStringLiteral("BnClose"));
        connect(BnClose, &QPushButton::clicked, this, &QDialog::close);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(6, 6, 6, 6);
        row->addStretch();
        row->addWidget(BnClose);
        layout->addLayout(row);
    }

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
