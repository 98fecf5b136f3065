// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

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

QString AskSaveFileName(QWidget *parent, SaveRequest &request)
{
    if (CurrentHooks().saveFileName)
        return CurrentHooks().saveFileName(parent, request);
    return SaveFileDialog(parent, request);
}

QString SaveFileDialog(QWidget *parent, SaveRequest &request)
{
    // Qt's own dialog, so that the filter names and the behaviour are the same everywhere.
    QFileDialog dialog(parent, request.caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    dialog.selectFile(request.startPath);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    request.selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void CopyImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

void Print(QWidget *parent, const QString &documentName, const std::function<void(QPrinter *)> &paint)
{
    if (CurrentHooks().print) {
        CurrentHooks().print(parent, documentName, paint);
        return;
    }
    PrintPreview(parent, documentName, paint);
}

void PrintPreview(QWidget *parent, const QString &documentName, const std::function<void(QPrinter *)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(AppTitle());
    preview.setWindowModality(Qt::ApplicationModal);
    if (parent)  // its own size shows too little of the page to judge it
        preview.resize(parent->window()->size() * 4 / 5);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *target) { paint(target); });
    preview.exec();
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
