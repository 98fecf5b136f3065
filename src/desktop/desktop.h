// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QDate>
#include <QDateTime>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QApplication;
class QDialog;
class QImage;
class QPagedPaintDevice;
class QWidget;

// Everything the program asks of the desktop goes through here: the alert sound, the
// modal message box, opening links, the clock and the application-wide cursor. Tests
// watch and answer these through Desktop::Hooks instead of a human. What every platform
// does alike is in desktop.cpp; each platform's own part is in a file of its own, which
// the build picks (desktop_platform.h lists them).
//
// The same sources also run in a web browser, where a modal window cannot hold up its
// caller (there is no nested event loop). So whatever must wait for a modal window to
// close is handed over as a continuation: on the desktop it runs as soon as the window
// has closed, before the call returns; in the browser the call returns at once and the
// continuation runs when the user closes the window.
namespace Desktop {

// The application object, which main() makes first. On the desktop it ends with main().
// In the browser it outlives main(): Qt's exec() hands the browser back its event loop by
// throwing through main(), which with WebAssembly's own exceptions destroys what main()
// holds on the way out, and the program goes on from the browser's events.
using Application = std::unique_ptr<QApplication, void (*)(QApplication *)>;
Application MakeApplication(int &argc, char **argv);

// The application title, also the caption of every message box.
QString AppTitle();

// The desktop's default alert sound.
void Beep();

// The typefaces of the program's windows. The layout names the faces of a Chinese Windows
// (宋体 and 新宋体, 楷体_GB2312, 黑体, Courier, MS Sans Serif); each desktop answers with
// the families that stand for them there, the first that has a character drawing it.
enum class Face
{
    Song,         // 宋体, 新宋体: panels, lists, About and Help
    Kai,          // 楷体_GB2312: period caption, 年 / 月, About's titles
    Hei,          // 黑体: the banner's product name
    Mono,         // Courier: the banner's first line
    SmallSans,    // MS Sans Serif: the window's default, legend, axes, status bar
    Application,  // what the application's own font (standard dialogs) adds for Chinese
};
QStringList FaceFamilies(Face face);
// Makes the faces above available where the system has none of its own (the browser);
// a no-op on the desktop. Called once, before the first window is made.
void LoadFaces();
// Readies the application's input for the platform, once, before the first window. In the
// browser, which has no nested event loop, Qt's own context menus that would wait for a
// choice (date pickers, scroll bars) open without waiting, no text is dragged out of an
// edit box (a drag waits the same way), and a tip stays in front of the other windows
// (the page stacks it as any window); nothing changes on the desktop.
void PrepareInput(QApplication *app);

// A modal message box with the application title and one OK button; `then` runs when the
// user has closed it.
void ShowMessage(QWidget *parent, const QString &text, const std::function<void()> &then = {});

// Shows a dialog modally and deletes it once it is closed.
void ShowModal(QDialog *dialog);

// The keys that run a command given its desktop keys: those, and in the browser a second
// choice for keys that browsers keep for themselves (Ctrl+N opens a browser window,
// Ctrl+PgUp and Ctrl+PgDn switch its tabs, Ctrl+Q quits Firefox): Alt with the same key.
QList<QKeySequence> CommandKeys(const QKeySequence &keys);

// Hands a link to the desktop (web page, mail). A failure to open is silent.
void OpenUrl(const QUrl &url);

// Called when the program's last window has closed: a desktop has nothing more to do (the
// program ends); a web page says the program has ended and how to start it again.
void ProgramClosed();

// The system's current date and time.
QDateTime Now();

// Whether the user points with a finger (a touch screen is the main pointer): controls are
// then made large enough for it. False with a mouse, and on the native desktops, which
// keep their mouse-sized controls.
bool TouchScreen();

// A date chosen by touch, without aiming at the picker's year, month and day: the
// platform's own date entry (a phone's date wheel in the browser) opens near `picker` with
// `date`, and `then` gets the date the user set (within `minimum` and `maximum`). Returns
// false where the platform has no date entry of its own (the native desktops): the picker
// is then used as it is.
using DateChosen = std::function<void(const QDate &date)>;
bool ChooseDate(QWidget *picker, const QDate &date, const QDate &minimum, const QDate &maximum,
                const DateChosen &then);

// A panel of a window that closes as a box does where the platform has a way to close
// what is open (the phone's Back in the browser): `close` does what the panel's own close
// control does, and runs while the panel is shown. Nothing on the native desktops.
void CloseOnBack(QWidget *panel, const std::function<void()> &close);

// The application-wide cursor shown over all of the program's windows. Setting
// Qt::ArrowCursor removes the override, so every control shows its own cursor again.
void SetScreenCursor(Qt::CursorShape shape);
// The shape of the override, or Qt::ArrowCursor when there is none.
Qt::CursorShape ScreenCursor();

// A name for a file to save, asked in Qt's own save dialog (the same on every desktop).
// `startPath` is the folder and proposed name the dialog opens with; `selectedFilter`
// holds the filter shown first and receives the one the user picked.
struct SaveRequest
{
    QString caption;
    QString startPath;
    QStringList filters;
    QString selectedFilter;
};
// The native desktops' dialog itself, without the test hook. Empty when cancelled.
QString SaveFileDialog(QWidget *parent, SaveRequest &request);
// Asks for the name, answered through `then` with the name and the request as the user
// left it; `then` is not called when the user cancels. In the browser, where files go to
// the browser's downloads, only the type is asked (when there is a choice) and the name is
// the proposed one with that type's extension.
void AskSaveFileName(QWidget *parent, const SaveRequest &request,
                     const std::function<void(const QString &path, const SaveRequest &answered)> &then);

// Writes a file the user asked for whole or not at all; in the browser, hands it to the
// browser as a download named like the file. On failure returns false and says why.
bool SaveFile(const QString &path, const QByteArray &data, QString *error);

// Puts an image on the clipboard.
void CopyImage(const QImage &image);

// Prints a document through the print preview, from which the print dialog is reached.
// `paint` draws all pages on the printer it is given, for the preview and for printing.
// The browser has no printing of its own for a program: there the pages become a PDF
// download, which the browser opens and prints.
using PagePainter = std::function<void(QPagedPaintDevice *)>;
void Print(QWidget *parent, const QString &documentName, const PagePainter &paint);
// The preview itself, without the test hook.
void PrintPreview(QWidget *parent, const QString &documentName, const PagePainter &paint);

// A PDF document on A4 landscape pages with 10 mm margins, at `resolution` dots per inch:
// what `paint` draws on the device. The browser prints through it, and the chart's PDF
// file is one.
QByteArray A4LandscapePdf(const QString &title, int resolution, const PagePainter &paint);

// Replacements for tests. An empty function means the real desktop is used.
struct Hooks
{
    std::function<void()> beep;
    std::function<void(QWidget *parent, const QString &text)> message;
    std::function<QDateTime()> now;
    std::function<bool()> touchScreen;
    std::function<bool(QWidget *picker, const QDate &date, const DateChosen &then)> chooseDate;
    std::function<QString(QWidget *parent, SaveRequest &request)> saveFileName;
    std::function<void(QWidget *parent, const QString &documentName, const PagePainter &paint)> print;
};
void SetHooks(const Hooks &hooks);
void ResetHooks();

} // namespace Desktop
