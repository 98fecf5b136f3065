// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Typing dates into the date pickers.
#include "datepicker.h"
#include "desktopspy.h"
#include "main.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolButton>

namespace {

// A shown picker as the main window makes them, focused by Tab (its first section selected).
struct Picker
{
    QWidget window;
    // The window is declared first because this initializer uses it as parent; as parent it also
    // deletes the picker, so nothing here frees it.
    DatePicker *picker = new DatePicker(&window);

    Picker()
    {
        // Naming the locale keeps the text the same on every machine. The click test counts
        // characters in "2026/3/7" and depends on that form.
        picker->setDisplayFormat(QLocale(QLocale::Chinese, QLocale::China).dateFormat(QLocale::ShortFormat));
        picker->setDate(QDate(2026, 3, 7));
        picker->setGeometry(10, 10, 120, 24);
        window.resize(200, 60);
        window.show();
        window.activateWindow();
    }
    QLineEdit *edit() const { return picker->findChild<QLineEdit *>(); }
};

// Where the character at `index` of the picker's text lies, in its editor.
QPoint CharAt(QLineEdit *edit, int index)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QFontMetrics fm(edit->font());
    const QString text = edit->text();
    // Aims at the middle of the character, so a pixel of rounding stays on it. For index 5 of
    // "2026/3/7" that is the width of "2026/" plus half of "3". The index must be below the text's
    // length.
    const int x = contents.x() + 2 + fm.horizontalAdvance(text.left(index)) + fm.horizontalAdvance(text.at(index)) / 2;
    return QPoint(x, edit->height() / 2);
}

} // namespace

// Keys and input-method text go to the picker itself, while the selection is read from its inner
// line edit. The first two tests use a bare picker; the last repeats the typing in the main
// window, where the change handler runs too.
class TestDatePicker : public QObject
{
    Q_OBJECT

private slots:
    void typedDatesLandInTheirSections_data();
    void typedDatesLandInTheirSections();
    void clickSelectsTheSection_data();
    void clickSelectsTheSection();
    void mainWindowPickersTakeTypedDates();
};

void TestDatePicker::typedDatesLandInTheirSections_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("commits");  // 0: keys; 1: one input-method commit a character; 2: one for all
    QTest::addColumn<QDate>("date");
    // No month starts with 7, so the section is complete before the slash arrives; that slash must
    // not skip the day.
    QTest::newRow("slashes, month moves on by itself") << "1985/7/20" << 0 << QDate(1985, 7, 20);
    QTest::newRow("slashes, two-digit month") << "1985/12/7" << 0 << QDate(1985, 12, 7);
    // A 1 could still become 10, 11 or 12, so here the slash is what ends the month.
    QTest::newRow("slashes, month that could go on") << "1985/1/5" << 0 << QDate(1985, 1, 5);
    QTest::newRow("no separators") << "19850720" << 0 << QDate(1985, 7, 20);
    // With no separator at all, the 7 has to close the month for 20 to reach the day.
    QTest::newRow("no separators, single-digit month") << "1985720" << 0 << QDate(1985, 7, 20);
    QTest::newRow("dashes") << "1985-7-20" << 0 << QDate(1985, 7, 20);
    QTest::newRow("dashes, month that could go on") << "1985-1-5" << 0 << QDate(1985, 1, 5);
    QTest::newRow("dots") << "1990.11.3" << 0 << QDate(1990, 11, 3);
    // A browser hands every typed character over as input-method text.
    QTest::newRow("browser, no separators") << "19850720" << 1 << QDate(1985, 7, 20);
    QTest::newRow("browser, slashes") << "1985/7/20" << 1 << QDate(1985, 7, 20);
    QTest::newRow("browser, dashes, month that could go on") << "1985-1-5" << 1 << QDate(1985, 1, 5);
    // A Chinese input method commits full-width digits, and may commit them at once.
    QTest::newRow("input method, full width, at once") << QStringLiteral("１９８５／７／２０") << 2 << QDate(1985, 7, 20);
}

void TestDatePicker::typedDatesLandInTheirSections()
{
    QFETCH(QString, typed);
    QFETCH(int, commits);
    QFETCH(QDate, date);
    Picker p;
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    p.picker->setFocus(Qt::TabFocusReason);
    // Typing has to start with the year selected, so that the first digits replace 2026.
    QCOMPARE(p.edit()->selectedText(), QStringLiteral("2026"));
    const auto commit = [&p](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(p.picker, &event);
    };
    if (commits == 0) {
        QTest::keyClicks(p.picker, typed);
    } else if (commits == 1) {
        for (const QChar c : typed)
            commit(QString(c));
    } else {
        commit(typed);
    }
    // No row expects the starting date, 2026-03-07, so input that was ignored cannot pass.
    QCOMPARE(p.picker->date(), date);
}

void TestDatePicker::clickSelectsTheSection_data()
{
    // Characters 0 to 3 are the year, 5 the month and 7 the day; 4 and 6 are the slashes.
    QTest::addColumn<int>("charIndex");  // in "2026/3/7"
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // Each row types one section only, and the other two must keep their values from 2026-03-07.
    QTest::newRow("year") << 1 << "2026" << "1980" << QDate(1980, 3, 7);
    QTest::newRow("month") << 5 << "3" << "11" << QDate(2026, 11, 7);
    QTest::newRow("day") << 7 << "7" << "21" << QDate(2026, 3, 21);
}

void TestDatePicker::clickSelectsTheSection()
{
    QFETCH(int, charIndex);
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    Picker p;
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    QCOMPARE(p.edit()->text(), QStringLiteral("2026/3/7"));
    QTest::mouseClick(p.edit(), Qt::LeftButton, Qt::NoModifier, CharAt(p.edit(), charIndex));
    QCOMPARE(p.edit()->selectedText(), selected);
    QTest::keyClicks(p.picker, typed);
    QCOMPARE(p.picker->date(), date);
}

void TestDatePicker::mainWindowPickersTakeTypedDates()
{
    // Declared before the window, so the spy is there when the window is built and outlives it.
    DesktopSpy spy(QDate(2026, 3, 7));
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    w.SpeedBnNew->click();
    QVERIFY(qobject_cast<DatePicker *>(w.ShengRiDTPicker1));
    // Connected before the typing, since a signal spy records only what is emitted after it is
    // made.
    QSignalSpy changes(w.ShengRiDTPicker1, &QDateEdit::dateChanged);
    w.ShengRiDTPicker1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w.ShengRiDTPicker1, QStringLiteral("1985/7/20"));
    QCOMPARE(w.ShengRiDTPicker1->date(), QDate(1985, 7, 20));
    QVERIFY(!changes.isEmpty());  // the change handler ran as for any typing
    QCOMPARE(spy.beeps, 0);
    // A future birthday typed in is refused as a spun one is.
    w.ShengRiDTPicker1->setSelectedSection(QDateTimeEdit::YearSection);
    // Only the year is replaced, which makes 2027-07-20, later than the spy's date.
    QTest::keyClicks(w.ShengRiDTPicker1, QStringLiteral("2027"));
    QCOMPARE(spy.messages.last(), QStringLiteral("不能指定未来的生日！"));
    // The refusal leaves the picker at the spy's date, not at the 1985-07-20 typed before.
    QCOMPARE(w.ShengRiDTPicker1->date(), QDate(2026, 3, 7));
}

QTEST_MAIN(TestDatePicker)
#include "test_datepicker.moc"
