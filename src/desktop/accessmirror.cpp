// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "accessmirror.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QHash>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

namespace AccessMirror {

namespace {

// The web's role for a Qt role, and whether what lies under it belongs to it alone (a
// date picker's edit box is the picker); an empty role is a plain container, "skip" is
// left out with all under it.
struct WebRole
{
    const char *role;
    // False lets NodeAt go on into the children; true ends the branch at this node.
    bool whole = false;
};

WebRole RoleOf(QAccessibleInterface *iface)
{
    const QAccessible::State state = iface->state();
    switch (iface->role()) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return {"button", true};
    case QAccessible::CheckBox:
        return {"checkbox", true};
    case QAccessible::RadioButton:
        return {"radio", true};
    case QAccessible::SpinBox:
        return {"spinbutton", true};
    case QAccessible::EditableText:
        // A read-only multi-line text goes out as a list of its lines, which AddLines fills in; an
        // editable or single-line one stays a text box.
        return {state.readOnly && state.multiLine ? "listbox" : "textbox", true};
    case QAccessible::StaticText:
        return {"text", true};
    case QAccessible::Dialog:
        return {"dialog"};
    case QAccessible::AlertMessage:
        return {"alertdialog"};
    case QAccessible::ToolBar:
        return {"toolbar"};
    case QAccessible::Grouping:
        return {"group"};
    case QAccessible::PopupMenu:
        return {"menu"};
    case QAccessible::MenuBar:
        return {"menubar"};
    case QAccessible::MenuItem:
        return {"menuitem", true};
    case QAccessible::ComboBox:
        return {"combobox", true};
    case QAccessible::List:
        return {"listbox"};
    case QAccessible::ListItem:
        return {"option", true};
    case QAccessible::Chart:
    case QAccessible::Graphic:
        return {"img"};
    case QAccessible::ScrollBar:
    case QAccessible::Separator:
    case QAccessible::Grip:
    case QAccessible::Indicator:
        return {"skip"};
    default:
        // The node is still written, with an empty role, and its children are still visited, so
        // controls inside an unlisted container are not lost.
        return {""};
    }
}

QJsonValue Text(const QString &text)
{
    return QJsonValue(text.trimmed());
}

// A read-only multi-line text, line by line, and the line its caret is on.
void AddLines(QAccessibleInterface *iface, QJsonObject &node)
{
    QAccessibleTextInterface *text = iface->textInterface();
    if (!text)
        return;
    // "\r\n" stands first so that the pair counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\r\u2028\u2029]"));
    const QString all = text->text(0, text->characterCount());
    // A caret position outside the text, such as -1, is brought to its nearest end.
    const int caret = qBound(0, text->cursorPosition(), int(all.size()));
    QJsonArray lines;
    for (const QString &line : all.split(breaks))
        lines.append(line);
    node[QStringLiteral("lines")] = lines;
    node[QStringLiteral("active")] = int(all.left(caret).count(breaks));
}

// The radio buttons that go together: those of one button group, otherwise those of one
// parent, as Qt's own exclusivity has them.
const QObject *GroupOf(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        if (button->group())
            return button->group();
        return button->parent();
    }
    // An interface without an object gives null, which Kids uses as a key like any other: such
    // radio buttons under one parent form one group.
    return object ? object->parent() : nullptr;
}

QJsonArray Kids(QAccessibleInterface *iface, const QPoint &origin, int depth);

// Builds the JSON for one interface and, through Kids, for what lies under it; the two call each
// other down the tree, one depth level at a time. An empty object means "leave this out with its
// whole subtree", which Kids and Windows test for. The depth limit ends the recursion even if the
// interfaces should form a loop.
QJsonObject NodeAt(QAccessibleInterface *iface, const QPoint &origin, int depth)
{
    if (!iface || !iface->isValid() || depth > 40)
        return {};
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return {};
    const WebRole web = RoleOf(iface);
    if (qstrcmp(web.role, "skip") == 0)
        return {};
    QJsonObject node;
    node[QStringLiteral("id")] = QStringLiteral("n%1").arg(IdOf(iface));
    node[QStringLiteral("role")] = QString::fromLatin1(web.role);
    node[QStringLiteral("name")] = Text(iface->text(QAccessible::Name));
    const QString description = iface->text(QAccessible::Description).trimmed();
    if (!description.isEmpty())
        node[QStringLiteral("desc")] = description;
    // Qt gives screen coordinates; every node at every level is shifted by the same origin, so a
    // rectangle is relative to the window and not to its parent node.
    const QRect rect = iface->rect().translated(-origin);
    node[QStringLiteral("x")] = rect.x();
    node[QStringLiteral("y")] = rect.y();
    node[QStringLiteral("width")] = rect.width();
    node[QStringLiteral("height")] = rect.height();
    if (state.disabled)
        node[QStringLiteral("disabled")] = true;
    if (state.focusable)
        node[QStringLiteral("focusable")] = true;
    const QString role = node[QStringLiteral("role")].toString();
    // Written when false as well, so that an unchecked box can be told from a role that has no
    // such state. A plain button gets no "pressed" at all.
    if (role == QLatin1String("checkbox") || role == QLatin1String("radio"))
        node[QStringLiteral("checked")] = bool(state.checked);
    else if (role == QLatin1String("button") && state.checkable)
        node[QStringLiteral("pressed")] = bool(state.checked);
    if (role == QLatin1String("spinbutton") || role == QLatin1String("textbox") ||
        role == QLatin1String("combobox") || role == QLatin1String("alertdialog"))
        node[QStringLiteral("value")] = Text(iface->text(QAccessible::Value));
    if (role == QLatin1String("spinbutton")) {
        const QAccessibleValueInterface *value = iface->valueInterface();
        const QVariant current = value ? value->currentValue() : QVariant();
        // A value of another type, or no value interface at all, leaves "now" out; the text in
        // "value" is there either way.
        if (current.typeId() == QMetaType::Int || current.typeId() == QMetaType::Double)
            node[QStringLiteral("now")] = current.toDouble();
    }
    // A real list has the same web role but brings its items as "kids"; the Qt role tells the two
    // apart.
    if (role == QLatin1String("listbox") && iface->role() == QAccessible::EditableText)
        AddLines(iface, node);
    if (state.readOnly && role == QLatin1String("textbox"))
        node[QStringLiteral("readonly")] = true;
    if (!web.whole) {
        const QJsonArray kids = Kids(iface, origin, depth + 1);
        if (!kids.isEmpty())
            node[QStringLiteral("kids")] = kids;
    }
    return node;
}

