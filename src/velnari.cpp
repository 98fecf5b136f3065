// Program entry: the application object, the main window and the event loop.
#include "desktop.h"
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Desktop::AppTitle());
    QApplication::setDesktopFileName(QStringLiteral("io.velnari.Velnari"));

    frmMain = new TfrmMain;
    frmMain->show();
    app.exec();
    delete frmMain;
    return 0;
}
