// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// What a screen reader speaks by itself, wherever the focus is: runs, steps, warnings,
// chart days; and the keys a keyboard user works the list and the set-up panel with.
#include "announcer.h"
#include "chartview.h"
#include "a11yfixture.h"
#include "desktopspy.h"
#include "listing.h"
#include "main.h"
#include "spoken.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <utility>

using namespace A11yFixture;

// Drives a real main window with clicks and key presses and compares what gets spoken, and which
// accessibility events are raised, with exact expected texts. A slot ending in _data supplies the
// rows that the slot of the same name without the ending fetches. Where a test looks at one action
// after a run, it first calls SpokenNow() so that the run's own message comes out, clears the
// shared spoken list, acts, and calls SpokenNow() again. Without that order the run's message
// would be counted with the action's. Most expected texts rest on a birthday of 1999-12-25 and the
// period December 2001.
class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOn(); }
    // Qt Test calls this before each data row as well as each plain test, so one row's messages
    // and events are not counted in the next.
    void init() { Clear(); }
    void spokenListLinesSkipTheLayout_data();
    void spokenListLinesSkipTheLayout();
    void runIsSpoken_data();
    void runIsSpoken();
    void stepIsSpoken_data();
    void stepIsSpoken();
    void burstIsSpokenOnceItPauses_data();
    void burstIsSpokenOnceItPauses();
    void announcerIsNotInTheTree();
    void chartDayIsSpoken();
    void listCaretReadsLineByLine_data();
    void listCaretReadsLineByLine();
    void panelKeysRunAndCancel_data();
    void panelKeysRunAndCancel();
    void pageKeysFromTheListAndPickers_data();
    void pageKeysFromTheListAndPickers();
};

void TestSpeech::spokenListLinesSkipTheLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<QStringList>("lines");  // the first three spoken
    const QString date = QStringLiteral("\n\n\n 指定日期2001-12-25的数据\n========================\n"
                                        "        综合1=15\n        智力1=-76");
    QTest::newRow("standard note") << TfrmMain::StandardNote() << 6 << QStringList{"按标准测试无列表项"};
    QTest::newRow("date listing: blank lines, heading, rule")
        << date << 3 << QStringList{"指定日期2001-12-25的数据", "综合1=15", "智力1=-76"};
    QTest::newRow("value entries: rules between")
        << "1:2001-12-3综合1=45\n        智力1=9\n========================\n2:2001-12-4综合1=50" << 0
        << QStringList{"1:2001-12-3综合1=45", "智力1=9", "2:2001-12-4综合1=50"};
    QTest::newRow("only the closing line") << Listing::ClosingLine() << 0 << QStringList{"以下没有符合条件的数据"};
    // With nothing to read, the first line falls back to 0 and not to -1 or the line count, so a
    // caret can still be placed there.
    QTest::newRow("blank lines only") << "\n  \n" << 0 << QStringList{};
    QTest::newRow("empty") << QString() << 0 << QStringList{};
}

void TestSpeech::spokenListLinesSkipTheLayout()
{
    QFETCH(QString, text);
    QFETCH(int, firstLine);
    QFETCH(QStringList, lines);
    QCOMPARE(Spoken::FirstTextLine(text), firstLine);
    QCOMPARE(Spoken::TextLines(text, 3), lines);
}

void TestSpeech::runIsSpoken_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("combined");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QStringList>("message");  // its lines
    const QStringList dateList{"指定日期2001-12-25的数据", "综合1=15", "智力1=81", "体力1=-97", "情绪1=62"};
    // From 1999-12-25 to 2001-12-25 is 366 + 365 = 731 days, as the first of those years takes in
    // 29 February 2000. The year span changes the period in the first line but not the age.
    QTest::newRow("standard, month") << 1 << false << false << QStringList{"测试：2001年12月", "您出生了731天"};
    QTest::newRow("standard, year") << 1 << false << true << QStringList{"测试：2001年", "您出生了731天"};
    QTest::newRow("date test: the list's first lines")
        << 3 << false << false << (QStringList{"测试：2001年12月", "您出生了731天"} + dateList);
    // The second birthday is 2000-12-25, which gives 365 days, and 731 - 365 = 366 is the
    // difference in the last line.
    QTest::newRow("combined: each person's age")
        << 1 << true << false
        << QStringList{"测试：2001年12月", "被测人一出生了731天", "被测人二出生了365天", "俩人日龄差:366天"};
}

