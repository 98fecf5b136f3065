// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The browser (Qt for WebAssembly). A page has no nested event loop, so a modal window is
// opened and its caller goes on; what follows it runs when the user closes it; Qt's own
// context menus that would wait open without waiting, and selected text is not dragged;
// a change of the device scale alone, which the page reports, redraws every window. The page
// has no fonts of the program's and no alert sound, so the fonts come from the program's
// resources and the alert is a short tone. A tip stays in front of the other windows.
// Files go to the browser's downloads, and printing is a PDF download the browser prints.
// Ctrl+N, Ctrl+PgUp/PgDn and (in Firefox) Ctrl+Q belong to the browser, so those commands
// also answer Alt with the same key. The page is told when the program has ended.
#include "desktop_platform.h"

#include "contextmenus.h"
#include "desktop_webaccess.h"
#include "textdragblock.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QInputDialog>
#include <QWindow>

#include <vector>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace Desktop {

// A short tone of the kind a desktop plays.
EM_JS(void, PlayAlertTone, (), {
    try {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return;
        const audio = Module['velnariAudio'] || (Module['velnariAudio'] = new Context());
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

namespace {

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

// Qt's compositor in the page stacks a tip's window as any other: the next window raised
// covers it while it is still shown, and a window is raised at every touch or click on it
// (a tap on the chart raises the main window over the last tap's tip, which Qt then shows
// again, with the next day's values, where it lies). Each tip's window is put among those
// that stay on top as it is shown.
class TipsInFront : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->windowType() == Qt::ToolTip && widget->windowHandle())
                widget->windowHandle()->setFlag(Qt::WindowStaysOnTopHint);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace Platform {

void Beep()
{
    PlayAlertTone();
}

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

// The keys a browser's tab acts on before its page sees them: Chromium and Firefox keep
// Ctrl+N (a new window) and Ctrl+PgUp/PgDn (the tabs), and Firefox quits at Ctrl+Q.
QList<QKeyCombination> KeysTakenByHost()
{
    return {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_PageUp, Qt::CTRL | Qt::Key_PageDown, Qt::CTRL | Qt::Key_Q};
}

// A phone or a tablet: the browser's main pointer is coarse (a finger).
bool TouchScreen()
{
    return emscripten::val::global("window").call<emscripten::val>("matchMedia", emscripten::val("(pointer: coarse)"))["matches"].as<bool>();
}

// The browser names and places the download; what is left to ask is the type.
void AskSaveFileName(QWidget *parent, const SaveRequest &request,
                     const std::function<void(const QString &path, const SaveRequest &answered)> &then)
{
    SaveRequest answered = request;
    if (request.filters.size() < 2) {
        then(request.startPath, answered);
        return;
    }
    auto *dialog = new QInputDialog(parent);
    dialog->setWindowTitle(request.caption);
    dialog->setLabelText(QStringLiteral("保存类型："));
    dialog->setComboBoxItems(request.filters);
    dialog->setComboBoxEditable(false);
    // By touch the types are a list of rows to tap, rather than a list to open first.
    dialog->setOption(QInputDialog::UseListViewForComboBoxItems, TouchScreen());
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

} // namespace Platform

// Never deleted, and made from copies of the arguments: main()'s own, which the
// application keeps a reference to, are gone with main()'s frame.
Application MakeApplication(int &argc, char **argv)
{
    static int count = argc;
    static std::vector<QByteArray> words(argv, argv + argc);
    static std::vector<char *> pointers;
    for (QByteArray &word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return {new QApplication(count, pointers.data()), [](QApplication *) {}};
}

// The faces come with the page, cut down to the characters the program shows.
void LoadFaces()
{
    const QDir fonts(QStringLiteral(":/web-fonts"));
    for (const QString &name : fonts.entryList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

// Qt's context menus that would wait open with popup(), and a drag of selected text (Help,
// the result list), which would start QDrag::exec and wait for the drop, never starts; tips
// stay in front. The screen reader's mirror of the windows starts with the event loop.
void PrepareInput(QApplication *app)
{
    app->installEventFilter(new ContextMenus::PopupFilter(app));
    app->installEventFilter(new TextDragBlock(app));
    app->installEventFilter(new TipsInFront(app));
    StartScreenReaderMirror();
}

bool SaveFile(const QString &path, const QByteArray &data, QString *)
{
    Download(data, QFileInfo(path).fileName());
    return true;
}

// The pages as a PDF download, A4 landscape as the preview would start; the browser shows
// it and prints it from there.
void PrintPreview(QWidget *, const QString &documentName, const PagePainter &paint)
{
    Download(A4LandscapePdf(documentName, 300, paint), documentName + QStringLiteral(".pdf"));
}

// The page shows what follows (its own message, a way to start again); the program cannot
// close the browser's tab.
void ProgramClosed()
{
    using emscripten::val;
    val::global("window").call<void>("dispatchEvent", val::global("CustomEvent").new_(val("velnari-closed")));
}

namespace {

// The page tells the program when the device scale has changed alone (velnari-page.js):
// Qt's screen has taken the new scale then, and so have the windows that fill it, but any
// other window keeps a canvas of the old scale until its geometry changes. Each shown one
// is made a pixel wider and moved by a pixel, and put back (a window of a fixed size, as a
// message box is, only moves), and drawn whole.
void ScaleChanged()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            const QRect geometry = window->geometry();
            window->setGeometry(geometry.adjusted(0, 0, 1, 0));
            window->setGeometry(geometry);
            window->move(geometry.topLeft() + QPoint(1, 0));
            window->move(geometry.topLeft());
        }
        window->update();
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(velnari_desktop)
{
    emscripten::function("velnariScaleChanged", &ScaleChanged);
}

} // namespace Desktop
