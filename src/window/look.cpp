// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "look.h"

#include "desktop.h"
#include "touchstyle.h"

#include <QApplication>
#include <QStringList>
#include <QStyle>
#include <QStyleHints>
#include <QToolTip>
#include <QWidget>

namespace Look {

namespace {
QFont Make(const QStringList &families, int px)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(px);
    return font;
}
} // namespace

QFont Song(int px)
{
    return Make(Desktop::FaceFamilies(Desktop::Face::Song), px);
}

QFont Kai(int px)
{
    return Make(Desktop::FaceFamilies(Desktop::Face::Kai), px);
}

QFont Hei(int px)
{
    return Make(Desktop::FaceFamilies(Desktop::Face::Hei), px);
}

QFont Mono(int px)
{
    QFont font = Make(Desktop::FaceFamilies(Desktop::Face::Mono), px);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont SmallSans(int px)
{
    return Make(Desktop::FaceFamilies(Desktop::Face::SmallSans), px);
}

void SetApplicationFont()
{
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + Desktop::FaceFamilies(Desktop::Face::Application));
    QApplication::setFont(font);
}

QFont Styled(QFont font, bool bold, bool italic, bool underline)
{
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QPalette Palette()
{
    struct Role
    {
        QPalette::ColorRole role;
        QRgb enabled;  // active and inactive windows alike
        QRgb disabled;
    };
    // Qt's Fusion colours, which a desktop without a colour scheme of its own gets.
    static const Role roles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, 0xff308cc6, 0xff919191},
#endif
    };
    QPalette palette;
    for (const Role &role : roles) {
        const QColor enabled = QColor::fromRgba(role.enabled);
        palette.setColor(QPalette::Active, role.role, enabled);
        palette.setColor(QPalette::Inactive, role.role, enabled);
        palette.setColor(QPalette::Disabled, role.role, QColor::fromRgba(role.disabled));
    }
    return palette;
}

void UseProgramScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Newer Qt follows the desktop's light or dark setting by itself; the program is light.
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    // Fusion paints the controls in the palette's colours, which the fixed colours of the
    // window rely on; a desktop's own style may paint in colours of its own. On a touch
    // screen Fusion gives the controls a finger's size.
    const bool touch = Desktop::TouchScreen();
    const bool touchStyled = dynamic_cast<const TouchStyle *>(QApplication::style()) != nullptr;
    if (touch && !touchStyled)
        QApplication::setStyle(new TouchStyle(QStringLiteral("Fusion")));
    else if (!touch && (touchStyled || QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0))
        QApplication::setStyle(QStringLiteral("Fusion"));
    const QPalette palette = Palette();
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own, which a platform theme sets too.
    QToolTip::setPalette(palette);
}

void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void FillBackground(QWidget *widget, const QColor &colour)
{
    SetColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QColor InfoBk() { return QColor(255, 255, 225); }
QColor BtnFace() { return QColor(236, 233, 216); }
QColor Background() { return QColor(58, 110, 165); }
QColor Aqua() { return QColor(0, 255, 255); }
QColor Olive() { return QColor(128, 128, 0); }

} // namespace Look
