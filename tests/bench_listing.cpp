// The specified-value year listing through the window: its cost follows the days of the
// period, not the person's age. Run by hand: bench_listing [-iterations N].
#include "desktopspy.h"
#include "main.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

class BenchListing : public QObject
{
    Q_OBJECT

private slots:
    void yearListing_data();
    void yearListing();
};

void BenchListing::yearListing_data()
{
    QTest::addColumn<int>("birthYear");
    QTest::newRow("1 year old") << 2000;
    QTest::newRow("100 years old") << 1901;
}

void BenchListing::yearListing()
{
    QFETCH(int, birthYear);
    DesktopSpy spy;
    TfrmMain w;
    w.SpeedBnYear->setChecked(true);
    w.TestYear = 2001;
    w.TestMonth = 12;
    w.DayCount = 365;
    w.SetupPersons = 1;
    w.BirthY1 = quint16(birthYear);
    w.BirthM1 = 6;
    w.BirthD1 = 1;
    StartAge1 = int(DayNumber(2001, 1, 1) - DayNumber(birthYear, 6, 1));
    w.FillTable(StartAge1, birthYear, 6, 1, 1);
    // Every day passes.
    for (QLineEdit *box : {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1})
        box->setText(QStringLiteral("-99"));

    QBENCHMARK {
        w.BuildList(1, 2);
    }
    QCOMPARE(w.Memo->blockCount(), 366 * 5 + 1);
}

QTEST_MAIN(BenchListing)
#include "bench_listing.moc"
