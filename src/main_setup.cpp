// The set-up panel, the checks of its dates and values, and the test run.
#include "main.h"

// Hands the window's tested period, as year, month, day count and span, to the free function
// FillTable, together with Calendar and one person's starting age, birth date and number.
void TfrmMain::BnCeShiClick() {}
void TfrmMain::SpeedBnYearClick() {}
void TfrmMain::SpeedBnMonthClick() {}
void TfrmMain::ArrangeInputs(int, int) {}
void TfrmMain::RadioBnOneClick() {}
void TfrmMain::RadioBnTwoClick() {}
void TfrmMain::SpeedBnBiaoZhunClick() {}
void TfrmMain::SpeedBnDingZhiClick() {}
void TfrmMain::SpeedBnRiQiClick() {}
void TfrmMain::SpeedBnNewClick() {}
void TfrmMain::BnQuXiaoClick() {}
void TfrmMain::CheckPickedDate(const QDate &, quint16, quint16, quint16, int) {}
void TfrmMain::ShengRiDTPicker1Change() {}
void TfrmMain::ShengRiDTPicker2Change() {}
void TfrmMain::ZhiDingDTPickerChange() {}
void TfrmMain::EdZongHe1Change(QObject *) {}

// The leading :: in the call is needed: inside the class the plain name finds this method, which
// takes no calendar or period.
void TfrmMain::FillTable(int startAge, int birthYear, int birthMonth, int birthDay, int person)
{
    TestedPeriod period;
    period.Year = TestYear;
    period.Month = TestMonth;
    period.DayCount = DayCount;
    period.YearSpan = YearSpan();
    ::FillTable(Calendar, period, startAge, birthYear, birthMonth, birthDay, person);
}