void TestSpeech::runIsSpoken()
{
    QFETCH(int, mode);
    QFETCH(bool, combined);
    QFETCH(bool, yearSpan);
    QFETCH(QStringList, message);
    // The spy is declared before the window, so it exists while the window is built and outlives
    // it when both go out of scope.
    DesktopSpy spy;
    TfrmMain w;
    SetUpTest(w, QDate(1999, 12, 25), mode, yearSpan);
    if (combined) {
        w.RadioBnTwo->setChecked(true);
        TfrmMain::SetPickerDate(w.ShengRiDTPicker2, QDate(2000, 12, 25));
    }
    QVERIFY(SpokenNow().isEmpty());  // opening the panel and picking say nothing
    w.BnCeShi->click();
    // The whole run must arrive as one message with its lines joined by newlines. Several messages
    // with the same words would fail here.
    QCOMPARE(SpokenNow(), QStringList{message.join(QLatin1Char('\n'))});

    // The span buttons run the test again, and say so.
    spoken.clear();
    (yearSpan ? w.SpeedBnMonth : w.SpeedBnYear)->click();
    const QStringList again = SpokenNow();
    QCOMPARE(again.size(), 1);
    // Only the first line is compared, as it alone names the period. The click goes to the span
    // that was not in use, so the expected period is the other one.
    QCOMPARE(again.first().section(QLatin1Char('\n'), 0, 0), yearSpan ? "测试：2001年12月" : "测试：2001年");
}

void TestSpeech::stepIsSpoken_data()
{
    QTest::addColumn<QString>("button");
    // Counts clicks after a run, the last of which is the one listened to. 0 means that no run is
    // made, though the one click still happens.
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("message");
    QTest::newRow("month forward") << "DownBnMonth" << 1 << "测试：2002年1月";
    QTest::newRow("year back") << "UpBnYear" << 1 << "测试：2000年12月";
    QTest::newRow("forty years on: with the banner's notice")
        << "DownBnYear" << 40 << "测试：2041年12月\n提示：超市广告10年，稍后再见！";
    // Starting from 2001, the clicks reach 2000 and then 1999, the birth year, so the third is
    // refused. Its message holds no period line because the period did not move.
    QTest::newRow("refused: the warning alone") << "UpBnYear" << 3 << "警告提示：无法退到上一年！";
    QTest::newRow("refused before any run") << "DownBnMonth" << 0 << "警告提示：无法退到下一月！";
}

void TestSpeech::stepIsSpoken()
{
    QFETCH(QString, button);
    QFETCH(int, times);
    QFETCH(QString, message);
    DesktopSpy spy;
    TfrmMain w;
    if (times > 0)
        RunTest(w, QDate(1999, 12, 25));
    auto *step = w.findChild<QToolButton *>(button);
    // Makes all clicks but the last, hence the start at 1. For 40 this is 39 clicks, which leave
    // the window at 2040, and the click listened to goes on to 2041.
    for (int i = 1; i < times; ++i)
        step->click();
    SpokenNow();
    spoken.clear();
    step->click();
    QCOMPARE(SpokenNow(), QStringList{message});
}

void TestSpeech::burstIsSpokenOnceItPauses_data()
{
    QTest::addColumn<bool>("onePass");
    QTest::newRow("keys faster than the program: one pass") << true;
    QTest::newRow("keys at typing pace: a pass each") << false;
}

void TestSpeech::burstIsSpokenOnceItPauses()
{
    QFETCH(bool, onePass);
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1999, 12, 25));
    SpokenNow();
    spoken.clear();
    auto *announcer = Announcer::Of(&w);
    // Steps back to the birth year, then two refused ones: the period the steps reached
    // and the warning are spoken once, after the last key; nothing while keys come.
    for (int i = 0; i < 4; ++i) {
        w.UpBnYear->click();
        if (!onePass) {
            // Gives the event loop a pass between the keys. The message must still be pending
            // afterwards, so it has to wait for a pause and not just for the next pass.
            QCoreApplication::processEvents();
            QVERIFY(announcer->Pending());
            QCOMPARE(spoken, QStringList{});
        }
    }
    // The four clicks give 2000, 1999 and two refusals. The message names only the last period
    // reached and holds the warning once, although it was raised twice.
    QCOMPARE(SpokenNow(), QStringList{QStringLiteral("测试：1999年12月\n警告提示：无法退到上一年！")});
    QVERIFY(!announcer->Pending());

    // A step after the warning is news of its own: the warning is not repeated.
    spoken.clear();
    w.DownBnMonth->click();
    QCoreApplication::processEvents();
    w.DownBnMonth->click();
    // The steps go from December 1999 to January and then February 2000. Only the last is spoken,
    // even with a pass of the event loop between them.
    QCOMPARE(SpokenNow(), QStringList{QStringLiteral("测试：2000年2月")});
}

