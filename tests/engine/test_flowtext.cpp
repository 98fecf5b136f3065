// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// A text set at a fixed width made ready for any width, without widgets: paragraphs joined,
// and joiners where a row must not break. In the tables ^ stands for a joiner and | for a
// place a row may break at.
#include "flowtext.h"

#include <QTest>

namespace {

// Makes the invisible marks readable, so that expected texts can be typed and a failed comparison
// shows where they differ. The text is taken by value, and the caller's string stays unmarked for
// the later check.
QString Marked(QString text)
{
    return text.replace(QChar(FlowText::Joiner), QLatin1Char('^')).replace(QChar(FlowText::BreakHere), QLatin1Char('|'));
}

} // namespace

// Tests the two steps separately and then together: Paragraphs, which decides which line breaks
// stay, KeepEnds, which marks a single line, and ForAnyWidth, which applies both to a whole text.
class TestFlowText : public QObject
{
    Q_OBJECT

private slots:
    void paragraphs_data();
    void paragraphs();
    void keepEnds_data();
    void keepEnds();
    void forAnyWidth();
};

void TestFlowText::paragraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flowing");
    QTest::newRow("a paragraph broken inside words, double spaced")
        << QStringLiteral("    本软件的作者是一名业余编程爱好者，平时喜欢\n\n把生活中有趣的想法写成小软件，与朋友们一起分享。这是作者的第一\n\n个测试版。")
        << QStringLiteral("    本软件的作者是一名业余编程爱好者，平时喜欢把生活中有趣的想法写成小软件，与朋友们一起分享。这是作者的第一个测试版。");
    // A colon, comma or semicolon doesn't end a paragraph, so the next line is joined on. After a
    // full stop, question mark or exclamation mark, as in the rows below, the break stays.
    QTest::newRow("broken after a pause")
        << QStringLiteral("    一座看不见的钟：\n\n候鸟每到秋天、\n\n便成群飞往南方；\n\n来年")
        << QStringLiteral("    一座看不见的钟：候鸟每到秋天、便成群飞往南方；来年");
    QTest::newRow("single spaced")
        << QStringLiteral("    有规律地\n活动。")
        << QStringLiteral("    有规律地活动。");
    QTest::newRow("a heading after a sentence's end")
        << QStringLiteral("    欢迎您来信批评指正。\n\n2、【关于Velnari测试使用方法】\n\n    使用方法")
        << QStringLiteral("    欢迎您来信批评指正。\n\n2、【关于Velnari测试使用方法】\n\n    使用方法");
    QTest::newRow("a line after a question, an exclamation")
        << QStringLiteral("    有没有呢？\n\n十九世纪。\n\n信！\n\n不信")
        << QStringLiteral("    有没有呢？\n\n十九世纪。\n\n信！\n\n不信");
    QTest::newRow("indented lines open paragraphs")
        << QStringLiteral("    潮汐和月相的变化\n\n    另一种观点")
        << QStringLiteral("    潮汐和月相的变化\n\n    另一种观点");
    QTest::newRow("a rule and a frame stay")
        << QStringLiteral("  ┃\n  ┗━━━┛\n=====\n\n1、【关于作者】")
        << QStringLiteral("  ┃\n  ┗━━━┛\n=====\n\n1、【关于作者】");
    // Chinese text is joined without a blank, but between two Latin words one must be added, or
    // they would run together as Velnaritest.
    QTest::newRow("words of other letters apart by a blank")
        << QStringLiteral("    编写了这个Velnari\n\ntest，又一个Velnari测试\n\n软件。")
        << QStringLiteral("    编写了这个Velnari test，又一个Velnari测试软件。");
    // The blanks before the break go along with it; otherwise they would end up in the middle of
    // the sentence.
    QTest::newRow("blanks at a line's end dropped where it goes on")
        << QStringLiteral("    大约在  \n\n1897年") << QStringLiteral("    大约在1897年");
    // Only the break between the two lines of text is removed; the empty lines at the start and
    // end remain.
    QTest::newRow("a text's first line continued, its empty lines kept")
        << QStringLiteral("\n喜欢\n\n把生活\n") << QStringLiteral("\n喜欢把生活\n");
    QTest::newRow("empty") << QString() << QString();
}

void TestFlowText::paragraphs()
{
    QFETCH(QString, text);
    QFETCH(QString, flowing);
    QCOMPARE(FlowText::Paragraphs(text), flowing);
}

