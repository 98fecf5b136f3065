// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Saving the chart and the list, copying and printing the chart: from the keys and the
// chart's context menu of the real window, with the save dialog answered through the spy.
#include "chartexport.h"
#include "chartview.h"
#include "desktopspy.h"
#include "main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QValueAxis>

namespace {

// These sequences serve twice: the tests press them, and contextMenu compares them with the
// shortcuts shown in the menu. failedSaveLeavesNoFile also compares against SaveChartKeys to
// choose a file extension.
const QKeySequence SaveChartKeys(Qt::CTRL | Qt::Key_S);
const QKeySequence SaveListKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence CopyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence PrintKeys(Qt::CTRL | Qt::Key_P);
// In menu order, which is also the order of the key sequences above. contextMenu compares the
// whole list and then triggers the entry at index 2, the copy, so a reordered menu has to be
// followed there too.
const QStringList MenuTexts = {QStringLiteral("保存图表…"), QStringLiteral("保存列表…"),
                               QStringLiteral("复制图表"), QStringLiteral("打印…")};
// The values must match the curves exactly, since CountColour allows no tolerance. saveChart looks
// for the same two colours in SVG notation, #ff0000 and #008000.
const QColor Red(255, 0, 0);    // 智力（1）
const QColor Green(0, 128, 0);  // 体力（1）

// A personal test of December 2001 (today is pinned to 25 December 2001) in `mode`; with
// the start-up minimums this person passes on two days.
void RunTest(TfrmMain &w, int mode, bool yearSpan = false)
{
    (yearSpan ? w.SpeedBnYear : w.SpeedBnMonth)->setChecked(true);
    w.SpeedBnNew->click();
    w.RadioBnOne->click();
    (mode == 1 ? w.SpeedBnBiaoZhun : mode == 2 ? w.SpeedBnDingZhi : w.SpeedBnRiQi)->click();
    // Born on 1 January 2000, the person is 724 days old on the pinned day: 366 days of the leap
    // year 2000 and 358 more up to 25 December 2001.
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, QDate(2000, 1, 1));
    w.BnCeShi->click();
}

// The number of pixels of exactly `colour` in the rows from `top` down.
int CountColour(const QImage &image, const QColor &colour, int top = 0)
{
    // One 32-bit format lets the loop read whole pixels from the scan line, whatever format a
    // loaded or pasted image has.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // QColor::rgb() sets alpha to 255, so red is 0xffff0000; the loop forces the same alpha byte
    // on each pixel before comparing. Blended pixels at a smoothed edge differ in value and do not
    // count.
    const QRgb want = colour.rgb();
    int count = 0;
    for (int y = top; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += (line[x] | 0xff000000) == want;
    }
    return count;
}

// The pages of a PDF as Qt writes it: one "/Type /Page" object each.
int PdfPages(const QByteArray &pdf)
{
    // The lookahead leaves out "/Type /Pages", the node of the page tree, which would otherwise
    // add one to the count of a single-page document.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // Latin-1 turns each byte into one character, so the binary streams in between cannot upset
    // the conversion.
    return int(QString::fromLatin1(pdf).count(page));
}

// A file that cannot be opened and an empty file both give an empty array, so callers check the
// content or compare it with what they expect.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size of the saved picture in on-screen pixels: the chart's inside and the title line.
QSize PictureSize(const TfrmMain &w)
{
    // Multiples of this size are expected by format: twice for a PNG file, once for the SVG view
    // box, and the window's device pixel ratio for the clipboard. An inside of 800 by 500 gives a
    // width of 800 and a height of 500 plus the title.
    const QSize inside = w.Chart1->viewport()->size();
    return QSize(inside.width(), inside.height() + ChartExport::TitleHeight);
}

