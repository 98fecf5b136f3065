// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The About and Help windows, their links, the help text and the About picture.
#include "about.h"
#include "desktopspy.h"
#include "flowtext.h"
#include "help.h"
#include "jpegimage.h"
#include "main.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QWindow>

namespace {

// Runs check on the modal window once its exec() has shown it, then makes sure it is
// closed, so a failed check cannot leave the test waiting on an open window.
template <typename Check>
void WhenModal(bool &ran, Check check)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &ran, check] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        ran = true;
        check(modal.data());
        if (modal && modal->isVisible())
            modal->close();
    });
    timer->start();
}

enum Closing { ByButton, ByCloseBox };

void CloseWith(QWidget *window, int closing)
{
    if (closing == ByButton)
        QTest::mouseClick(static_cast<TfrmAbout *>(window)->Button1, Qt::LeftButton);
    else
        window->windowHandle()->close();  // what the window manager's close box does
}

// The rows that `width` breaks the lines of `text` onto, as a text view lays them out,
// that hold a lone character (with or without punctuation after it) or open with
// punctuation that closes a phrase, each as "width: row (line)".
QStringList LoneRows(const QString &text, const QFont &font, const QTextOption &option, int width)
{
    QStringList faults;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; layout.lineCount() > 1 && i < layout.lineCount(); ++i) {
            QString seen = line.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
            seen.remove(QChar(FlowText::Joiner)).remove(QChar(FlowText::BreakHere)).remove(QLatin1Char(' '));
            const QString said = QStringLiteral("%1: %2 (%3)").arg(width).arg(seen, line.trimmed());
            QString bare = seen;
            while (!bare.isEmpty() && bare.back().isPunct())
                bare.chop(1);
            if (bare.toUcs4().size() == 1)
                faults << said;
            else if (i > 0 && !seen.isEmpty() && QList<QChar::Category>{QChar::Punctuation_Close,
                         QChar::Punctuation_FinalQuote, QChar::Punctuation_Other}.contains(seen.front().category()))
                faults << said;
        }
    }
    return faults;
}

QByteArray Picture()
{
    QFile file(QStringLiteral(":/about.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAboutHelp : public QObject
{
    Q_OBJECT

private slots:
    void aboutWindow_data();
    void aboutWindow();
    void aboutLinks_data();
    void aboutLinks();
    void helpWindow();
    void helpText();
    void helpRows_data();
    void helpRows();
    void picture_data();
    void picture();
};

void TestAboutHelp::aboutWindow_data()
{
    QTest::addColumn<int>("closing");
    QTest::newRow("closed with 关闭") << int(ByButton);
    QTest::newRow("closed with the close box") << int(ByCloseBox);
}

void TestAboutHelp::aboutWindow()
{
    QFETCH(int, closing);
    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(spy.messages.size(), 1);

    for (int round = 0; round < 2; ++round) {
        bool ran = false;
        bool closedInside = false;
        QPointer<QWidget> shown;
        WhenModal(ran, [&](QWidget *modal) {
            shown = modal;
            auto *about = qobject_cast<TfrmAbout *>(modal);
            QVERIFY(about);
            QCOMPARE(about->parentWidget(), static_cast<QWidget *>(&w));
            QCOMPARE(about->windowTitle(), QStringLiteral("关于------"));
            QCOMPARE(about->size(), QSize(320, 197));
            QCOMPARE(about->pos(), QPoint(217, 112));
            // Fixed: a resize is refused and the title bar has only the close box.
            about->resize(500, 400);
            QCOMPARE(about->size(), QSize(320, 197));
            const Qt::WindowFlags flags = about->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

            QCOMPARE(about->Image1->geometry(), QRect(16, 16, 65, 134));
            QVERIFY(about->Image1->hasScaledContents());
            QCOMPARE(about->Image1->pixmap().size(), QSize(350, 279));
            QCOMPARE(about->Label2->text(), QStringLiteral("Velnari测试"));
            QCOMPARE(about->Label3->text(), QStringLiteral("（2.01测试版）"));
            QCOMPARE(about->Label5->text(), QStringLiteral("https://velnari.example/"));
            QCOMPARE(about->Label6->text(), QStringLiteral("mailto:feedback@velnari.example"));
            QVERIFY(!about->Label4->isEnabled());
            // Every text shows whole inside the window.
            for (QLabel *label : about->findChildren<QLabel *>()) {
                QVERIFY2(about->rect().contains(label->geometry()), qPrintable(label->objectName()));
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName()));
            }

            // Modal: the main window writes no hints meanwhile.
            w.StatusPanels[1]->setText(QStringLiteral("  操作提示："));
            QTest::mouseMove(w.SpeedBnNew, QPoint(10, 10));
            QCOMPARE(w.StatusPanels[1]->text(), QStringLiteral("  操作提示："));

            CloseWith(about, closing);
            closedInside = !about->isVisible();
        });
        w.SpeedBnAbout->click();
        QVERIFY(ran);
        QVERIFY(closedInside);
        // Freed once closed: nothing left for the next click.
        QVERIFY(!shown);
        QVERIFY(w.findChildren<TfrmAbout *>().isEmpty());
        // The main window takes the mouse again.
        QTest::mouseMove(w.SpeedBnNew);
        QCOMPARE(w.StatusPanels[1]->text(), QStringLiteral("  操作提示：输入生日、日期等原始数据，以便进行测试。"));
    }
    QVERIFY(w.isVisible());
}

void TestAboutHelp::aboutLinks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("home page") << "Label5" << "https" << "/" << QString()
                               << QByteArray("https://velnari.example/");
    QTest::newRow("mail") << "Label6" << "mailto" << "feedback@velnari.example"
                          << QStringLiteral("“Velnari测试2.01”用户")
                          << QByteArray("mailto:feedback@velnari.example?subject="
                                        "%E2%80%9CVelnari%E6%B5%8B%E8%AF%952.01%E2%80%9D%E7%94%A8%E6%88%B7");
}