// Collects the children's nodes in their order, with two changes to the tree: what lies under a
// picture is lifted to stand after it, and radio buttons of one group are gathered in a
// "radiogroup" node that Qt itself does not have.
QJsonArray Kids(QAccessibleInterface *iface, const QPoint &origin, int depth)
{
    QJsonArray kids;
    // The stored positions stay right because kids is only appended to or replaced in place, never
    // inserted into or shortened.
    QHash<const QObject *, qsizetype> groups;  // where each radio group stands in kids
    const int count = iface->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = iface->child(i);
        const QJsonObject node = NodeAt(child, origin, depth);
        if (node.isEmpty())
            continue;
        const QString role = node[QStringLiteral("role")].toString();
        if (role == QLatin1String("img") && node.contains(QStringLiteral("kids"))) {
            // A picture has no parts on the web: the controls lying over it (the panels
            // over the chart) follow it.
            QJsonObject picture = node;
            // The lifted nodes need no change of position, being measured from the window already,
            // and their own radio buttons were grouped by the inner call.
            picture.remove(QStringLiteral("kids"));
            kids.append(picture);
            for (const QJsonValue &over : node[QStringLiteral("kids")].toArray())
                kids.append(over);
            continue;
        }
        if (role != QLatin1String("radio")) {
            kids.append(node);
            continue;
        }
        const QObject *group = GroupOf(child);
        const auto at = groups.constFind(group);
        if (at == groups.constEnd()) {
            // The group takes the place of its first button: radio A, a label and radio B of the
            // same group become the group with A and B, then the label. Its id is the first
            // button's with "g" before it, "gn7" for "n7", so the two never clash.
            QJsonObject box{{QStringLiteral("id"), QStringLiteral("g") + node[QStringLiteral("id")].toString()},
                            {QStringLiteral("role"), QStringLiteral("radiogroup")},
                            {QStringLiteral("kids"), QJsonArray{node}}};
            groups.insert(group, kids.size());
            kids.append(box);
        } else {
            // The JSON types hand out copies, so the longer member list has to be put back into
            // the box, and the box into kids.
            QJsonObject box = kids[*at].toObject();
            QJsonArray members = box[QStringLiteral("kids")].toArray();
            members.append(node);
            box[QStringLiteral("kids")] = members;
            kids[*at] = box;
        }
    }
    return kids;
}

} // namespace

// Node ids are built from this number, so the result of FocusId can be matched to a node: 7
// belongs to "n7". 0 stands for no interface.
quint32 IdOf(QAccessibleInterface *iface)
{
    return iface ? quint32(QAccessible::uniqueId(iface)) : 0;
}

QJsonObject Node(QAccessibleInterface *iface)
{
    QWidget *widget = iface ? qobject_cast<QWidget *>(iface->object()) : nullptr;
    // The origin is the top left corner of the window the widget is in, even when the widget is
    // only a part of it. Without a widget it is (0, 0) and the positions stay those of the screen.
    const QPoint origin = widget ? widget->window()->mapToGlobal(QPoint(0, 0)) : QPoint();
    return NodeAt(iface, origin, 0);
}

QJsonArray Windows()
{
    QJsonArray windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The handle is needed for "win" below; a widget that has no native window yet has none.
        if (!window->isVisible() || !window->windowHandle())
            continue;
        QJsonObject node = Node(QAccessible::queryAccessibleInterface(window));
        if (node.isEmpty())
            continue;
        node[QStringLiteral("win")] = qint64(window->windowHandle()->winId());
        // The title, where there is one, replaces the accessible name that NodeAt wrote.
        if (!window->windowTitle().isEmpty())
            node[QStringLiteral("name")] = window->windowTitle();
        windows.append(node);
    }
    return windows;
}

quint32 FocusId()
{
    QWidget *focus = QApplication::focusWidget();
    QAccessibleInterface *iface = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    // Where the focused control has parts of their own (a menu's items), the focused part.
    if (iface && !RoleOf(iface).whole) {
        if (QAccessibleInterface *part = iface->focusChild())
            iface = part;
    }
    return IdOf(iface);
}

} // namespace AccessMirror
