// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// What the desktop unit does the same way on every platform: the test hooks in front of
// the sound, the message box, the save dialog, printing and the clock; links, the
// clipboard and the application-wide cursor, which Qt serves alike everywhere. The rest is
// each platform's own, in the file the build picks for it (see desktop_platform.h).
#include "desktop.h"

#include "desktop_platform.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace Desktop {

namespace {
Hooks &Installed()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

const Hooks &CurrentHooks()
{
    return Installed();
}

QString AppTitle()
{
    return QStringLiteral("Velnari测试");
}

void Beep()
{
    if (CurrentHooks().beep)
        CurrentHooks().beep();
    else
        Platform::Beep();
}

void ShowMessage(QWidget *parent, const QString &text, const std::function<void()> &then)
{
    if (CurrentHooks().message) {
        CurrentHooks().message(parent, text);
        if (then)
            then();
        return;
    }
    Platform::RunModal(new QMessageBox(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, parent), then);
}

void ShowModal(QDialog *dialog)
{
    Platform::RunModal(dialog, {});
}

QList<QKeySequence> CommandKeys(const QKeySequence &keys)
{
    if (keys.count() == 1 && Platform::KeysTakenByHost().contains(keys[0]))
        return {keys, QKeySequence(Qt::ALT | keys[0].key())};
    return {keys};
}

void OpenUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void AskSaveFileName(QWidget *parent, const SaveRequest &request,
                     const std::function<void(const QString &path, const SaveRequest &answered)> &then)
{
    if (CurrentHooks().saveFileName) {
        SaveRequest answered = request;
        const QString path = CurrentHooks().saveFileName(parent, answered);
        if (!path.isEmpty())
            then(path, answered);
        return;
    }
    Platform::AskSaveFileName(parent, request, then);
}

void CopyImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

void Print(QWidget *parent, const QString &documentName, const PagePainter &paint)
{
    if (CurrentHooks().print) {
        CurrentHooks().print(parent, documentName, paint);
        return;
    }
    PrintPreview(parent, documentName, paint);
}

QDateTime Now()
{
    if (CurrentHooks().now)
        return CurrentHooks().now();
    return QDateTime::currentDateTime();
}

bool TouchScreen()
{
    if (CurrentHooks().touchScreen)
        return CurrentHooks().touchScreen();
    return Platform::TouchScreen();
}

bool ChooseDate(QWidget *picker, const QDate &date, const QDate &minimum, const QDate &maximum,
                const DateChosen &then)
{
    if (CurrentHooks().chooseDate)
        return CurrentHooks().chooseDate(picker, date, then);
    return Platform::ChooseDate(picker, date, minimum, maximum, then);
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
    Installed() = hooks;
}

void ResetHooks()
{
    Installed() = Hooks{};
}

QByteArray A4LandscapePdf(const QString &title, int resolution, const PagePainter &paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(resolution);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        pdf.setTitle(title);
        pdf.setCreator(AppTitle());
        paint(&pdf);
    }
    return bytes;
}

} // namespace Desktop
