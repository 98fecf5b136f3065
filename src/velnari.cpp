// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Program entry: the application object, the main window and the event loop.
#include "desktop.h"
#include "look.h"
#include "main.h"
#include "qtchinese.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    const Desktop::Application app = Desktop::MakeApplication(argc, argv);
    QtChinese::Install(app.get());
    Desktop::LoadFaces();
    Desktop::PrepareInput(app.get());
    Look::SetApplicationFont();
    QApplication::setApplicationName(Desktop::AppTitle());
    QApplication::setDesktopFileName(QStringLiteral("example.velnari.Velnari"));
    QObject::connect(app.get(), &QGuiApplication::lastWindowClosed, &Desktop::ProgramClosed);

    try {
        frmMain = new TfrmMain;
        // Windows without a parent (the last-resort error box) take the main window's icon.
        QApplication::setWindowIcon(frmMain->windowIcon());
        frmMain->show();
        app->exec();
    } catch (const std::exception &e) {
        // Handlers catch their own errors; this is the last resort of start-up.
        Desktop::ShowMessage(nullptr, QString::fromUtf8(e.what()));
    }
    delete frmMain;
    return 0;
}
