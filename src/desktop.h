#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// Everything the program asks of the desktop goes through here: the alert sound, the
// modal message box, opening links, the clock and the application-wide cursor. Tests
// watch and answer these through Desktop::Hooks instead of a human.
namespace Desktop {

// The application title, also the caption of every message box.
QString AppTitle();

// The desktop's default alert sound.
void Beep();

// A modal message box with the application title and one OK button; returns when the
// user has closed it.
void ShowMessage(QWidget *parent, const QString &text);

// Hands a link to the desktop (web page, mail). A failure to open is silent.
void OpenUrl(const QUrl &url);

// The system's current date and time.
QDateTime Now();

// The application-wide cursor shown over all of the program's windows. Setting
// Qt::ArrowCursor removes the override, so every control shows its own cursor again.
void SetScreenCursor(Qt::CursorShape shape);
// The shape of the override, or Qt::ArrowCursor when there is none.
Qt::CursorShape ScreenCursor();

// Replacements for tests. An empty function means the real desktop is used.
struct Hooks
{
    std::function<void()> beep;
    std::function<void(QWidget *parent, const QString &text)> message;
    std::function<QDateTime()> now;
};
void SetHooks(const Hooks &hooks);
void ResetHooks();

} // namespace Desktop
