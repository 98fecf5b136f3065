#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>

namespace Desktop {

namespace {
Hooks &CurrentHooks()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

QString AppTitle()
{
    return QStringLiteral("Velnari测试");
}

void Beep()
{
    if (CurrentHooks().beep)
        CurrentHooks().beep();
    else
        QApplication::beep();
}

void ShowMessage(QWidget *parent, const QString &text)
{
    if (CurrentHooks().message) {
        CurrentHooks().message(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void OpenUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QDateTime Now()
{
    if (CurrentHooks().now)
        return CurrentHooks().now();
    return QDateTime::currentDateTime();
}

void SetScreenCursor(Qt::CursorShape shape)
{
    // Only one override is ever kept, so a release always restores the controls' own cursors.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (shape != Qt::ArrowCursor)
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

Qt::CursorShape ScreenCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

void SetHooks(const Hooks &hooks)
{
    CurrentHooks() = hooks;
}

void ResetHooks()
{
    CurrentHooks() = Hooks{};
}

} // namespace Desktop
