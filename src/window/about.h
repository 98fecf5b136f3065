// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QByteArray>
#include <QDialog>

class QLabel;
class QPushButton;

// The About window: name and version, a picture, the maker's web page and mail links.
// A fixed dialog, built afresh for every showing.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    // picture: the JPEG bytes for Image1; a damaged picture leaves the frame empty.
    explicit TfrmAbout(QWidget *parent = nullptr, const QByteArray &picture = PictureBytes());

    // The picture kept in the resources.
    static QByteArray PictureBytes();

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *Button1 = nullptr;

    void Label5Click();
    void Label6Click();
    void Button1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ArrangeForFinger();  // on a touch screen
};
