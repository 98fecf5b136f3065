// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The main window's dialogs on a small screen or by touch: each fitted into the window as
// it is shown and again whenever the window's size changes (a phone turned).
#include "compactwindow.h"

#include "compactlayout.h"
#include "desktop.h"
#include "main.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The size a resizable dialog was made with, kept the first time it is fitted.
constexpr char DesignSizeProperty[] = "velnariDesignSize";
// Room kept free beside a message box on a touch screen.
constexpr int MessageMargin = 12;

// The window's own area on its screen; a dialog's frame must lie inside it.
QRect WindowArea(const QWidget *window)
{
    QRect area(window->mapToGlobal(QPoint()), window->size());
    if (const QScreen *screen = window->screen())
        area &= screen->availableGeometry();
    return area;
}

// The dialogs of the window that are shown (or being shown).
bool DialogOf(const QWidget *widget, const QWidget *window)
{
    return widget != window && widget->isWindow() && qobject_cast<const QDialog *>(widget)
           && widget->parentWidget() && widget->parentWidget()->window() == window;
}

// Watches the application for the window's dialogs being shown.
class DialogWatch : public QObject
{
public:
    explicit DialogWatch(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && DialogOf(static_cast<QWidget *>(watched), &m_window))
            CompactWindow::FitDialog(static_cast<QWidget *>(watched), &m_window);
        return false;
    }

private:
    QWidget &m_window;
};

// A message box's text gets the width the window gives, up to the width of its longest
// line: Qt's own choice, half the screen, breaks the lines of a short message on a phone.
// The box sizes itself to its text when shown, and again when its text is set.
void WidenMessage(QMessageBox *box, const QRect &area)
{
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    int longest = 0;
    for (const QString &line : box->text().split(QLatin1Char('\n')))
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(line) + 1);
    const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
    const int room = area.width() - 2 * MessageMargin - margins.left() - margins.right();
    const int width = std::max(0, std::min(longest, room));
    if (label->minimumWidth() == width)
        return;
    label->setMinimumWidth(width);
    if (box->isVisible())
        box->setText(box->text());
}

} // namespace

void CompactWindow::WatchDialogs()
{
    qApp->installEventFilter(new DialogWatch(w));
}

void CompactWindow::FitDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && DialogOf(widget, &w))
            FitDialog(widget, &w);
}

void CompactWindow::FitDialog(QWidget *dialog, const QWidget *window)
{
    const bool touch = Desktop::TouchScreen();
    if (!CompactLayout::Compact(window->size(), touch))
        return;
    if (!dialog->property(DesignSizeProperty).isValid())
        dialog->setProperty(DesignSizeProperty, dialog->size());
    if (touch && !dialog->layout()) {
        // Placed by hand: each push button grown about its centre, inside the dialog.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            QRect place = button->geometry();
            const QSize size = CompactLayout::ForFinger(place.size(), true);
            place = QRect(QPoint(place.center().x() - size.width() / 2, place.center().y() - size.height() / 2), size);
            place.moveBottom(std::min(place.bottom(), dialog->height() - 2));
            button->setGeometry(place);
        }
    }
    if (auto *box = qobject_cast<QMessageBox *>(dialog); box && touch)
        WidenMessage(box, WindowArea(window));
    FitFrame(dialog, window);
    // Where the platform draws the frame itself (the browser), its size is known once the
    // dialog is shown: fitted again then.
    QTimer::singleShot(0, dialog, [dialog, window] { FitFrame(dialog, window); });
}

void CompactWindow::FitFrame(QWidget *dialog, const QWidget *window)
{
    const QRect area = WindowArea(window);
    const QSize extra = dialog->frameGeometry().size() - dialog->size();
    const QSize room = area.size() - extra;
    const bool fixed = dialog->minimumSize() == dialog->maximumSize();
    // By touch a resizable dialog too large for the window fills it, as a phone's pages do.
    const QSize design = dialog->property(DesignSizeProperty).toSize();
    const bool fill = Desktop::TouchScreen() && !fixed && design.isValid()
                      && (design.width() > room.width() || design.height() > room.height());
    const QSize size = fill ? room : dialog->size().boundedTo(room);
    if (size != dialog->size()) {
        if (fixed)
            dialog->setFixedSize(size);
        else
            dialog->resize(size);
    }
    // Moved into the window where it is not wholly inside, to its middle.
    const QRect now(dialog->pos(), size + extra);
    if (!area.contains(now)) {
        const QPoint centred = area.center() - QPoint(now.width() / 2, now.height() / 2);
        dialog->move(std::max(area.left(), centred.x()), std::max(area.top(), centred.y()));
    }
}