// Presses and releases the right button at `at`, in viewport coordinates, and returns the popup
// then open. The result is null when nothing popped up or the popup is not a QMenu, so callers
// check it before use.
QMenu *OpenMenu(TfrmMain &w, const QPoint &at)
{
    QTest::mouseClick(w.Chart1->viewport(), Qt::RightButton, {}, at);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a partner ending in _data
// once for each row of that partner. Where a test has a window, its DesktopSpy is declared first,
// so the window is destroyed while the spy still exists. State within a window therefore does not
// pass from one row to the next, but the clipboard is shared by the whole process.
class TestSharing : public QObject
{
    Q_OBJECT

private slots:
    void nothingBeforeTheFirstTest_data();
    void nothingBeforeTheFirstTest();
    void saveChart_data();
    void saveChart();
    void savedPictureIsWhatIsShown_data();
    void savedPictureIsWhatIsShown();
    void saveList_data();
    void saveList();
    void failedSaveLeavesNoFile_data();
    void failedSaveLeavesNoFile();
    void lastFolderIsRemembered();
    void saveDialogLeavesNoSettings();
    void copyChart();
    void printToPdf_data();
    void printToPdf();
    void printKeyOpensThePreview();
    void contextMenu_data();
    void contextMenu();
};

void TestSharing::nothingBeforeTheFirstTest_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+S") << SaveChartKeys;
    QTest::newRow("Ctrl+Shift+S") << SaveListKeys;
    QTest::newRow("Ctrl+Shift+C") << CopyKeys;
    QTest::newRow("Ctrl+P") << PrintKeys;
}

// Before a test has been run there is nothing to save, copy or print, so each shortcut must do
// nothing at all: no dialog, no print job, no beep, no message and an unchanged clipboard.
void TestSharing::nothingBeforeTheFirstTest()
{
    QFETCH(QKeySequence, keys);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    // Drops what was recorded while the window started, so that the checks below see the key press
    // alone.
    spy.clear();
    // A known text makes a copy noticeable: an image put on the clipboard would replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    QTest::keySequence(&w, keys);
    // Gives work queued in the event loop time to show itself; checking at once could miss a
    // dialog that opens a moment later.
    QTest::qWait(50);
    QVERIFY(spy.saveRequests.isEmpty());
    QCOMPARE(spy.printJobs, 0);
    QCOMPARE(spy.beeps, 0);
    QVERIFY(spy.messages.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // The menu is there, with every entry disabled.
    QMenu *menu = OpenMenu(w, QPoint(300, 200));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // Fixes the number first, because the loop below would also pass on a menu without entries.
    QCOMPARE(actions.size(), 4);
    for (QAction *action : actions)
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    menu->close();
}

void TestSharing::saveChart_data()
{
    QTest::addColumn<QString>("typed");
    // The index follows the filter list checked in saveChart: 0 is PNG, 1 is SVG and 2 is PDF.
    QTest::addColumn<int>("filter");  // index of the filter picked in the dialog
    QTest::addColumn<QString>("written");
    QTest::newRow("png by name") << "chart.png" << 0 << "chart.png";
    QTest::newRow("svg by name") << "chart.svg" << 0 << "chart.svg";
    // The extension is recognised whatever its case, and the name is written as typed, not lowered
    // to "chart.pdf".
    QTest::newRow("pdf by name, upper case") << "chart.PDF" << 0 << "chart.PDF";
    QTest::newRow("svg by filter") << "chart" << 1 << "chart.svg";
    QTest::newRow("pdf by filter") << "chart" << 2 << "chart.pdf";
    // "2001" is not the extension of a picture format, so it stays part of the name and the
    // filter's extension is added after it.
    QTest::newRow("png by filter, other dot") << "chart.2001" << 0 << "chart.2001.png";
    // A known extension in the name decides the format even though the PDF filter is picked; no
    // second extension is added.
    QTest::newRow("name beats filter") << "chart.png" << 2 << "chart.png";
}

// Plays the save dialog with a typed name and a picked filter, then checks the proposal the dialog
// received, the name of the file written and, by its extension, the content.
void TestSharing::saveChart()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, 1);
    spy.clear();
    spy.onSaveFile = [&](Desktop::SaveRequest &request) {
        // The request comes by reference, so the picked filter gets back to the code that asked,
        // as it would from a real dialog. The returned path stands for the typed name, still
        // without any added extension.
        request.selectedFilter = request.filters.value(filter);
        return dir.filePath(typed);
    };
    QTest::keySequence(&w, SaveChartKeys);

    QCOMPARE(spy.saveRequests.size(), 1);
    const Desktop::SaveRequest &asked = spy.saveRequests.constFirst();
    QCOMPARE(asked.filters, QStringList({"PNG 图像 (*.png)", "SVG 矢量图 (*.svg)", "PDF 文档 (*.pdf)"}));
    QCOMPARE(QFileInfo(asked.startPath).fileName(), QStringLiteral("生物节律-2001年12月.png"));
    QVERIFY(spy.messages.isEmpty());
    // Comparing the whole listing shows both that the expected name exists and that no second
    // file, such as a plain "chart" beside "chart.svg", was written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});

    const QByteArray bytes = ReadAll(dir.filePath(written));
    const QString suffix = QFileInfo(written).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        // The PNG has double resolution in both directions, whatever the screen: an on-screen size
        // of 800 by 600 gives 1600 by 1200.
        QCOMPARE(image.size(), PictureSize(w) * 2);
        QVERIFY(CountColour(image, Red) > 0);
        QVERIFY(CountColour(image, Green) > 0);
    } else if (suffix == QLatin1String("svg")) {
        QSvgRenderer svg(bytes);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox().size(), PictureSize(w));
        QVERIFY(bytes.contains("<path"));
        // The curves are vector lines in their series' colours, not a bitmap.
        QVERIFY(!bytes.contains("<image"));
        for (const char *colour : {"#ff0000", "#008000"}) {
            // Looks for a tag that has both the stroke colour and the width 1.5, followed directly
            // by a polyline or path. Since [^>]* cannot cross the end of a tag, the colour of one
            // group and the width of another do not make a match.
            const QRegularExpression curve(QStringLiteral("stroke=\"%1\"[^>]*stroke-width=\"1.5\"[^>]*>\\s*<(polyline|path) ")
                                               .arg(QLatin1String(colour)));
            QVERIFY2(curve.match(QString::fromUtf8(bytes)).hasMatch(), colour);
        }
        // Text stays text: the title, the legend and the axis labels can be found in the
        // file (the legend's titles in runs of one font each).
        for (const char *text : {"测试：2001年12月", "智力（", "临界值", ">-100<"})
            QVERIFY2(bytes.contains(text), text);
    } else {
        QVERIFY(bytes.startsWith("%PDF"));
        // The long side of A4, 297 mm, is 297 / 25.4 * 72 = 841.89 points. The width in the media
        // box may be written with its fraction or rounded to 842, so both forms are accepted.
        QCOMPARE(PdfPages(bytes), 1);
        // A4 landscape in points.
        QVERIFY2(bytes.contains("/MediaBox [0 0 841.") || bytes.contains("/MediaBox [0 0 842"),
                 bytes.left(2000).constData());
    }
}

