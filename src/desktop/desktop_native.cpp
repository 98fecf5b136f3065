// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The two native desktops, Debian and Windows. A modal window holds up its caller in a
// nested event loop (exec()), so whatever follows it runs before the call returns. Files
// are saved where Qt's own save dialog says, printing goes through Qt's print preview, and
// the alert is the system's beep. The system has the fonts. What differs between the two
// (the faces, where Qt's dialog leaves its settings) is in desktop_unix.cpp and
// desktop_windows.cpp.
#include "desktop_platform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>

namespace Desktop {

namespace Platform {

void Beep()
{
    QApplication::beep();
}

void RunModal(QDialog *dialog, const std::function<void()> &then)
{
    QPointer<QDialog> guard(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    delete guard;
    if (then)
        then();
}

QList<QKeyCombination> KeysTakenByHost()
{
    return {};
}

// The desktops keep their mouse-sized controls, touch screen or not.
bool TouchScreen()
{
    return false;
}

// The date pickers' own sections serve the mouse and the keyboard.
bool ChooseDate(QWidget *, const QDate &, const QDate &, const QDate &, const DateChosen &)
{
    return false;
}

// A desktop's panels close with their own controls and keys.
void CloseOnBack(QWidget *, const std::function<void()> &)
{
}

void AskSaveFileName(QWidget *parent, const SaveRequest &request,
                     const std::function<void(const QString &path, const SaveRequest &answered)> &then)
{
    SaveRequest answered = request;
    const QString path = SaveFileDialog(parent, answered);
    if (!path.isEmpty())
        then(path, answered);
}

} // namespace Platform

namespace {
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
            Platform::ForgetEmptySharedSettings(emptied);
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

Application MakeApplication(int &argc, char **argv)
{
    return {new QApplication(argc, argv), [](QApplication *app) { delete app; }};
}

// The system has the fonts.
void LoadFaces()
{
}

// Qt's menus and drags wait in their own event loops, as they should.
void PrepareInput(QApplication *)
{
}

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

// Written whole or not at all: into a file beside it, put in place once complete.
bool SaveFile(const QString &path, const QByteArray &data, QString *error)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    // A write that stops short (a full disk) reports no error; the next one says why.
    for (qint64 done = 0; written && done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        written = n > 0;
        done += n;
    }
    // Flushed here, as commit() would put an empty file in place when writing out the
    // last buffered bytes fails.
    if (written && file.flush() && file.commit())
        return true;
    const QString reason = file.errorString();
    file.cancelWriting();
    if (!folder.exists())
        *error = QStringLiteral("文件夹“%1”不存在。").arg(QDir::toNativeSeparators(folder.filePath()));
    else if (!folder.isDir())
        *error = QStringLiteral("“%1”不是文件夹。").arg(QDir::toNativeSeparators(folder.filePath()));
    else
        *error = QStringLiteral("无法写入（%1）。").arg(reason);
    return false;
}

void PrintPreview(QWidget *parent, const QString &documentName, const PagePainter &paint)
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

// A desktop has nothing more to do: the program ends.
void ProgramClosed()
{
}

} // namespace Desktop