void TestAboutHelp::aboutLinks()
{
    QFETCH(QString, label);
    QFETCH(QString, scheme);
    QFETCH(QString, path);
    QFETCH(QString, subject);
    QFETCH(QByteArray, encoded);

    DesktopSpy spy;
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *link = about.findChild<QLabel *>(label);
    QVERIFY(link);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(link, Qt::RightButton);
    QVERIFY(spy.urls.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(spy.urls.size(), 1);
    const QUrl url = spy.urls.first();
    QCOMPARE(url.scheme(), scheme);
    QCOMPARE(url.path(), path);
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    QCOMPARE(url.toEncoded(), encoded);
    // The window stays open after handing the link over.
    QVERIFY(about.isVisible());
}

void TestAboutHelp::helpWindow()
{
    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmMain w;
    const QString text = TfrmHelp::HelpText();
    QVERIFY(!text.isEmpty());

    for (int round = 0; round < 2; ++round) {
        bool ran = false;
        QPointer<QWidget> shown;
        WhenModal(ran, [&](QWidget *modal) {
            shown = modal;
            auto *help = qobject_cast<TfrmHelp *>(modal);
            QVERIFY(help);
            QCOMPARE(help->parentWidget(), static_cast<QWidget *>(&w));
            QCOMPARE(help->windowTitle(), QStringLiteral("帮助"));
            QCOMPARE(help->pos(), QPoint(84, 98));
            // A fresh window every time: design size, the unchanged text, at its top.
            QCOMPARE(help->size(), QSize(631, 419));
            QCOMPARE(help->Memo->toPlainText(), text);
            QCOMPARE(help->Memo->verticalScrollBar()->value(), 0);
            QVERIFY(!help->Memo->isReadOnly());
            QCOMPARE(help->Memo->geometry(), help->rect());

            // Resizable, with the text box following the window.
            QVERIFY(help->windowFlags() & Qt::WindowMaximizeButtonHint);
            for (const QSize size : {QSize(900, 600), QSize(300, 200)}) {
                help->resize(size);
                QTRY_COMPARE(help->size(), size);
                QTRY_COMPARE(help->Memo->geometry(), help->rect());
            }

            // Typing and scrolling, all to be lost with the window.
            QTest::keyClicks(help->Memo, QStringLiteral("typed"));
            QVERIFY(help->Memo->toPlainText().startsWith(QStringLiteral("typed")));
            help->Memo->verticalScrollBar()->setValue(help->Memo->verticalScrollBar()->maximum());
            QVERIFY(help->Memo->verticalScrollBar()->value() > 0);

            help->windowHandle()->close();
        });
        w.SpeedBnHelp->click();
        QVERIFY(ran);
        QVERIFY(!shown);
        QVERIFY(w.findChildren<TfrmHelp *>().isEmpty());
    }
}

void TestAboutHelp::helpText()
{
    const QStringList lines = TfrmHelp::HelpText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 180);

    // The framed motto under an empty first line: 14 blanks of indent, no right edge
    // on the three middle lines.
    const QString indent(14, QLatin1Char(' '));
    const QString edge(22, QChar(0x2501));  // ━
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[1], indent + QChar(0x250F) + edge + QChar(0x2513));  // ┏ ┓
    for (int i = 2; i <= 4; ++i) {
        QVERIFY2(lines[i].startsWith(indent + QChar(0x2503)), qPrintable(lines[i]));  // ┃
        QVERIFY(lines[i].count(QChar(0x2503)) == 1);
    }
    QVERIFY(lines[3].contains(QStringLiteral("生物节律？ 信？！ 不信？！  仅供娱乐。")));
    QCOMPARE(lines[5], indent + QChar(0x2517) + edge + QChar(0x251B));  // ┗ ┛
    QCOMPARE(lines[6], QString(73, QLatin1Char('=')));

    // Double-spaced from there on: every text line is followed by an empty one.
    for (int i = 6; i < lines.size(); i += 2) {
        QVERIFY2(!lines[i].trimmed().isEmpty(), qPrintable(QString::number(i + 1)));
        QVERIFY2(lines[i + 1].isEmpty(), qPrintable(QString::number(i + 2)));
    }

    // The sections in order; paragraphs open with blanks.
    const QStringList headings = {
        QStringLiteral("1、【关于作者】"),
        QStringLiteral("2、【关于Velnari测试使用方法】"),
        QStringLiteral("3、【关于Velnari】"),
        QStringLiteral("  附文章：-----------------------<<人体有没有生物钟>>----------------------"),
    };
    int from = 0;
    for (const QString &heading : headings) {
        const int at = lines.indexOf(heading, from);
        QVERIFY2(at > from, qPrintable(heading));
        QVERIFY(lines[at + 2].startsWith(QStringLiteral("    ")));
        from = at;
    }
    QVERIFY(lines.mid(from).join(QString()).contains(QStringLiteral("Dovrel软件工作室")));
}