void TestSharing::savedPictureIsWhatIsShown_data()
{
    QTest::addColumn<bool>("hideRed");
    QTest::addColumn<bool>("zoom");
    QTest::newRow("as tested") << false << false;
    QTest::newRow("red curve hidden") << true << false;
    QTest::newRow("zoomed in") << false << true;
}

// Saves the chart as tested, with a curve hidden or zoomed in, and compares the file with a grab
// of the screen. Two marker rectangles show which extra scene items belong in the picture.
void TestSharing::savedPictureIsWhatIsShown()
{
    QFETCH(bool, hideRed);
    QFETCH(bool, zoom);

    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, 1);
    if (hideRed)
        w.CheckZhiLi1->click();
    // Zooms to a part of the plot by cutting 200 pixels off the left, 50 off the top, 100 off the
    // right and 30 off the bottom. A plot of 700 by 400 would show its inner 400 by 320 enlarged.
    if (zoom)
        w.Chart1->chart()->zoomIn(w.Chart1->chart()->plotArea().adjusted(200, 50, -100, -30));
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // One item the pointer put there for the moment, one that belongs to the chart.
    QGraphicsScene *scene = w.Chart1->scene();
    const QRectF plot = w.Chart1->chart()->plotArea();
    auto *transient = scene->addRect(QRectF(plot.center(), QSizeF(40, 30)), Qt::NoPen, QColor(11, 22, 33));
    // This mark, under data key 0, is the difference that matters between the two rectangles: the
    // marked one is left out of the picture, the unmarked one is drawn. Their odd colours let
    // CountColour tell them apart from the rest of the chart.
    transient->setData(0, QStringLiteral("transient"));
    auto *permanent = scene->addRect(QRectF(plot.center() + QPointF(60, 0), QSizeF(40, 30)), Qt::NoPen,
                                     QColor(44, 55, 66));
    // Taken before saving and with both rectangles visible, so the transient one is on this image
    // but not in the saved one. The comparison at the end has to tolerate its 40 by 30 = 1200
    // pixels.
    const QImage shown = w.Chart1->viewport()->grab().toImage();

    QTemporaryDir dir;
    spy.onSaveFile = [&](Desktop::SaveRequest &) { return dir.filePath(QStringLiteral("c.png")); };
    QTest::keySequence(&w, SaveChartKeys);
    QImage saved;
    QVERIFY(saved.load(dir.filePath(QStringLiteral("c.png"))));
    QVERIFY(transient->isVisible());  // back after the picture was made

    // Below the legend band only the curves carry the series colours.
    const int curvesTop = 2 * (ChartExport::TitleHeight + 50);
    // curvesTop is in pixels of the saved file, hence the factor 2 for the title and the 50 pixels
    // of legend. Without this limit the red of the legend could count as a curve that is hidden.
    QCOMPARE(CountColour(saved, Red, curvesTop) > 0, !hideRed);
    QVERIFY(CountColour(saved, Green, curvesTop) > 0);
    QCOMPARE(CountColour(saved, QColor(11, 22, 33)), 0);
    QVERIFY(CountColour(saved, QColor(44, 55, 66)) > 0);
    delete permanent;

    // The saved chart, brought to screen size, is the chart on the screen: compared by
    // the rows of the plot, where the curves are (the legend band has the check boxes).
    const QImage small = saved.scaled(saved.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .copy(0, ChartExport::TitleHeight, shown.width(), shown.height())
                             .convertToFormat(QImage::Format_RGB32);
    const QImage screen = shown.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(small.size(), screen.size());
    int differing = 0, total = 0;
    for (int y = int(plot.top()); y < int(plot.bottom()); ++y) {
        for (int x = int(plot.left()); x < int(plot.right()); ++x) {
            const QColor a = small.pixelColor(x, y), b = screen.pixelColor(x, y);
            ++total;
            // Adds 1 when the three channel differences sum to more than 120. White against a grey
            // of 215 gives 3 * 40 = 120 and passes; against 214 it gives 123 and counts. Small
            // differences from scaling and smoothing are ignored this way.
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                             + std::abs(a.blue() - b.blue()) > 120;
        }
    }
    // Fewer than 2 percent of the pixels may differ: of 280000, at most 5599. An empty plot area
    // fails too, since 0 < 0 is false, so the test cannot pass without comparing anything.
    QVERIFY2(differing * 100 < total * 2, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(total)));
}

