// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <shlwapi.h>
#endif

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

#if defined(Q_OS_WIN)
// Every Windows 10 and 11 has these; KaiTi took the place of KaiTi_GB2312 there, and
// the bitmap faces Courier and MS Sans Serif live on as Courier New and Microsoft Sans
// Serif, whose Chinese comes from SimSun as on a Chinese Windows.
QStringList FaceFamilies(Face face)
{
    switch (face) {
    case Face::Song:
        return {QStringLiteral("SimSun"), QStringLiteral("NSimSun")};
    case Face::Kai:
        return {QStringLiteral("KaiTi_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("SimSun")};
    case Face::Hei:
        return {QStringLiteral("SimHei"), QStringLiteral("SimSun")};
    case Face::Mono:
        return {QStringLiteral("Courier New"), QStringLiteral("SimSun")};
    case Face::SmallSans:
        return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("SimSun")};
    case Face::Application:
        return {QStringLiteral("Microsoft YaHei")};
    }
    return {};
}
#else
// Debian's fonts. AR PL UMing is not used for Song: it carries bitmap strikes for some
// small sizes, which FreeType prefers to the outlines (jagged text beside smooth text of
// the same face), and its Latin "l" reads as "1". AR PL UKai shares that "l", so a Latin
// serif comes first for Kai; it has no Chinese, so only the letters and digits are its.
QStringList FaceFamilies(Face face)
{
    switch (face) {
    case Face::Song:
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    case Face::Kai:
        return {QStringLiteral("DejaVu Serif"), QStringLiteral("AR PL UKai CN"),
                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    case Face::Hei:
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")};
    case Face::Mono:
        return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC"),
                QStringLiteral("Noto Sans CJK SC")};
    case Face::SmallSans:
        return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    case Face::Application:
        return {QStringLiteral("Noto Sans CJK SC")};
    }
    return {};
}
#endif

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

namespace {
#if defined(Q_OS_WIN)
// Settings with no key left: the organisation's registry keys go, if nothing else is in them.
void ForgetEmptySharedSettings(const QString &)
{
    SHDeleteEmptyKeyW(HKEY_CURRENT_USER, L"Software\\QtProject\\OrganizationDefaults");
    SHDeleteEmptyKeyW(HKEY_CURRENT_USER, L"Software\\QtProject");
}
#else
void ForgetEmptySharedSettings(const QString &fileName)
{
    if (QFileInfo(fileName).size() == 0)
        QFile::remove(fileName);
}
#endif

// Qt's file dialog remembers its folders, history and view in the settings that every Qt
// program of the user shares (HKEY_CURRENT_USER\Software\QtProject on Windows,
// ~/.config/QtProject.conf elsewhere). The program keeps nothing between runs: once the
// dialog is gone, those settings are put back as they were before it opened.
class SharedDialogSettings
{
public:
    SharedDialogSettings()
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization());
        m_existed = !settings.allKeys().isEmpty();
        settings.beginGroup(Group());
        for (const QString &key : settings.allKeys())
            m_values.insert(key, settings.value(key));
    }
    ~SharedDialogSettings()
    {
        QString emptied;
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization());
            settings.remove(Group());
            settings.beginGroup(Group());
            for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.endGroup();
            settings.sync();
            if (!m_existed && settings.allKeys().isEmpty())
                emptied = settings.fileName();
        }
        if (!emptied.isEmpty())
            ForgetEmptySharedSettings(emptied);
    }
    SharedDialogSettings(const SharedDialogSettings &) = delete;
    SharedDialogSettings &operator=(const SharedDialogSettings &) = delete;

private:
    static QString Organization() { return QStringLiteral("QtProject"); }
    static QString Group() { return QStringLiteral("FileDialog"); }

    bool m_existed = false;
    QVariantMap m_values;
};
} // namespace

QString SaveFileDialog(QWidget *parent, SaveRequest &request)
{
    const SharedDialogSettings restoredAfterTheDialog;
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
