// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The browser: the program's widgets as the page's checks measure them. A check cannot
// see Qt's widgets in the page (they are pixels on a canvas); this answers with each shown
// widget's class, name, text and place in page pixels, which Qt's screen puts at 0,0, and
// with the values its controls hold.
#include "desktop_webprobe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

QString TextOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return memo->toPlainText();
    return {};
}

// What a check reads of a widget beyond its place: a scroll bar's value and maximum, the
// text selected in a text view and its lines' rows, and the days a widget shows where it
// tells them (the chart's `daysShown` property: first and last) with the place of its plot
// (`plotArea`).
void AddState(const QWidget *widget, QJsonObject &entry)
{
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget)) {
        entry.insert(QStringLiteral("value"), slider->value());
        entry.insert(QStringLiteral("maximum"), slider->maximum());
    } else if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget)) {
        entry.insert(QStringLiteral("selected"), text->textCursor().selectedText());
        // The lines that the view's width breaks onto more than one row, and each line's
        // rows as laid out (a line out of view is laid out here, as a scroll would).
        int wrapped = 0;
        QJsonArray rows;
        QAbstractTextDocumentLayout *layout = text->document()->documentLayout();
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block);
            const QTextLayout *lines = block.layout();
            QJsonArray pieces;
            for (int i = 0; lines && i < lines->lineCount(); ++i)
                pieces.append(block.text().mid(lines->lineAt(i).textStart(), lines->lineAt(i).textLength()));
            wrapped += pieces.size() > 1;
            rows.append(pieces);
        }
        entry.insert(QStringLiteral("wrapped"), wrapped);
        entry.insert(QStringLiteral("rows"), rows);
    } else if (const QVariant days = widget->property("daysShown"); days.isValid()) {
        const QPointF range = days.toPointF();
        entry.insert(QStringLiteral("days"), QJsonArray{range.x(), range.y()});
        if (const QRect plot = widget->property("plotArea").toRect(); plot.isValid())
            entry.insert(QStringLiteral("plot"), QJsonArray{plot.x(), plot.y(), plot.width(), plot.height()});
    }
}

// [{ name, class, text, x, y, width, height, enabled, focus, window, checked, items, and
// value, maximum, selected, wrapped and rows or days and plot where AddState has them }],
// the shown widgets of every shown window, as JSON; a menu's items are its commands, a
// list's its rows.
std::string Widgets()
{
    QJsonArray all;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (const QWidget *widget : widgets) {
            if (!widget->isVisible())
                continue;
            const QPoint at = widget->mapToGlobal(QPoint(0, 0));
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            QJsonArray items;  // a menu's commands, a list's rows, and their places
            if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
                const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
                for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
                    const QRect place = view->visualRect(index).translated(origin);
                    items.append(QJsonObject{{QStringLiteral("text"), index.data().toString()},
                                             {QStringLiteral("x"), place.x()}, {QStringLiteral("y"), place.y()},
                                             {QStringLiteral("width"), place.width()},
                                             {QStringLiteral("height"), place.height()}});
                }
            }
            if (const auto *menu = qobject_cast<const QMenu *>(widget)) {
                for (QAction *action : menu->actions()) {
                    const QRect place = menu->actionGeometry(action).translated(at);
                    items.append(QJsonObject{{QStringLiteral("text"), action->text()},
                                             {QStringLiteral("enabled"), action->isEnabled()},
                                             {QStringLiteral("x"), place.x()}, {QStringLiteral("y"), place.y()},
                                             {QStringLiteral("width"), place.width()},
                                             {QStringLiteral("height"), place.height()}});
                }
            }
            QJsonObject entry{
                {QStringLiteral("name"), widget->objectName()},
                {QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className())},
                {QStringLiteral("text"), TextOf(widget)},
                {QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()},
                {QStringLiteral("width"), widget->width()}, {QStringLiteral("height"), widget->height()},
                {QStringLiteral("enabled"), widget->isEnabled()},
                {QStringLiteral("focus"), widget->hasFocus()},
                {QStringLiteral("window"), window->windowTitle()},
                {QStringLiteral("checked"), button && button->isChecked()},
                {QStringLiteral("items"), items},
            };
            AddState(widget, entry);
            all.append(entry);
        }
    }
    return QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString();
}

// { name: value } of every named control that holds a value, in every window, shown or
// not: a picker's date (ISO), a text box's text, a check box's or radio button's tick.
std::string Values()
{
    QJsonObject values;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->objectName().isEmpty())
                continue;
            if (const auto *picker = qobject_cast<const QDateEdit *>(widget))
                values.insert(widget->objectName(), picker->date().toString(Qt::ISODate));
            else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
                values.insert(widget->objectName(), edit->text());
            else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
                values.insert(widget->objectName(), static_cast<const QAbstractButton *>(widget)->isChecked());
        }
    }
    return QJsonDocument(values).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

EMSCRIPTEN_BINDINGS(velnari_widget_probe)
{
    emscripten::function("velnariWidgetList", &Widgets);
    emscripten::function("velnariValueList", &Values);
}

namespace Desktop {

void InstallWidgetProbe()
{
    using emscripten::val;
    val window = val::global("window");
    if (!window["velnariTestHooks"].as<bool>())
        return;
    // The page's checks call it by this name; the function itself lives on the module.
    window.set("velnariWidgets", val::module_property("velnariWidgetList"));
    window.set("velnariValues", val::module_property("velnariValueList"));
}

} // namespace Desktop