void TestSharing::saveList_data()
{
    // The numbers are those RunTest takes: 1 for the standard test, 2 for a specified value and 3
    // for a specified date.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("specified value") << 2 << "list.txt" << "list.txt";
    QTest::newRow("specified date, no extension") << 3 << "list" << "list.txt";
    // An extension typed by the user is kept, although the dialog's one filter names *.txt.
    QTest::newRow("standard note, own extension") << 1 << "list.log" << "list.log";
}

// The list file must hold the age line and then the lines of the memo, in UTF-8 and with every
// line ended by a newline.
void TestSharing::saveList()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, written);

    QTemporaryDir dir;
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, mode);
    w.SpeedBnLieBiao->click();  // the age line
    spy.clear();
    spy.onSaveFile = [&](Desktop::SaveRequest &) { return dir.filePath(typed); };
    QTest::keySequence(&w, SaveListKeys);

    QCOMPARE(spy.saveRequests.size(), 1);
    const Desktop::SaveRequest &asked = spy.saveRequests.constFirst();
    QCOMPARE(asked.filters, QStringList{QStringLiteral("文本文件 (*.txt)")});
    QCOMPARE(QFileInfo(asked.startPath).fileName(), QStringLiteral("生物节律列表-2001年12月.txt"));
    QVERIFY(spy.messages.isEmpty());

    const QByteArray bytes = ReadAll(dir.filePath(written));
    QVERIFY(!bytes.isEmpty());
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Splitting "a\nb\n" gives "a", "b" and an empty string. Taking that last part off proves the
    // final newline and leaves just the lines to compare.
    QCOMPARE(lines.takeLast(), QString());  // the last line ends too
    const QStringList expected = QStringList{w.LabelRxDay->text()} + w.Memo->toPlainText().split(QLatin1Char('\n'));
    // Makes sure the label really holds the age, so that the comparison below does not merely
    // match two empty texts.
    QVERIFY(w.LabelRxDay->text().startsWith(QStringLiteral("您出生了")));
    QCOMPARE(lines, expected);
    // The age line and at least two lines of the memo must be there.
    QVERIFY2(lines.size() > 2, qPrintable(lines.join(QLatin1Char('|'))));
}

