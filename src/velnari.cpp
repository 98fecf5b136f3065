// Program entry: the application object, the main window and the event loop.
#include "desktop.h"
#include "main.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Desktop::AppTitle());
    QApplication::setDesktopFileName(QStringLiteral("example.velnari.Velnari"));

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    frmMain = new TfrmMain;
    frmMain->show();
    app.exec();
    delete frmMain;
    return 0;
}
