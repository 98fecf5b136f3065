// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The browser: the phone's Back closes what is open, as it does in an app. What is open is
// each window shown over the main window (a message box, About, Help, the save box, a
// menu) and each panel the program has named (Desktop::CloseOnBack), in the order they
// were shown. While anything is open the page's history holds one entry of the program's
// on top of the page's own; Back takes it off, and the page has the program close the last
// thing opened (the entry comes back while more is open). With nothing open the entry goes
// too, so that Back leaves the page as on any other, and Forward never opens anything
// again. A menu or a tip open when the screen turns closes.
#include "desktop_platform.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

// The page's side: the history entry kept while `open` things are shown, and Back
// answered by the program's velnariCloseLast.
EM_JS(void, TellPageOpen, (int open), {
    const mark = 'velnari-open';
    const ours = () => !!(history.state && history.state[mark]);
    const back = Module['velnariBack'] || (Module['velnariBack'] = { open: 0, leaving: false });
    if (!back.watching) {
        back.watching = true;
        window.addEventListener('popstate', () => {
            if (back.leaving) {
                // The entry taken off by the program itself, for nothing was open any more;
                // something opened meanwhile has its entry now.
                back.leaving = false;
                if (back.open && !ours())
                    history.pushState({ [mark]: true }, document.title);
                return;
            }
            if (ours()) {
                // Forward onto the program's entry: it opens nothing again.
                if (!back.open) {
                    back.leaving = true;
                    history.back();
                }
                return;
            }
            if (back.open)
                Module['velnariCloseLast']();
        });
    }
    back.open = open;
    if (back.leaving)
        return;
    if (open && !ours()) {
        history.pushState({ [mark]: true }, document.title);
    } else if (!open && ours()) {
        back.leaving = true;
        history.back();
    }
});

// A window that Back closes: any shown over the main window but a tip.
bool ClosesOnBack(const QWidget *widget)
{
    if (!widget->isWindow() || qobject_cast<const QMainWindow *>(widget))
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

class OpenThings : public QObject
{
public:
    static OpenThings &Of()
    {
        static auto *things = new OpenThings(qApp);
        return *things;
    }

    void AddPanel(QWidget *panel, const std::function<void()> &close)
    {
        m_panels.insert(panel, close);
        panel->installEventFilter(this);
        if (panel->isVisible())
            Opened(panel);
    }

    // Closes the last thing opened that is still shown.
    void CloseLast()
    {
        Forget();
        if (m_open.isEmpty())
            return;
        QWidget *last = m_open.constLast();
        if (const auto close = m_panels.value(last))
            close();
        else
            last->close();
        Tell();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !(m_panels.contains(widget) || ClosesOnBack(widget)))
            return false;
        if (type == QEvent::Show)
            Opened(widget);
        else
            m_open.removeAll(widget);
        Tell();
        return false;
    }

private:
    explicit OpenThings(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

    void Opened(QWidget *widget)
    {
        m_open.removeAll(widget);
        m_open.append(widget);
        Tell();
    }

    // Gone or hidden without an event seen (deleted while shown).
    void Forget()
    {
        m_open.removeIf([](const QPointer<QWidget> &widget) { return !widget || !widget->isVisible(); });
    }

    // At once: a timer of the page's may wait for the next input to run.
    void Tell()
    {
        Forget();
        TellPageOpen(int(m_open.size()));
    }

    QList<QPointer<QWidget>> m_open;  // oldest first
    QHash<QWidget *, std::function<void()>> m_panels;
};

void CloseLast()
{
    OpenThings::Of().CloseLast();
}

void StartWatchingOpenThings()
{
    OpenThings::Of();
    // A menu or a tip open when the screen turns (or the page is resized) closes, as a
    // phone's do: it would stay where it was, off the new screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QObject::connect(screen, &QScreen::geometryChanged, qApp, [] {
            QToolTip::hideText();
            while (QWidget *popup = QApplication::activePopupWidget()) {
                if (!popup->close())
                    break;
            }
        });
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatchingOpenThings)

EMSCRIPTEN_BINDINGS(velnari_back)
{
    emscripten::function("velnariCloseLast", &CloseLast);
}

namespace Desktop::Platform {

void CloseOnBack(QWidget *panel, const std::function<void()> &close)
{
    OpenThings::Of().AddPanel(panel, close);
}

} // namespace Desktop::Platform