void TestSharing::failedSaveLeavesNoFile_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("name");    // under the temporary folder, unless absolute
    QTest::addColumn<QString>("reason");  // part of the box's text
    // Root writes into any folder whatever its permissions, so folders that cannot be
    // written stand in that no permission lets anyone write: a regular file used as a
    // folder and the kernel's /proc.
    QTest::newRow("chart, folder is a file") << SaveChartKeys << "plain/c.png" << "不是文件夹";
    QTest::newRow("chart, missing folder") << SaveChartKeys << "missing/c.svg" << "不存在";
    QTest::newRow("chart, /proc") << SaveChartKeys << "/proc/velnari-chart.pdf" << "无法写入";
    // The name has 304 characters, more than the 255 bytes that common Linux file systems allow
    // for one name, so the file cannot be created although its folder is writable.
    QTest::newRow("chart, name too long") << SaveChartKeys << QString(300, QLatin1Char('c')) + ".png" << "无法写入";
    QTest::newRow("list, folder is a file") << SaveListKeys << "plain/l.txt" << "不是文件夹";
    QTest::newRow("list, missing folder") << SaveListKeys << "missing/l.txt" << "不存在";
}

// Each row must end in one message that names the path and the reason, with nothing left behind in
// the folder, and the same window must be able to save afterwards.
void TestSharing::failedSaveLeavesNoFile()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    // An empty regular file that the "plain/..." rows use as if it were a folder. Its content is
    // checked again below, so a save that wrote into it would be noticed.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = QDir::isAbsolutePath(name) ? name : dir.filePath(name);

    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, 2);
    spy.clear();
    spy.onSaveFile = [&](Desktop::SaveRequest &) { return path; };
    QTest::keySequence(&w, keys);

    QCOMPARE(spy.messages.size(), 1);
    const QString box = spy.messages.constFirst();
    QVERIFY2(box.startsWith(QStringLiteral("无法保存文件“%1”").arg(QDir::toNativeSeparators(path))), qPrintable(box));
    QVERIFY2(box.contains(reason), qPrintable(box));
    QVERIFY(!QFileInfo::exists(path));
    // Hidden entries are listed too, so a temporary file left by an abandoned save fails the test
    // even if its name starts with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("plain")});
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("plain"))), QByteArray());

    // The program goes on: the next save works.
    spy.clear();
    // The extension has to suit the command under test: a picture for the chart key, text for the
    // list key.
    const QString good = dir.filePath(keys == SaveChartKeys ? QStringLiteral("good.png") : QStringLiteral("good.txt"));
    spy.onSaveFile = [&](Desktop::SaveRequest &) { return good; };
    QTest::keySequence(&w, keys);
    QVERIFY(spy.messages.isEmpty());
    QVERIFY(QFileInfo(good).size() > 0);
}

void TestSharing::lastFolderIsRemembered()
{
    QTemporaryDir dir;
    // The folder has to exist beforehand, because saving into a missing folder is refused, as the
    // rows of failedSaveLeavesNoFile show.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, 2);
    spy.clear();
    // An empty path is the answer of a cancelled dialog. The request is still recorded, so its
    // start path can be checked without writing a file.
    spy.onSaveFile = [](Desktop::SaveRequest &) { return QString(); };  // cancelled
    QTest::keySequence(&w, SaveChartKeys);
    QTest::keySequence(&w, SaveListKeys);
    QCOMPARE(spy.saveRequests.size(), 2);
    // First time: the pictures folder for the chart, the documents folder for the list.
    const auto startFolder = [](QStandardPaths::StandardLocation location) {
        const QString folder = QStandardPaths::writableLocation(location);
        // Falls back to the home folder when the standard one does not exist, as may be the case
        // on a bare test machine. The "/x" added below is a dummy file name, which absolutePath()
        // strips again as it does the proposed one.
        return QFileInfo(folder).isDir() ? folder : QDir::homePath();
    };
    QCOMPARE(QFileInfo(spy.saveRequests[0].startPath).absolutePath(),
             QFileInfo(startFolder(QStandardPaths::PicturesLocation) + "/x").absolutePath());
    QCOMPARE(QFileInfo(spy.saveRequests[1].startPath).absolutePath(),
             QFileInfo(startFolder(QStandardPaths::DocumentsLocation) + "/x").absolutePath());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A folder used once is where both dialogs open next, with the proposed names.
    spy.onSaveFile = [&](Desktop::SaveRequest &) { return dir.filePath(QStringLiteral("kept/a.png")); };
    // One successful save of the chart sets the folder. The list is asked for first afterwards,
    // which shows that the folder is shared by both commands and not kept for each.
    QTest::keySequence(&w, SaveChartKeys);
    spy.clear();
    spy.onSaveFile = [](Desktop::SaveRequest &) { return QString(); };
    QTest::keySequence(&w, SaveListKeys);
    QTest::keySequence(&w, SaveChartKeys);
    QCOMPARE(spy.saveRequests.size(), 2);
    QCOMPARE(spy.saveRequests[0].startPath, dir.filePath(QStringLiteral("kept/生物节律列表-2001年12月.txt")));
    QCOMPARE(spy.saveRequests[1].startPath, dir.filePath(QStringLiteral("kept/生物节律-2001年12月.png")));
}

