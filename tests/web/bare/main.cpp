// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// An empty Qt window with an OK button: as little as a Qt program for the web can show.
// The application and the box outlive main(), as the program's do (Desktop::MakeApplication):
// Qt's exec() hands the browser back its event loop by throwing through main(), which with
// WebAssembly's own exceptions destroys what main() holds on the way out. The application
// keeps a reference to its arguments: its own, never gone (the page passes none).
#include <QApplication>
#include <QMessageBox>

int main(int, char *[])
{
    static int count = 1;
    static char name[] = "bare";
    static char *words[] = {name, nullptr};
    auto *app = new QApplication(count, words);
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("bare"), QStringLiteral("bare"), QMessageBox::Ok);
    box->show();
    return app->exec();
}
