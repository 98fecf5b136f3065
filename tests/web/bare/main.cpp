// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// An empty Qt window with an OK button: as little as a Qt program for the web can show.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("bare"), QStringLiteral("bare"), QMessageBox::Ok);
    box.show();
    return app.exec();
}