// Calls Desktop::SaveFileDialog directly, without window or spy, so that a real QFileDialog opens
// and its effect on the stored settings can be seen.
void TestSharing::saveDialogLeavesNoSettings()
{
    // Qt's own dialog, opened in a folder of its own and cancelled, leaves that folder in
    // none of the settings Qt programs share (the registry on Windows).
    QTemporaryDir folder;
    // Noted before the dialog opens: a machine where other Qt programs have already stored
    // something keeps those entries, and the strict check for an empty store at the end applies
    // only where it was empty to begin with.
    const bool sharedBefore = !QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                         QStringLiteral("QtProject")).allKeys().isEmpty();
    Desktop::SaveRequest request{QStringLiteral("保存图表"), folder.filePath(QStringLiteral("chart.png")),
                                 {QStringLiteral("PNG 图像 (*.png)")}, QString()};
    bool opened = false;
    QTimer poll;
    poll.setInterval(20);
    // SaveFileDialog does not return until its dialog is closed, so the dialog has to be cancelled
    // from inside its own event loop. The timer looks every 20 ms until it finds it.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    poll.start();
    QCOMPARE(Desktop::SaveFileDialog(nullptr, request), QString());
    poll.stop();
    // An empty result alone could also mean that no dialog had appeared, which would prove nothing
    // about the settings.
    QVERIFY(opened);

    // Qt stores visited folders as URLs, so the path is turned into the same form; a plain path
    // would never match and the checks would pass for nothing.
    const QString visited = QUrl::fromLocalFile(folder.path()).toString();
    QSettings shared(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"));
    shared.beginGroup(QStringLiteral("FileDialog"));
    QVERIFY(shared.value(QStringLiteral("lastVisited")).toString() != visited);
    QVERIFY(!shared.value(QStringLiteral("history")).toStringList().contains(visited));
    // Leaving the group makes allKeys() below list the whole store and not just the FileDialog
    // part.
    shared.endGroup();
    if (!sharedBefore)
        QCOMPARE(shared.allKeys(), QStringList());
}

void TestSharing::copyChart()
{
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, 1);
    // Replaces an image left by an earlier test, so that the one found below must come from this
    // key press.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keySequence(&w, CopyKeys);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    const QImage image = QGuiApplication::clipboard()->image();
    // The copy follows the screen's resolution, unlike the saved PNG with its fixed factor 2: at a
    // ratio of 1 it has exactly the on-screen size.
    QCOMPARE(image.size(), PictureSize(w) * w.devicePixelRatioF());
    QVERIFY(CountColour(image, Red) > 0);
    QVERIFY(CountColour(image, Green) > 0);
    QVERIFY(spy.saveRequests.isEmpty());
}

void TestSharing::printToPdf_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<int>("pages");  // 0: more than two
    QTest::newRow("chart only") << 1 << false << false << 1;
    QTest::newRow("list closed") << 2 << false << false << 1;
    // One page for the chart and one for the month's list. With the list closed, the same test
    // prints the chart alone.
    QTest::newRow("list shown") << 2 << false << true << 2;
    QTest::newRow("a year's list over pages") << 2 << true << true << 0;
}

