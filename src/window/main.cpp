// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "main.h"

#include "accessibility.h"
#include "convert.h"
#include "desktop.h"
#include "mainaccess.h"

#include <QDateEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

// Holds the window's start-up state, greets the user once after the first paint, and shows
// exceptions caught at handler boundaries as message boxes. The calendar and start ages are
// globals, so constructing another window resets them for every user of them.
TfrmMain *frmMain = nullptr;
TimeDate Calendar;
int StartAge1 = 0;
int StartAge2 = 0;

// A null object or an unset property gives -1; the chart viewport's stored 22 gives 22.
int TagOf(const QObject *object)
{
    const QVariant tag = object ? object->property("Tag") : QVariant();
    return tag.isValid() ? tag.toInt() : -1;
}

TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    // A new main window starts from a clean calendar and start ages, as the program does.
    Calendar = TimeDate{};
    StartAge1 = 0;
    StartAge2 = 0;
    frmMain = this;

    Accessibility::InstallFactory();
    // Must precede WireEvents, which dereferences control pointers that start out null.
    BuildLayout();
    WireEvents();
    MainAccess::Attach(*this);
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // If a later window has taken over the pointer, destroying this one leaves it alone.
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::FormCreate()
{
    Tested = false;
    // Set before ResetPickerDates, which reads this field rather than the clock.
    Today = Desktop::Now();
    const QDate today = Today.date();
    if (SetupPart.Built())
        ResetPickerDates();
    CurYear = static_cast<quint16>(today.year());
    CurMonth = static_cast<quint16>(today.month());
    CurDay = static_cast<quint16>(today.day());
}

void TfrmMain::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    FormPaint();
}

void TfrmMain::FormPaint()
{
    if (Greeted)
        return;
    // Set before the timer fires, so repaints while the greeting is pending or open queue no
    // second one.
    Greeted = true;
    // A modal loop must not run inside a paint event: the greeting follows right after.
    QTimer::singleShot(0, this, [this] {
        Desktop::ShowMessage(this, QStringLiteral("该测试版，有许多错误及不足\n\n希望您提出宝贵意见\n\n"
                                                  "只要您的意见被采纳\n\n您将免费获得该软件的正式版"));
    });
}

void TfrmMain::ResetPickerDates()
{
    const QDate today = Today.date();
    SetPickerDate(ZhiDingDTPicker, today);
    SetPickerDate(ShengRiDTPicker1, today);
    SetPickerDate(ShengRiDTPicker2, today);
}

bool TfrmMain::YearSpan() const
{
    return SpeedBnYear->isChecked();
}

void TfrmMain::SetPickerDate(QDateEdit *picker, const QDate &date)
{
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

void TfrmMain::ShowException(std::exception_ptr error)
{
    QString message;
    try {
        // Rethrowing recovers the concrete type for the catches; error must not be null, which is
        // undefined behaviour here.
        std::rethrow_exception(error);
    } catch (const EConvertError &e) {
        message = e.Message();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    Desktop::ShowMessage(this, message);
}
