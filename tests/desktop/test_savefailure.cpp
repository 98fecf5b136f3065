// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Saving the chart and the list onto a full file system and onto a read-only one: the box
// names the cause and no file is left. As root the test mounts both (tiny tmpfs) in a
// mount namespace of its own, so that nobody else sees them and they vanish with the
// process; otherwise, and on systems without tmpfs and mount namespaces, it skips.
#include "desktopspy.h"
#include "main.h"
#include "qtchinese.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

const QKeySequence SaveChartKeys(Qt::CTRL | Qt::Key_S);
const QKeySequence SaveListKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

struct FileSystems
{
    QString full;        // not a byte free
    QString nearlyFull;  // one page free: a larger file is written part of the way
    QString readOnly;
    QString refused;     // why there are none
};

FileSystems &Mounted()
{
    static FileSystems fs;
    return fs;
}

#ifdef Q_OS_LINUX
constexpr const char *Scratch = "/mnt";  // our own tmpfs goes over it, for this process alone

QString Failure(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

constexpr off_t Page = 4096;

// Fills the file system up, leaving `pages` free.
bool Fill(const QByteArray &folder, int pages)
{
    const QByteArray path = folder + "/filler";
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const std::vector<char> page(Page, 'x');
    off_t size = 0;
    ssize_t n = 0;
    while ((n = write(fd, page.data(), page.size())) > 0)
        size += n;
    const bool full = n < 0 && errno == ENOSPC;
    const bool ok = full && size >= pages * Page && ftruncate(fd, size - pages * Page) == 0;
    return close(fd) == 0 && ok;
}

// Bytes free for an ordinary user.
qint64 FreeBytes(const QString &folder)
{
    struct statvfs fs{};
    return statvfs(QFile::encodeName(folder).constData(), &fs) == 0 ? qint64(fs.f_bavail) * qint64(fs.f_frsize) : -1;
}

// A tiny tmpfs at Scratch/name, filled up to `freePages` unless read-only.
bool MountTiny(const char *name, unsigned long flags, int freePages, QString *where)
{
    const QByteArray path = QByteArray(Scratch) + '/' + name;
    if (mkdir(path.constData(), 0755) != 0
        || mount(name, path.constData(), "tmpfs", flags, "size=64k,mode=0755") != 0)
        return false;
    if (!(flags & MS_RDONLY) && !Fill(path, freePages))
        return false;
    *where = QFile::decodeName(path);
    return true;
}

// Before Qt starts any thread: a mount namespace may only be entered by a process that
// shares its file system information with no other thread.
void MountFileSystems()
{
    FileSystems &fs = Mounted();
    if (geteuid() != 0) {
        fs.refused = QStringLiteral("mounting file systems needs root");
        return;
    }
    if (unshare(CLONE_NEWNS) != 0) {
        fs.refused = Failure("unshare(CLONE_NEWNS)");
        return;
    }
    // Nothing mounted from here on may reach the system's mounts.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        fs.refused = Failure("making / private");
        return;
    }
    if (mount("velnari-scratch", Scratch, "tmpfs", 0, "size=64k,mode=0755") != 0) {
        fs.refused = Failure("mounting a tmpfs");
        return;
    }
    if (!MountTiny("full", 0, 0, &fs.full) || !MountTiny("nearly-full", 0, 1, &fs.nearlyFull)
        || !MountTiny("read-only", MS_RDONLY, 0, &fs.readOnly))
        fs.refused = Failure("making the tiny file systems");
}

#else
qint64 FreeBytes(const QString &) { return -1; }

void MountFileSystems()
{
    Mounted().refused = QStringLiteral("tiny file systems are made with Linux's tmpfs and mount namespaces");
}
#endif

// A test run of December 2001 (today is pinned to 25 December 2001), its list shown.
void RunTest(TfrmMain &w)
{
    w.SpeedBnNew->click();
    w.RadioBnOne->click();
    w.SpeedBnDingZhi->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, QDate(2000, 1, 1));
    w.BnCeShi->click();
    w.SpeedBnLieBiao->click();
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

class TestSaveFailure : public QObject
{
    Q_OBJECT

public:
    // QTest runs this before it makes the application object.
    static void initMain() { MountFileSystems(); }

private slots:
    void initTestCase();
    void causeIsNamed_data();
    void causeIsNamed();
};

void TestSaveFailure::initTestCase()
{
    if (!Mounted().refused.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems to fill: %1").arg(Mounted().refused)));
    // The box as the program shows it, Qt's texts in Chinese.
    QVERIFY(QtChinese::Install(qApp));
}

void TestSaveFailure::causeIsNamed_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    const QString noSpace = QStringLiteral("无法写入（设备中已没有剩余空间）。");
    const QString readOnly = QStringLiteral("无法写入（Read-only file system）。");
    const FileSystems &fs = Mounted();
    for (const char *name : {"chart.png", "chart.svg", "chart.pdf", "list.txt"}) {
        QTest::addRow("%s, full", name) << fs.full << QString::fromLatin1(name) << noSpace;
        QTest::addRow("%s, read-only", name) << fs.readOnly << QString::fromLatin1(name) << readOnly;
    }
    // The list fits into the page that is left.
    for (const char *name : {"chart.png", "chart.svg", "chart.pdf"})
        QTest::addRow("%s, nearly full", name) << fs.nearlyFull << QString::fromLatin1(name) << noSpace;
}

void TestSaveFailure::causeIsNamed()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, cause);
    const QStringList before = Entries(folder);
    const qint64 free = FreeBytes(folder);
    const QKeySequence keys = name.endsWith(QLatin1String(".txt")) ? SaveListKeys : SaveChartKeys;

    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w);
    spy.clear();
    const QString path = QDir(folder).filePath(name);
    spy.onSaveFile = [&](Desktop::SaveRequest &) { return path; };
    QTest::keySequence(&w, keys);

    QCOMPARE(spy.messages, QStringList{QStringLiteral("无法保存文件“%1”：\n%2").arg(path, cause)});
    QCOMPARE(Entries(folder), before);
    QCOMPARE(FreeBytes(folder), free);

    if (folder == Mounted().nearlyFull) {
        // The same file elsewhere is larger than the space that was left, so the failed
        // write stopped part of the way.
        QTemporaryDir elsewhere;
        const QString good = elsewhere.filePath(name);
        spy.clear();
        spy.onSaveFile = [&](Desktop::SaveRequest &) { return good; };
        QTest::keySequence(&w, keys);
        QCOMPARE(spy.messages, QStringList());
        QVERIFY2(QFileInfo(good).size() > free, qPrintable(QStringLiteral("%1 bytes").arg(QFileInfo(good).size())));
    }
}

QTEST_MAIN(TestSaveFailure)
#include "test_savefailure.moc"