void TestFlowText::keepEnds_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("kept");
    // Keeps a single character from being left alone on the last row. The joiner goes between the
    // last two characters, and the full stop after them gets none.
    QTest::newRow("the last two characters")
        << QStringLiteral("日或低潮期时，则容易出现失误，应当多加小心。") << QStringLiteral("日或低潮期时，则容易出现失误，应当多加小^心。");
    QTest::newRow("after an indent, no punctuation")
        << QStringLiteral("    还有待进一步探索") << QStringLiteral("    还有待进一步探^索");
    // 80％ stays whole as the last piece, so the joiner goes before the 8 and not between the
    // digits.
    QTest::newRow("a number is one piece")
        << QStringLiteral("约占80％。") << QStringLiteral("约占^80％。");
    QTest::newRow("a word after a character")
        << QStringLiteral("编写了这个Velnari") << QStringLiteral("编写了这个^Velnari");
    // The blank needs a joiner on both sides, since a row could otherwise break next to it.
    QTest::newRow("two words")
        << QStringLiteral("by Velnari") << QStringLiteral("by^ ^Velnari");
    // A phrase set off by a blank and only a few characters long is joined at every gap, so it
    // moves to the next row as a whole. The twelve characters in the long phrase below get just
    // the one joiner near the end.
    QTest::newRow("a short last phrase kept whole")
        << QStringLiteral("┃    生物节律？ 信？！ 不信？！  仅供娱乐。")
        << QStringLiteral("┃    生物节律？ 信？！ 不信？！  仅^供^娱^乐^。");
    QTest::newRow("a short last phrase before blanks")
        << QStringLiteral("生物节律？ 仅供娱乐  ") << QStringLiteral("生物节律？ 仅^供^娱^乐  ");
    // One character with its marks would still look lost on a row, so the joiners reach back
    // across the blank to the last character of the phrase before.
    QTest::newRow("a last phrase of one character joins the one before")
        << QStringLiteral("生物节律？ 不信？！ 信？！") << QStringLiteral("生物节律？ 不信^？^！^ ^信？！");
    QTest::newRow("a long last phrase")
        << QStringLiteral("    附注： 许多问题还有待进一步探索。") << QStringLiteral("    附注： 许多问题还有待进一步探^索。");
    // The blanks at the start are an indent and separate no phrases, so this short line is treated
    // like any other.
    QTest::newRow("a line after its indent is no phrase")
        << QStringLiteral("    祝您万事如意！") << QStringLiteral("    祝您万事如^意！");
    QTest::newRow("a heading with rules in it")
        << QStringLiteral("  附文章：-----<<人体有没有生物钟>>-----")
        << QStringLiteral("  附文章：-|-|-|--<<人体有没有生物^钟>>-|-|-|--");
    // A run of one sign may be cut to fit a narrow row, but its last two signs stay together: five
    // signs get three breaks, four get two, and two get none.
    QTest::newRow("a rule") << QStringLiteral("=====") << QStringLiteral("=|=|=|==");
    QTest::newRow("a frame's edge") << QStringLiteral("  ┏━━━━┓") << QStringLiteral("  ┏━|━|━━┓");
    QTest::newRow("two of a sign") << QStringLiteral("——好") << QStringLiteral("——好");
    // Repeated marks look like a rule but get no breaks, which would allow a row to start with a
    // question mark.
    QTest::newRow("marks that never open a row are no rule")
        << QStringLiteral("真的吗？？？……") << QStringLiteral("真的^吗？？？……");
    QTest::newRow("blanks are no rule") << QStringLiteral("    一二") << QStringLiteral("    一^二");
    QTest::newRow("one character") << QStringLiteral("              ┃") << QStringLiteral("              ┃");
    QTest::newRow("one word") << QStringLiteral("Velnari。") << QStringLiteral("Velnari。");
    QTest::newRow("empty") << QString() << QString();
}

void TestFlowText::keepEnds()
{
    QFETCH(QString, line);
    QFETCH(QString, kept);
    const QString result = FlowText::KeepEnds(line);
    QCOMPARE(Marked(result), kept);
    // Nothing but the invisible marks added.
    QCOMPARE(QString(result).remove(QChar(FlowText::Joiner)).remove(QChar(FlowText::BreakHere)), line);
}

void TestFlowText::forAnyWidth()
{
    // Paragraphs first, so that a joined paragraph's end is kept, not its lines'.
    const QString text = QStringLiteral("    多加\n\n小心。\n\n=====\n\n    潮汐明显。");
    // In the other order, the first line would get its own joiner, 多^加, left behind in the middle
    // of the joined paragraph. The rule in between shows that break places are added as well,
    // while the empty lines are kept.
    QCOMPARE(Marked(FlowText::ForAnyWidth(text)), QStringLiteral("    多加小^心。\n\n=|=|=|==\n\n    潮汐明^显。"));
}

QTEST_GUILESS_MAIN(TestFlowText)
#include "test_flowtext.moc"