void TestSpeech::announcerIsNotInTheTree()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1999, 12, 25));
    // Shows that a message really was spoken in this window before the tree is searched for traces
    // of it.
    QVERIFY(!SpokenNow().isEmpty());
    QSet<QObject *> reached;
    Walk(Iface(&w), reached);
    QVERIFY(!reached.contains(w.findChild<Announcer *>()));
    // Nothing that a screen reader reviews shows the message.
    for (QObject *object : std::as_const(reached)) {
        QAccessibleInterface *iface = Iface(object);
        // An object without an accessible interface passes, since a screen reader has nothing to
        // review there. The null test must come before role() is called.
        QVERIFY(!iface || iface->role() != QAccessible::Notification);
    }
}

void TestSpeech::chartDayIsSpoken()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1));
    SpokenNow();
    spoken.clear();
    events.clear();
    QTest::keyClick(w.Chart1, Qt::Key_Right);
    QCOMPARE(CountEvents(w.Chart1, QAccessible::DescriptionChanged), 1);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The description change carries the text; a second message would repeat it.
    QCOMPARE(SpokenNow(), QStringList{});
#else
    // The chart starts on day 1 of the period, so one Right key leads to 2 December.
    QCOMPARE(SpokenNow(), QStringList{w.CurveTipText(2)});
    QVERIFY(spoken.first().startsWith(QLatin1String("2001-12-2\n")));
    spoken.clear();
    QTest::keyClick(w.Chart1, Qt::Key_End);
    QTest::keyClick(w.Chart1, Qt::Key_Left);
    // Keys faster than the event loop give one message, the day the keys left.
    QCOMPARE(SpokenNow(), QStringList{w.CurveTipText(30)});
    // A held arrow key: the day it stopped at.
    spoken.clear();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(w.Chart1, Qt::Key_Left);
        QCoreApplication::processEvents();
    }
    // The keys above left the chart on day 30, and five steps left give 30 - 5 = 25. The days
    // passed on the way must not be spoken, though the event loop ran after each key.
    QCOMPARE(SpokenNow(), QStringList{w.CurveTipText(25)});
#endif
}

void TestSpeech::listCaretReadsLineByLine_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("firstLine");
    // Compared with the line as it stands in the list, so the leading spaces count here, unlike in
    // the spoken lines. It is only a beginning: the value row leaves the day open.
    QTest::addColumn<QString>("firstText");
    QTest::newRow("standard note") << 1 << 6 << "    按标准测试无列表项";
    QTest::newRow("date listing") << 3 << 3 << " 指定日期2001-12-25的数据";
    QTest::newRow("value listing") << 2 << 0 << "1:2001-12-";
}

void TestSpeech::listCaretReadsLineByLine()
{
    QFETCH(int, mode);
    QFETCH(int, firstLine);
    QFETCH(QString, firstText);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, QDate(1999, 12, 25), mode);
    w.SpeedBnLieBiao->click();
    const QString text = w.Memo->toPlainText();
    if (mode == 1)
        QCOMPARE(text, TfrmMain::StandardNote());  // the text is as it was
    // Gives the list the focus if opening it did not. The comma expression is true after
    // setFocus(), so this line ensures the focus and does not test who set it.
    QVERIFY(w.Memo->hasFocus() || (w.Memo->setFocus(), true));

    QAccessibleTextInterface *reader = Iface(w.Memo)->textInterface();
    QVERIFY(reader);
    // Asks for the line the way a screen reader does, through the text interface at the current
    // caret. The start and end offsets must be passed but are not used. It reads the caret anew at
    // each call, so it can be used again after a key press.
    auto lineAtCaret = [reader] {
        int start = 0, end = 0;
        return reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    };
    QCOMPARE(w.Memo->textCursor().blockNumber(), firstLine);
    QVERIFY2(lineAtCaret().remove(QLatin1Char('\n')).startsWith(firstText), qPrintable(lineAtCaret()));

    // Down moves the caret a line and tells the reader; Up comes back.
    events.clear();
    QTest::keyClick(w.Memo, Qt::Key_Down);
    // If the first text line is also the last block, Down has nowhere to go, and the caret must
    // stay where it is.
    const bool hasNext = firstLine + 1 < w.Memo->document()->blockCount();
    QCOMPARE(w.Memo->textCursor().blockNumber(), hasNext ? firstLine + 1 : firstLine);
    if (hasNext) {
        QVERIFY(CountEvents(w.Memo, QAccessible::TextCaretMoved) > 0);
        // The line as shown: a long one is read in its wrapped parts.
        const QString next = lineAtCaret().remove(QLatin1Char('\n'));
        QVERIFY(!next.isEmpty());
        QVERIFY(w.Memo->document()->findBlockByNumber(firstLine + 1).text().startsWith(next));
        QTest::keyClick(w.Memo, Qt::Key_Up);
        QCOMPARE(w.Memo->textCursor().blockNumber(), firstLine);
    }
    QCOMPARE(w.Memo->toPlainText(), text);
    QCOMPARE(w.Memo->cursorWidth(), 0);  // no caret is drawn
}

