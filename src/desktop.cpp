// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "desktop.h"

#include "chartexport.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>

#include <algorithm>
#include <iterator>

#if defined(Q_OS_WASM)
#include <QHash>
#include <QInputDialog>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/val.h>
#else
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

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

#if defined(Q_OS_WASM)
// The browser has no alert sound for a page: a short tone of the kind a desktop plays.
EM_JS(void, PlayAlertTone, (), {
    try {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return;
        const audio = Module.velnariAudio || (Module.velnariAudio = new Context());
        const tone = audio.createOscillator();
        const level = audio.createGain();
        tone.frequency.value = 880;
        level.gain.setValueAtTime(0.15, audio.currentTime);
        level.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.15);
        tone.connect(level).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.15);
    } catch (e) {
        // No sound is no error.
    }
});

void SystemBeep()
{
    PlayAlertTone();
}
#else
void SystemBeep()
{
    QApplication::beep();
}
#endif

void Beep()
{
    if (CurrentHooks().beep)
        CurrentHooks().beep();
    else
        SystemBeep();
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

// The browser has no fonts for a program: the faces above come with the page, cut down
// to the characters the program shows. The desktop's resources have none.
void LoadFaces()
{
    const QDir fonts(QStringLiteral(":/web-fonts"));
    for (const QString &name : fonts.entryList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

#if defined(Q_OS_WASM)
// No nested event loop: the window is opened and the caller goes on; `then` runs on close.
// Shown as it is rather than through show(), which in a browser fills the page with any
// window that is not a dialog (Help).
void RunModal(QDialog *dialog, const std::function<void()> &then)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [then](int) {
        if (then)
            then();
    });
    dialog->setVisible(true);
}

// Hands bytes to the browser as a download with this name: the page keeps nothing, the
// browser puts the file where its downloads go (or asks, as its settings say).
void Download(const QByteArray &data, const QString &fileName)
{
    using emscripten::val;
    static const QHash<QString, const char *> types = {
        {QStringLiteral("png"), "image/png"}, {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("pdf"), "application/pdf"}, {QStringLiteral("txt"), "text/plain;charset=utf-8"}};
    const char *type = types.value(QFileInfo(fileName).suffix().toLower(), "application/octet-stream");
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    val copy = val::global("Uint8Array").new_(emscripten::typed_memory_view(size_t(data.size()), bytes));
    val parts = val::array();
    parts.call<void>("push", copy);
    val options = val::object();
    options.set("type", val(type));
    val url = val::global("URL").call<val>("createObjectURL", val::global("Blob").new_(parts, options));
    val document = val::global("document");
    val link = document.call<val>("createElement", val("a"));
    link.set("href", url);
    link.set("download", val(fileName.toStdString()));
    link["style"].set("display", val("none"));
    document["body"].call<void>("appendChild", link);
    link.call<void>("click");
    link.call<void>("remove");
    // The browser has read the data once the download has started.
    val::global("setTimeout")(val::global("URL")["revokeObjectURL"].call<val>("bind", val::global("URL"), url),
                              val(60000));
}
#else
void RunModal(QDialog *dialog, const std::function<void()> &then)
{
    QPointer<QDialog> guard(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    delete guard;
    if (then)
        then();
}
#endif

void ShowMessage(QWidget *parent, const QString &text, const std::function<void()> &then)
{
    if (CurrentHooks().message) {
        CurrentHooks().message(parent, text);
        if (then)
            then();
        return;
    }
    RunModal(new QMessageBox(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, parent), then);
}

void ShowModal(QDialog *dialog)
{
    RunModal(dialog, {});
}

#if defined(Q_OS_WASM)
QList<QKeySequence> CommandKeys(const QKeySequence &keys)
{
    const QKeyCombination browsers[] = {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_PageUp, Qt::CTRL | Qt::Key_PageDown};
    if (keys.count() == 1 && std::find(std::begin(browsers), std::end(browsers), keys[0]) != std::end(browsers))
        return {keys, QKeySequence(Qt::ALT | keys[0].key())};
    return {keys};
}
#else
QList<QKeySequence> CommandKeys(const QKeySequence &keys)
{
    return {keys};
}
#endif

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

#if defined(Q_OS_WASM)
void AskSaveFileName(QWidget *parent, const SaveRequest &request,
                     const std::function<void(const QString &path, const SaveRequest &answered)> &then)
{
    SaveRequest answered = request;
    if (CurrentHooks().saveFileName) {
        const QString path = CurrentHooks().saveFileName(parent, answered);
        if (!path.isEmpty())
            then(path, answered);
        return;
    }
    if (request.filters.size() < 2) {
        then(request.startPath, answered);
        return;
    }
    // The browser names and places the download; what is left to ask is the type.
    auto *dialog = new QInputDialog(parent);
    dialog->setWindowTitle(request.caption);
    dialog->setLabelText(QStringLiteral("保存类型："));
    dialog->setComboBoxItems(request.filters);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(request.selectedFilter.isEmpty() ? request.filters.constFirst() : request.selectedFilter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QInputDialog::textValueSelected, dialog, [answered, then](const QString &filter) mutable {
        answered.selectedFilter = filter;
        const int star = filter.indexOf(QLatin1String("*."));
        const QString extension = filter.mid(star + 1).chopped(1);  // ".png" of "… (*.png)"
        const QFileInfo name(answered.startPath);
        then(QDir(name.path()).filePath(name.completeBaseName() + extension), answered);
    });
    dialog->open();
}

bool SaveFile(const QString &path, const QByteArray &data, QString *)
{
    Download(data, QFileInfo(path).fileName());
    return true;
}
#else
void AskSaveFileName(QWidget *parent, const SaveRequest &request,
                     const std::function<void(const QString &path, const SaveRequest &answered)> &then)
{
    SaveRequest answered = request;
    const QString path = AskSaveFileName(parent, answered);
    if (!path.isEmpty())
        then(path, answered);
}

bool SaveFile(const QString &path, const QByteArray &data, QString *error)
{
    return ChartExport::WriteWhole(path, data, error);
}
#endif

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

#if defined(Q_OS_WASM)
// The pages as a PDF download, A4 landscape as the preview would start; the browser shows
// it and prints it from there.
void PrintPreview(QWidget *, const QString &documentName, const PagePainter &paint)
{
    Download(ChartExport::A4LandscapePdf(documentName, 300, paint), documentName + QStringLiteral(".pdf"));
}
#else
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
#endif

QDateTime Now()
{
    if (CurrentHooks().now)
        return CurrentHooks().now();
    return QDateTime::currentDateTime();
}

#if defined(Q_OS_WASM)
// The page shows what follows (its own message, a way to start again); the program cannot
// close the browser's tab.
void ProgramClosed()
{
    using emscripten::val;
    val::global("window").call<void>("dispatchEvent", val::global("CustomEvent").new_(val("velnari-closed")));
}
#else
void ProgramClosed()
{
}
#endif

#if defined(Q_OS_WASM)
void RepaintAgain(QWidget *widget)
{
    QTimer::singleShot(50, widget, [widget] { widget->update(); });
}
#else
void RepaintAgain(QWidget *)
{
}
#endif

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