void TestAboutHelp::helpRows_data()
{
    QTest::addColumn<bool>("touch");
    QTest::newRow("with a mouse: the lines as the text sets them") << false;
    QTest::newRow("by touch: each paragraph one line") << true;
}

void TestAboutHelp::helpRows()
{
    // Help's rows at every width from a small phone's to the desktop window's. With a
    // mouse the text is shown as it is set, and a narrow window breaks its lines with a
    // character left alone; by touch its paragraphs flow, with nothing visible added, and
    // no row holds a lone character or opens with a comma or a full stop.
    QFETCH(bool, touch);
    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmHelp help;
    const QString text = help.Memo->toPlainText();
    const QString flowing = FlowText::Paragraphs(TfrmHelp::HelpText());
    if (touch) {
        QCOMPARE(QString(text).remove(QChar(FlowText::Joiner)).remove(QChar(FlowText::BreakHere)), flowing);
        QVERIFY(flowing.count(QLatin1Char('\n')) < TfrmHelp::HelpText().count(QLatin1Char('\n')) / 2);
    } else {
        QCOMPARE(text, TfrmHelp::HelpText());
    }
    QStringList faults;
    for (int width = 160; width <= 640; width += 2)
        faults << LoneRows(text, help.Memo->font(), help.Memo->document()->defaultTextOption(), width);
    if (touch)
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
    else
        QVERIFY(!faults.isEmpty());
}

void TestAboutHelp::picture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("intact");

    const QByteArray picture = Picture();
    QVERIFY(picture.size() > 1000);
    QByteArray garbage(4096, Qt::Uninitialized);
    QRandomGenerator random(4);
    for (char &c : garbage)
        c = char(random.bounded(256));
    // The frame header's height and width (after FF C0, length and precision) zeroed.
    QByteArray noSize = picture;
    const qsizetype sof = noSize.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    noSize.replace(sof + 5, 4, QByteArray(4, '\0'));

    QTest::newRow("intact") << picture << true;
    QTest::newRow("cut in half") << picture.left(picture.size() / 2) << false;
    QTest::newRow("last bytes missing") << picture.left(picture.size() - 40) << false;
    QTest::newRow("headers only") << picture.left(sof + 40) << false;
    QTest::newRow("start marker only") << picture.left(2) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbage") << garbage << false;
    QTest::newRow("garbage behind a start marker") << QByteArray("\xFF\xD8", 2) + garbage << false;
    QTest::newRow("frame without size") << noSize << false;
}

void TestAboutHelp::picture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, intact);

    const QImage image = DecodeJpeg(bytes);
    QCOMPARE(image.isNull(), !intact);
    if (intact) {
        QCOMPARE(image.size(), QSize(350, 279));
        // Black ground, a lit grey sphere (the big one at 92,190).
        QVERIFY(qGray(image.pixel(0, 0)) < 16);
        const QRgb lit = image.pixel(80, 175);
        QVERIFY(qGray(lit) > 100);
        QVERIFY(qAbs(qRed(lit) - qBlue(lit)) < 12);
    }

    // The About window opens either way, with an empty frame for a damaged picture.
    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmAbout about(nullptr, bytes);
    bool ran = false;
    WhenModal(ran, [&](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(&about));
        QVERIFY(about.Image1->isVisible());
        QCOMPARE(about.Image1->pixmap().isNull(), !intact);
        about.Button1->click();
    });
    about.exec();
    QVERIFY(ran);
}

QTEST_MAIN(TestAboutHelp)
#include "test_about_help.moc"