void TestSpeech::panelKeysRunAndCancel_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Return in a birthday") << "ShengRiDTPicker1" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter in a value box") << "EdZongHe1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return on a radio button") << "RadioBnOne" << int(Qt::Key_Return) << true;
    QTest::newRow("Return on 测试") << "BnCeShi" << int(Qt::Key_Return) << true;
    QTest::newRow("Return on 取消") << "BnQuXiao" << int(Qt::Key_Return) << false;
    QTest::newRow("Escape in a birthday") << "ShengRiDTPicker1" << int(Qt::Key_Escape) << false;
    QTest::newRow("Escape on 测试") << "BnCeShi" << int(Qt::Key_Escape) << false;
}

void TestSpeech::panelKeysRunAndCancel()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, runs);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    // Fills in the panel without starting the test, so the key pressed below is what runs or
    // cancels it.
    SetUpTest(w, QDate(1999, 12, 25), 2);
    auto *target = w.findChild<QWidget *>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    QVERIFY(w.PanelLR->isHidden());
    // No test has run in this new window before the key, so a day count other than 0 shows that
    // the key started one.
    QCOMPARE(w.DayCount != 0, runs);
    QCOMPARE(w.SetupPending, runs);  // a cancel drops the set-up, a run keeps it for steps
    // value(0) gives an empty string if nothing was spoken, so the comparison fails cleanly where
    // first() would read from an empty list. Only the period and age lines are compared; later
    // lines are left open.
    if (runs)
        QCOMPARE(SpokenNow().value(0).section(QLatin1Char('\n'), 0, 1), QStringLiteral("测试：2001年12月\n您出生了731天"));
    // 测试 is the panel's default button, in its state but not in its look.
    QVERIFY(Iface(w.BnCeShi)->state().defaultButton);
    QVERIFY(!Iface(w.BnQuXiao)->state().defaultButton);
    QVERIFY(!w.BnCeShi->isDefault());
}

void TestSpeech::pageKeysFromTheListAndPickers_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::newRow("list, Ctrl+PgUp: a year back") << "Memo" << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 2000 << 12;
    QTest::newRow("list, Ctrl+PgDn: a year on") << "Memo" << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << 2002 << 12;
    // Without Ctrl the list keeps the key for itself, so the period stays at December 2001. The
    // same key on the chart moves on a month, to January 2002.
    QTest::newRow("list, PgDn pages the list") << "Memo" << QKeySequence(Qt::Key_PageDown) << 2001 << 12;
    QTest::newRow("chart, PgDn: a month on") << "Chart1" << QKeySequence(Qt::Key_PageDown) << 2002 << 1;
    QTest::newRow("chart, Ctrl+PgUp: a year back") << "Chart1" << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 2000 << 12;
}

void TestSpeech::pageKeysFromTheListAndPickers()
{
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(int, year);
    QFETCH(int, month);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, QDate(1999, 12, 25), 2);  // the value list opens by itself
    QVERIFY(!w.PanelMemo->isHidden());
    auto *target = w.findChild<QWidget *>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    const int firstLine = w.Memo->textCursor().blockNumber();
    // keyClick() takes the key and its modifiers separately, so the single combination in the
    // sequence is split.
    QTest::keyClick(target, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    // Of the rows that focus the list, only the plain PgDn one expects 2001, so the year picks it
    // out.
    if (focus == QLatin1String("Memo") && year == 2001)
        QVERIFY(w.Memo->textCursor().blockNumber() > firstLine);  // paged inside the list

    // In the set-up panel's picker the keys stay with the picker, also with Ctrl: the
    // period stays, and so does the panel.
    w.SpeedBnNew->click();
    w.ShengRiDTPicker1->setFocus();
    QTest::keyClick(w.ShengRiDTPicker1, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
    // The expected values are those from before the panel was opened. If the picker let the key
    // through to the window, a Ctrl row would move a further year away.
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    QVERIFY(!w.PanelLR->isHidden());
}

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