void TestSharing::printToPdf()
{
    QFETCH(int, mode);
    QFETCH(bool, yearSpan);
    QFETCH(bool, listShown);
    QFETCH(int, pages);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, mode, yearSpan);
    if (!listShown && !w.PanelMemo->isHidden())
        w.Button3->click();
    // Confirms the starting state of the row; otherwise a wrong page count could come from a panel
    // that was not as the row says.
    QCOMPARE(!w.PanelMemo->isHidden(), listShown);

    // What the print dialog does when the user prints to a PDF file.
    spy.onPrint = [&](const Desktop::PagePainter &paint) {
        // The printer exists only while the handler runs, so painting has to happen inside it. By
        // the time the file is read below, the printer is gone and the PDF finished.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(QPageLayout::Landscape);
        paint(&printer);
    };
    QTest::keySequence(&w, PrintKeys);
    QCOMPARE(spy.printJobs, 1);
    const QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.startsWith("%PDF"));
    if (pages)
        QCOMPARE(PdfPages(bytes), pages);
    else
        QVERIFY2(PdfPages(bytes) > 2, qPrintable(QString::number(PdfPages(bytes))));
}

void TestSharing::printKeyOpensThePreview()
{
    DesktopSpy spy;
    // Here the real preview has to open, so no onPrint handler takes its place.
    spy.allowModalDialogs(true);
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, 1);

    QString seen;
    // No real page count is -1, so a preview that was not found cannot be mistaken for one with
    // pages.
    int previewPages = -1;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &w, [&] {
        // The key press below returns only after the preview is closed, so the title and page
        // count are read here, before reject() ends the dialog.
        if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
            seen = dialog->windowTitle();
            if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
                previewPages = preview->pageCount();
            dialog->reject();
        }
    });
    poll.start();
    QTest::keySequence(&w, PrintKeys);
    poll.stop();
    QCOMPARE(spy.printJobs, 1);
    QCOMPARE(seen, QStringLiteral("Velnari测试"));
    QCOMPARE(previewPages, 1);
}

void TestSharing::contextMenu_data()
{
    QTest::addColumn<bool>("drag");
    QTest::newRow("right click") << false;
    QTest::newRow("right drag") << true;
}

// A right click opens the menu and leaves the chart as it was, while a right drag scrolls and
// opens nothing. The two rows share the set-up and part at the drag branch.
void TestSharing::contextMenu()
{
    QFETCH(bool, drag);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, 2);
    QWidget *viewport = w.Chart1->viewport();
    const QPoint at(300, 200);
    const QList<QPointF> before = w.Series7->points();
    const qreal axisMin = qobject_cast<QValueAxis *>(w.Chart1->chart()->axes(Qt::Horizontal).constFirst())->min();

    if (drag) {
        // A right drag scrolls, as before, and opens nothing, even back at its start.
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        // The pointer passes its starting point again before the button is released 80 pixels to
        // the left. Having moved once makes it a drag, wherever it goes later.
        QTest::mouseMove(viewport, at + QPoint(-60, 0));
        QTest::mouseMove(viewport, at);
        QTest::mouseMove(viewport, at + QPoint(-80, 0));
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at + QPoint(-80, 0));
        QVERIFY(!QApplication::activePopupWidget());
        // Pulling the chart to the left brings later days into view, so the lower end of the date
        // axis must have grown.
        QVERIFY(qobject_cast<QValueAxis *>(w.Chart1->chart()->axes(Qt::Horizontal).constFirst())->min() > axisMin);
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        // This second drag ends exactly where it began, so a check of the distance between press
        // and release alone would take it for a click and open the menu.
        QTest::mouseMove(viewport, at + QPoint(0, 10));
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        QVERIFY(!QApplication::activePopupWidget());
        return;
    }

    QMenu *menu = OpenMenu(w, at);
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("ChartMenu"));
    QStringList texts;
    QList<QKeySequence> keys;
    for (QAction *action : menu->actions()) {
        texts.append(action->text());
        keys.append(action->shortcut());
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    }
    QCOMPARE(texts, MenuTexts);
    QCOMPARE(keys, QList<QKeySequence>({SaveChartKeys, SaveListKeys, CopyKeys, PrintKeys}));
    // Opening the menu must not change the data of the series, as the points noted before the
    // click show.
    QCOMPARE(w.Series7->points(), before);

    // An entry runs its command: here the copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Index 2 is the copy entry, as the comparison with MenuTexts has just confirmed.
    menu->actions().at(2)->trigger();
    menu->close();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots. The moc output
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSharing)
#include "test_sharing.moc"
