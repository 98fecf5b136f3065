// Plotting, period navigation, the result list and its listings, series visibility.
#include "main.h"

#include "chartview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QValueAxis>

// Redraws the chart from the day tables in Calendar: the caption first, then one point list per
// curve, then the axis, and last the series. Table1 must hold entries 0 to DayCount before the
// call, and so must Table2 for a combined test. The check boxes are read afresh on each call, so a
// changed box shows only after the next one.
void TfrmMain::PlotCurves()
{
    if (YearSpan())
        PanelYM->setText(QStringLiteral("   测试：%1年").arg(TestYear));
    else
        PanelYM->setText(QStringLiteral(" 测试：%1年%2月").arg(TestYear).arg(TestMonth));

    // Each series gets its points in one replace, so the chart redraws once per series.
    const int count = DayCount + 1;
    const bool combined = CombinedTest();
    QList<QPointF> intellectual1, physical1, emotional1, composite1;
    QList<QPointF> intellectual2, physical2, emotional2, composite2, critical;
    // Both ends count: a DayCount of 31 gives 32 points, x = 0 to 31, which fill the axis range
    // set below exactly.
    for (int i = 0; i < count; ++i) {
        const qreal x = i;
        const RhythmDay &day1 = Calendar.Table1[static_cast<size_t>(i)];
        if (CheckZhiLi1->isChecked())
            intellectual1.append(QPointF(x, day1.Intellectual));
        if (CheckTiLi1->isChecked())
            physical1.append(QPointF(x, day1.Physical));
        if (CheckQingXu1->isChecked())
            emotional1.append(QPointF(x, day1.Emotional));
        if (CheckZongHe1->isChecked())
            composite1.append(QPointF(x, Composite(day1)));
        // Without a combined test these lists stay empty, and replacing with them below wipes
        // curves left from an earlier one.
        if (combined) {
            const RhythmDay &day2 = Calendar.Table2[static_cast<size_t>(i)];
            if (CheckZhiLi2->isChecked())
                intellectual2.append(QPointF(x, day2.Intellectual));
            if (CheckTiLi2->isChecked())
                physical2.append(QPointF(x, day2.Physical));
            if (CheckQingXu2->isChecked())
                emotional2.append(QPointF(x, day2.Emotional));
            if (CheckZongHe2->isChecked())
                composite2.append(QPointF(x, Composite(day2)));
        }
        // The zero line heeds none of the check boxes here and spans the whole period.
        critical.append(QPointF(x, 0));
    }

    AxisX->setRange(0, DayCount);
    AxisX->setTickInterval(YearSpan() ? 30 : 1);
    Series1->replace(intellectual1);
    Series2->replace(physical1);
    Series3->replace(emotional1);
    Series8->replace(composite1);
    Series4->replace(intellectual2);
    Series5->replace(physical2);
    Series6->replace(emotional2);
    Series9->replace(composite2);
    Series7->replace(critical);
}

void TfrmMain::UpBnYearClick() {}
void TfrmMain::UpBnMonthClick() {}
void TfrmMain::DownBnMonthClick() {}
void TfrmMain::DownBnYearClick() {}
void TfrmMain::SpeedBnLieBiaoClick() {}
void TfrmMain::Button3Click() {}
void TfrmMain::BuildList(int, int) {}
void TfrmMain::CheckZongHe1Click(QObject *) {}
