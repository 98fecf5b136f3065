// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The browser: typing and dates on a phone. Qt keeps a hidden text box in the page that a
// phone's keyboard types into; a phone raises its keyboard whenever that box has the
// focus. The box is let keep the focus only while a control that takes typing has the
// program's focus (after a tap on the chart, a button or a check box the window's own
// canvas has it again, as before the first field was used), and it asks for the numeric
// keyboard where the control takes numbers only. A date is chosen with the browser's own
// date entry, which a phone shows as its date wheel.
#include "desktop_platform.h"
#include "desktop_webprobe.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// Whether `object` takes typed text, and then which keyboard suits it.
struct Typing
{
    bool takes = false;
    const char *mode = "";  // the box's inputmode: "" for the ordinary keyboard
};

Typing TypingOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isEnabled())
        return {};
    // By finger a date is set with the date entry (Desktop::ChooseDate), not typed.
    for (QWidget *up = widget; up; up = up->parentWidget())
        if (qobject_cast<QDateTimeEdit *>(up) && Desktop::TouchScreen())
            return {};
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints | Qt::ImReadOnly);
    QCoreApplication::sendEvent(widget, &query);
    if (!query.value(Qt::ImEnabled).toBool() || query.value(Qt::ImReadOnly).toBool())
        return {};
    const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
    const bool numbers = hints & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly);
    return {true, numbers ? "numeric" : ""};
}

// Qt's text box is the text input it adds to the page's body. The box is told whether it
// may keep the focus; when it takes it while it may not (Qt focuses it now and then on a
// tap whatever was tapped), the focus goes back to the program's active window (to the
// focused control's element of the screen reader's mirror, velnari-page.js), and the box
// asks for no keyboard meanwhile.
EM_JS(void, SetTextBoxTyping, (bool takes, const char *mode), {
    const page = Module['velnariTyping'] || (Module['velnariTyping'] = { takes: false });
    const box = () => [...document.body.children].find(e => e.tagName === 'INPUT' && e.type === 'text');
    const canvas = () => {
        const host = document.querySelector('#qt-shadow-container');
        const windows = host && host.shadowRoot ? [...host.shadowRoot.querySelectorAll('.qt-window')] : [];
        const active = windows.filter(w => !w.classList.contains('inactive')).pop() || windows.pop();
        return active && active.querySelector('canvas');
    };
    const giveBack = () => {
        // With the screen reader's mirror, the focused control's element has it.
        if (window['velnariAccess'] && window['velnariAccess']['focusCurrent']())
            return;
        const target = canvas();
        if (target)
            target.focus({ 'preventScroll': true });
        else if (box())
            box().blur();
    };
    page.giveBack = giveBack;
    if (!page.watching) {
        page.watching = true;
        document.addEventListener('focusin', event => {
            if (!page.takes && event.target === box())
                giveBack();
        }, true);
    }
    page.takes = takes;
    const input = box();
    if (!input)
        return;
    // "none" keeps a phone's keyboard down should Qt focus the box for a moment.
    const wanted = takes ? UTF8ToString(mode) : 'none';
    if (wanted)
        input.setAttribute('inputmode', wanted);
    else
        input.removeAttribute('inputmode');
    if (!takes && document.activeElement === input)
        giveBack();
});

// The date input's answer goes to the program; the program's window has the keys again.
EM_JS(void, ListenForDates, (), {
    document.getElementById('velnari-date').addEventListener('change', event => {
        if (event.target.value)
            Module['velnariDateEntered'](event.target.value);
        if (Module['velnariTyping'])
            Module['velnariTyping'].giveBack();
    });
});

// The browser's own date chooser over the focused input, where it has one.
EM_JS(void, ShowDatePicker, (), {
    try {
        document.getElementById('velnari-date')['showPicker']();
    } catch (e) {
    }
});

void FollowFocus(QObject *object)
{
    const Typing typing = TypingOf(object);
    SetTextBoxTyping(typing.takes, typing.mode);
}

// The date entry's answer, from the page.
Desktop::DateChosen &PendingDate()
{
    static Desktop::DateChosen then;
    return then;
}

void DateEntered(const std::string &iso)
{
    const QDate date = QDate::fromString(QString::fromStdString(iso), Qt::ISODate);
    Desktop::DateChosen then = PendingDate();
    if (!date.isValid() || !then)
        return;
    // Out of the page's event, as any other input reaches the program.
    QTimer::singleShot(0, qApp, [then, date] { then(date); });
}

void StartTouchInput()
{
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, &FollowFocus);
    Desktop::InstallWidgetProbe();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartTouchInput)

EMSCRIPTEN_BINDINGS(velnari_date_entry)
{
    emscripten::function("velnariDateEntered", &DateEntered);
}

namespace Desktop::Platform {

// One date input of the browser's, laid over the picker (so that a phone places its
// chooser there), invisible; a phone shows its date wheel for it.
bool ChooseDate(QWidget *picker, const QDate &date, const QDate &minimum, const QDate &maximum,
                const DateChosen &then)
{
    using emscripten::val;
    PendingDate() = then;
    val document = val::global("document");
    val input = document.call<val>("getElementById", val("velnari-date"));
    if (input.isNull()) {
        input = document.call<val>("createElement", val("input"));
        input.set("type", val("date"));
        input.set("id", val("velnari-date"));
        input.call<void>("setAttribute", val("aria-hidden"), val("true"));
        input.call<void>("setAttribute", val("tabindex"), val("-1"));
        val style = input["style"];
        style.set("position", val("fixed"));
        style.set("opacity", val("0"));
        style.set("border", val("0"));
        style.set("padding", val("0"));
        document["body"].call<void>("appendChild", input);
        ListenForDates();
    }
    const QPoint at = picker->mapToGlobal(QPoint(0, 0));
    val style = input["style"];
    style.set("left", val(std::to_string(at.x()) + "px"));
    style.set("top", val(std::to_string(at.y()) + "px"));
    style.set("width", val(std::to_string(picker->width()) + "px"));
    style.set("height", val(std::to_string(picker->height()) + "px"));
    input.set("min", val(minimum.toString(Qt::ISODate).toStdString()));
    input.set("max", val(maximum.toString(Qt::ISODate).toStdString()));
    input.set("value", val(date.toString(Qt::ISODate).toStdString()));
    input.call<void>("focus", val::object());
    // A browser without a picker of its own (or one that wants a fresh tap for it) keeps
    // the focused input, which a phone answers with its date wheel.
    ShowDatePicker();
    return true;
}

} // namespace Desktop::Platform
