// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Every picture the main window shows loads: the toolbar's icons and the window's icon
// (SVG, read through Qt's SVG image and icon plugins, which some releases ship in a
// package of their own) and the About picture. Without them the buttons show bare
// captions, or nothing at all where they have none.
#include "about.h"
#include "desktopspy.h"
#include "main.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Pixels that are not fully transparent: an icon that loaded draws some.
int DrawnPixels(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(line[x]) > 0;
    }
    return count;
}

// The distinct colours of a picture, up to `enough`: a blank or single-colour square is
// no drawing.
int Colours(const QImage &picture, int enough = 3)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> seen;
    for (int y = 0; y < argb.height() && seen.size() < enough; ++y)
        for (int x = 0; x < argb.width() && seen.size() < enough; ++x)
            if (!seen.contains(argb.pixel(x, y)))
                seen.append(argb.pixel(x, y));
    return int(seen.size());
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void windowIcons_data();
    void windowIcons();
    void aboutPicture();
};

void TestIcons::windowIcons_data()
{
    QTest::addColumn<QString>("name");  // a toolbar button's object name, or the window's
    QTest::addColumn<int>("size");
    // Every toolbar button but 年 and 月, whose caption is all they show.
    for (const char *button : {"SpeedBnNew", "SpeedBnLieBiao", "SpeedBnBiaoZhun", "SpeedBnDingZhi", "SpeedBnRiQi",
                               "UpBnYear", "UpBnMonth", "DownBnMonth", "DownBnYear", "SpeedBnHelp", "SpeedBnAbout",
                               "SpeedBnClose"})
        QTest::newRow(button) << QString::fromLatin1(button) << 16;
    // The task bar and the window manager ask for the window's icon at their own sizes.
    for (int size : {16, 32, 48})
        QTest::addRow("window icon, %d px", size) << QStringLiteral("frmMain") << size;
}

void TestIcons::windowIcons()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    TfrmMain w;
    QIcon icon;
    if (name == w.objectName()) {
        icon = w.windowIcon();
    } else {
        auto *button = w.findChild<QToolButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->iconSize(), QSize(size, size));
        icon = button->icon();
    }
    QVERIFY(!icon.isNull());
    const QPixmap drawn = icon.pixmap(QSize(size, size));
    QVERIFY2(!drawn.isNull(), "the icon draws nothing: are Qt's SVG image and icon plugins installed?");
    QVERIFY2(DrawnPixels(drawn.toImage()) >= size, qPrintable(QStringLiteral("%1 pixels drawn").arg(DrawnPixels(drawn.toImage()))));
    QCOMPARE(Colours(drawn.toImage()), 3);
}

void TestIcons::aboutPicture()
{
    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    QImage picture;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll.stop();
        if (auto *about = qobject_cast<TfrmAbout *>(modal); about && about->Image1->isVisible())
            picture = about->Image1->pixmap().toImage();
        modal->close();
    });
    poll.start();
    w.SpeedBnAbout->click();  // returns when the About window is closed
    QCOMPARE(picture.size(), QSize(350, 279));
    QCOMPARE(Colours(picture), 3);
}

QTEST_MAIN(TestIcons)
#include "test_icons.moc"
