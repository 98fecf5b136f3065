// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "look.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace Look {

namespace {
// Builds the program's fonts and fixes its colours so that neither depends on the desktop's
// scheme. The font functions take a list of families from the desktop unit and pass it through one
// builder, which sizes them in pixels, so text keeps its size against controls placed by pixel
// whatever the screen's DPI. One palette table serves the controls and the tooltips alike, and the
// widget helpers then override single roles on top of it.
QFont Make(const QStringList &families, int px)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(px);
    return font;
}
} // namespace

// AR PL UMing is not used for Song: it carries bitmap strikes for some small sizes,
// which FreeType prefers to the outlines (jagged text beside smooth text of the same
// face), and its Latin "l" reads as "1".
QFont Song(int px)
{
    return Make({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")}, px);
}

// AR PL UKai for the Chinese, but its Latin letters share UMing's "l" that reads as "1":
// a Latin serif comes first, and has no Chinese, so only the letters and digits are its.
QFont Kai(int px)
{
    return Make({QStringLiteral("DejaVu Serif"), QStringLiteral("AR PL UKai CN"),
                 QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")}, px);
}

QFont Hei(int px)
{
    return Make({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")}, px);
}

QFont Mono(int px)
{
    QFont font = Make({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC"),
                       QStringLiteral("Noto Sans CJK SC")}, px);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont SmallSans(int px)
{
    return Make({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")}, px);
}

void SetApplicationFont()
{
    QFont font = QApplication::font();
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
}

// All three flags are written, so a font that comes in italic leaves upright unless italic is
// passed as true.
QFont Styled(QFont font, bool bold, bool italic, bool underline)
{
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Without a colour group, setColor writes the role for active, inactive and disabled alike, so the
// widget shows this colour even while disabled. Its other roles stay as they were.
void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void FillBackground(QWidget *widget, const QColor &colour)
{
    SetColour(widget, QPalette::Window, colour);
    // A child widget normally lets its parent show through; without this flag the Window colour
    // would be stored but not painted on a plain widget.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    // Labels draw with WindowText, input fields with Text and buttons with ButtonText. Setting the
    // three on one copy gives the widget a single palette change.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QColor InfoBk() { return QColor(255, 255, 225); }
// Not the same as the Button role of Palette(), which is (239, 239, 239): a widget has this shade
// only where it is set explicitly.
QColor BtnFace() { return QColor(236, 233, 216); }
QColor Background() { return QColor(58, 110, 165); }
QColor Aqua() { return QColor(0, 255, 255); }
QColor Olive() { return QColor(128, 128, 0); }

} // namespace Look
