// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The date pickers' and scroll bars' context menus opened without a nested event loop:
// the same entries as Qt's own, each acting on its widget. Selected text that no drag
// takes out of a text view, while Qt's start-drag distance stays its own elsewhere.
#include "contextmenus.h"
#include "datepicker.h"
#include "textdragblock.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

QStringList Entries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

QAction *Entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A menu Qt would open with exec() is closed after a while, so that a test of a menu that
// still waits fails instead of hanging.
void CloseStrayMenusLater()
{
    QTimer::singleShot(3000, qApp, [] {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
}

// A mouse event sent to `widget` at `pos`, through the application's event filters.
void Mouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

int DragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

} // namespace

class TestContextMenus : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window.reset(new QWidget);
        m_window->resize(400, 300);
        m_picker = new DatePicker(m_window.get());
        m_picker->setDate(QDate(2026, 3, 7));
        m_picker->setGeometry(10, 10, 140, 24);
        m_memo = new QPlainTextEdit(m_window.get());
        m_memo->setGeometry(10, 50, 300, 200);
        m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("第%1行").arg(i);
        m_memo->setPlainText(lines.join(QLatin1Char('\n')));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        m_window.reset();
    }

    void spinBoxMenuHasQtsEntries()
    {
        std::unique_ptr<QMenu> menu(ContextMenus::StandardMenu(m_picker, {5, 5}));
        QVERIFY(menu);
        const QStringList entries = Entries(menu.get());
        // The line edit's edit entries, Select All taken over by the spin box, its steps.
        QCOMPARE(entries.mid(entries.size() - 4), (QStringList{QStringLiteral("-"), QStringLiteral("&Step up"),
                                                              QStringLiteral("Step &down"), QStringLiteral("-")}));
        QVERIFY(entries.contains(QStringLiteral("&Select All")));
        QVERIFY(std::any_of(entries.cbegin(), entries.cend(), [](const QString &e) { return e.startsWith(QStringLiteral("&Copy")); }));
        QVERIFY(!entries.contains(QStringLiteral("Select All")) && !entries.filter(QStringLiteral("Select All\t")).size());
        // Asked on the line edit inside, it is the same menu.
        std::unique_ptr<QMenu> inside(ContextMenus::StandardMenu(m_picker->findChild<QLineEdit *>(), {5, 5}));
        QVERIFY(inside);
        QCOMPARE(Entries(inside.get()), entries);
        QVERIFY(!ContextMenus::StandardMenu(m_memo, {5, 5}));
        QVERIFY(!ContextMenus::StandardMenu(m_window.get(), {5, 5}));
    }

    void spinBoxEntriesAct_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QDate>("after");
        QTest::addColumn<bool>("enabled");
        // The first section (the year) is the one stepped.
        QTest::newRow("up") << QDate(2026, 3, 7) << QStringLiteral("&Step up") << QDate(2027, 3, 7) << true;
        QTest::newRow("down") << QDate(2026, 3, 7) << QStringLiteral("Step &down") << QDate(2025, 3, 7) << true;
        QTest::newRow("at the end") << QDate(9999, 3, 7) << QStringLiteral("&Step up") << QDate(9999, 3, 7) << false;
    }
    void spinBoxEntriesAct()
    {
        QFETCH(QDate, date);
        QFETCH(QString, entry);
        QFETCH(QDate, after);
        QFETCH(bool, enabled);
        m_picker->setMaximumDate(QDate(9999, 12, 31));
        m_picker->setDate(date);
        m_picker->setCurrentSection(QDateTimeEdit::YearSection);
        std::unique_ptr<QMenu> menu(ContextMenus::StandardMenu(m_picker, {5, 5}));
        QAction *action = Entry(menu.get(), entry);
        QVERIFY(action);
        QCOMPARE(action->isEnabled(), enabled);
        if (enabled)
            action->trigger();
        QCOMPARE(m_picker->date(), after);

        m_picker->findChild<QLineEdit *>()->deselect();
        std::unique_ptr<QMenu> again(ContextMenus::StandardMenu(m_picker, {5, 5}));
        Entry(again.get(), QStringLiteral("&Select All"))->trigger();
        QCOMPARE(m_picker->findChild<QLineEdit *>()->selectedText(), m_picker->text());
    }

    void scrollBarEntriesAct_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("from");  // the value before, in hundredths of the range
        QTest::addColumn<QString>("expected");  // "min", "max", "+page", "-page", "+1", "-1", "here"
        QTest::newRow("top") << QStringLiteral("Top") << 50 << QStringLiteral("min");
        QTest::newRow("bottom") << QStringLiteral("Bottom") << 50 << QStringLiteral("max");
        QTest::newRow("page up") << QStringLiteral("Page up") << 50 << QStringLiteral("-page");
        QTest::newRow("page down") << QStringLiteral("Page down") << 50 << QStringLiteral("+page");
        QTest::newRow("scroll up") << QStringLiteral("Scroll up") << 50 << QStringLiteral("-1");
        QTest::newRow("scroll down") << QStringLiteral("Scroll down") << 50 << QStringLiteral("+1");
        QTest::newRow("here") << QStringLiteral("Scroll here") << 0 << QStringLiteral("here");
    }
    void scrollBarEntriesAct()
    {
        QFETCH(QString, entry);
        QFETCH(int, from);
        QFETCH(QString, expected);
        auto *bar = new QScrollBar(Qt::Vertical, m_window.get());
        bar->setGeometry(370, 10, 20, 280);
        bar->setRange(0, 1000);
        bar->setPageStep(100);
        bar->show();
        const int start = bar->maximum() * from / 100;
        bar->setValue(start);
        // Asked at three quarters of the bar's height.
        std::unique_ptr<QMenu> menu(ContextMenus::StandardMenu(bar, {bar->width() / 2, bar->height() * 3 / 4}));
        QVERIFY(menu);
        QCOMPARE(Entries(menu.get()),
                 (QStringList{"Scroll here", "-", "Top", "Bottom", "-", "Page up", "Page down", "-", "Scroll up",
                              "Scroll down"}));
        Entry(menu.get(), entry)->trigger();
        const QHash<QString, int> values = {{"min", 0}, {"max", bar->maximum()}, {"+page", start + bar->pageStep()},
                                            {"-page", start - bar->pageStep()}, {"+1", start + 1}, {"-1", start - 1}};
        if (expected == QLatin1String("here")) {
            // The slider's start put at three quarters of the bar: past the middle, short of the end.
            QVERIFY2(bar->value() > bar->maximum() / 2 && bar->value() < bar->maximum(), qPrintable(QString::number(bar->value())));
        } else {
            QCOMPARE(bar->value(), values.value(expected));
        }

        std::unique_ptr<QMenu> across(ContextMenus::StandardMenu(m_memo->horizontalScrollBar(), {5, 5}));
        QCOMPARE(Entries(across.get()),
                 (QStringList{"Scroll here", "-", "Left edge", "Right edge", "-", "Page left", "Page right", "-",
                              "Scroll left", "Scroll right"}));
    }

    // The filter opens the menu and returns at once: the menu is still open after the
    // event has been handled (Qt's own exec() would return only once it had closed).
    void filterOpensWithoutWaiting_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("picker by mouse") << QStringLiteral("picker") << false;
        QTest::newRow("picker by key") << QStringLiteral("picker") << true;
        QTest::newRow("scroll bar") << QStringLiteral("bar") << false;
    }
    void filterOpensWithoutWaiting()
    {
        QFETCH(QString, target);
        QFETCH(bool, keyboard);
        ContextMenus::PopupFilter filter;
        qApp->installEventFilter(&filter);
        m_picker->setCurrentSection(QDateTimeEdit::YearSection);
        QWidget *widget = target == QLatin1String("bar") ? static_cast<QWidget *>(m_memo->verticalScrollBar())
                                                         : m_picker->findChild<QLineEdit *>();
        const QPoint pos(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent request(keyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, pos,
                                  widget->mapToGlobal(pos));
        CloseStrayMenusLater();
        QApplication::sendEvent(widget, &request);
        qApp->removeEventFilter(&filter);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY2(menu, "the menu was not open once the event had been handled");
        QVERIFY(request.isAccepted());
        if (target == QLatin1String("picker")) {
            QVERIFY(Entry(menu, QStringLiteral("&Step up")));
            // By mouse at the pointer, by key in the middle of the picker's height.
            const QPoint expected = keyboard ? m_picker->mapToGlobal(QPoint(widget->mapTo(m_picker, pos).x(), 0))
                                                   + QPoint(m_picker->width() / 2, m_picker->height() / 2)
                                             : widget->mapToGlobal(pos);
            QCOMPARE(menu->pos(), expected);
        } else {
            QVERIFY(Entry(menu, QStringLiteral("Bottom")));
        }
        const int before = m_memo->verticalScrollBar()->value();
        const QDate date = m_picker->date();
        Entry(menu, target == QLatin1String("bar") ? QStringLiteral("Bottom") : QStringLiteral("Step &down"))->trigger();
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (target == QLatin1String("bar"))
            QCOMPARE_GT(m_memo->verticalScrollBar()->value(), before);
        else
            QCOMPARE(m_picker->date(), date.addYears(-1));
    }

    // Other widgets' context menus, and widgets that ask for none of their own, are left alone.
    void filterLeavesOthers()
    {
        ContextMenus::PopupFilter filter;
        m_picker->setContextMenuPolicy(Qt::CustomContextMenu);
        int asked = 0;
        connect(m_picker, &QWidget::customContextMenuRequested, this, [&asked] { ++asked; });
        qApp->installEventFilter(&filter);
        QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, m_picker->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_picker, &request);
        QContextMenuEvent onWindow(QContextMenuEvent::Mouse, {5, 5}, m_window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_window.get(), &onWindow);
        qApp->removeEventFilter(&filter);
        QCOMPARE(asked, 1);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Selected text pressed and dragged far: Qt's own starts a drag (that would wait for
    // its drop); with the block none starts, and the release places the cursor.
    void textDragOfSelection_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("Qt's own") << false;
        QTest::newRow("blocked") << true;
    }
    void textDragOfSelection()
    {
        QFETCH(bool, blocked);
        TextDragBlock block;
        if (blocked)
            qApp->installEventFilter(&block);
        QTextCursor selection(m_memo->document());
        selection.setPosition(0);
        selection.setPosition(3, QTextCursor::KeepAnchor);
        m_memo->setTextCursor(selection);
        QWidget *viewport = m_memo->viewport();
        QTextCursor inside = selection;
        inside.setPosition(1);
        const QPoint from = m_memo->cursorRect(inside).center();
        Mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 6; ++step)
            Mouse(viewport, QEvent::MouseMove, from + QPoint(25 * step, 10 * step), Qt::NoButton, Qt::LeftButton);
        // A drag's object lives on until the event loop deletes it.
        const bool dragged = !m_window->findChildren<QDrag *>().isEmpty();
        const QPoint to = from + QPoint(150, 60);
        Mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        qApp->removeEventFilter(&block);
        QCOMPARE(dragged, !blocked);
        if (blocked) {
            QVERIFY(!m_memo->textCursor().hasSelection());
            QCOMPARE(m_memo->textCursor().position(), m_memo->cursorForPosition(to).position());
        }
        QCOMPARE(DragDistance(), m_qtDistance);
    }

    // The distance is out of reach only while the left button pressed on a text view that
    // drags is held.
    void distanceHeldOnTextViewsOnly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("held");
        QTest::newRow("the list, left button") << QStringLiteral("memo") << int(Qt::LeftButton) << true;
        QTest::newRow("the list, right button") << QStringLiteral("memo") << int(Qt::RightButton) << false;
        QTest::newRow("a line edit that drags") << QStringLiteral("dragging edit") << int(Qt::LeftButton) << true;
        QTest::newRow("the picker's line edit") << QStringLiteral("picker") << int(Qt::LeftButton) << false;
        QTest::newRow("the window") << QStringLiteral("window") << int(Qt::LeftButton) << false;
    }
    void distanceHeldOnTextViewsOnly()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(bool, held);
        auto *dragging = new QLineEdit(QStringLiteral("第一行"), m_window.get());
        dragging->setDragEnabled(true);
        dragging->setGeometry(160, 10, 140, 24);
        dragging->show();
        QWidget *widget = target == QLatin1String("memo")            ? m_memo->viewport()
                          : target == QLatin1String("dragging edit") ? static_cast<QWidget *>(dragging)
                          : target == QLatin1String("picker")        ? m_picker->findChild<QLineEdit *>()
                                                                      : m_window.get();
        auto block = std::make_unique<TextDragBlock>();
        qApp->installEventFilter(block.get());
        const auto pressed = Qt::MouseButton(button);
        Mouse(widget, QEvent::MouseButtonPress, {5, 5}, pressed, pressed);
        const int during = DragDistance();
        Mouse(widget, QEvent::MouseButtonRelease, {5, 5}, pressed, Qt::NoButton);
        QCOMPARE(DragDistance(), m_qtDistance);
        // A release that never came ends at the next press elsewhere, or with the block.
        Mouse(widget, QEvent::MouseButtonPress, {5, 5}, pressed, pressed);
        Mouse(m_window.get(), QEvent::MouseButtonPress, {395, 295}, Qt::LeftButton, Qt::LeftButton);
        const int afterPressElsewhere = DragDistance();
        Mouse(m_window.get(), QEvent::MouseButtonRelease, {395, 295}, Qt::LeftButton, Qt::NoButton);
        Mouse(widget, QEvent::MouseButtonPress, {5, 5}, pressed, pressed);
        block.reset();
        if (held)
            QVERIFY2(during > 1000000, qPrintable(QString::number(during)));
        else
            QCOMPARE(during, m_qtDistance);
        QCOMPARE(afterPressElsewhere, m_qtDistance);
        QCOMPARE(DragDistance(), m_qtDistance);
    }

private:
    int m_qtDistance = DragDistance();
    std::unique_ptr<QWidget> m_window;
    DatePicker *m_picker = nullptr;
    QPlainTextEdit *m_memo = nullptr;
};

QTEST_MAIN(TestContextMenus)
#include "test_contextmenus.moc"
