// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// Fonts and colours of the program's windows; the faces come from the desktop unit.
namespace Look {

// Song (宋体, 新宋体) serif, Kai (楷体_GB2312) script, Hei (黑体) sans, a monospace for
// "Courier", and a small sans-serif for "MS Sans Serif"; sizes in pixels.
QFont Song(int px);
QFont Kai(int px);
QFont Hei(int px);
QFont Mono(int px);
QFont SmallSans(int px);
// Gives the application's own font (standard dialogs, menus) a smooth Chinese face, in
// place of whatever the desktop's font falls back to for Chinese.
void SetApplicationFont();
// The font with the given bold, italic and underline.
QFont Styled(QFont font, bool bold, bool italic = false, bool underline = false);

// The program's palette: every role of every colour group, so that no colour of the
// desktop's scheme reaches a window. It is Qt's own light scheme, the one the window's
// fixed colours (pale yellow panels, aqua inputs, the banner's captions) were chosen against.
QPalette Palette();
// Draws the whole program, the main window and every dialog, tooltip and menu, in its own
// style and palette, whatever style and colour scheme the desktop hands out.
void UseProgramScheme();

// Sets one colour role of a widget's palette.
void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
// Fills the widget's background with the colour.
void FillBackground(QWidget *widget, const QColor &colour);
// The colour of the widget's text, whatever kind of control it is.
void SetTextColour(QWidget *widget, const QColor &colour);

QColor InfoBk();      // pale yellow of tooltips
QColor BtnFace();     // face of buttons and dialogs
QColor Background();  // a dark desktop colour
QColor Aqua();
QColor Olive();

// Named colours of the window's palette.
inline QColor Red() { return QColor(255, 0, 0); }
inline QColor Green() { return QColor(0, 128, 0); }
inline QColor Blue() { return QColor(0, 0, 255); }
inline QColor Navy() { return QColor(0, 0, 128); }
inline QColor Teal() { return QColor(0, 128, 128); }
inline QColor Yellow() { return QColor(255, 255, 0); }
inline QColor Fuchsia() { return QColor(255, 0, 255); }
inline QColor Gray() { return QColor(128, 128, 128); }
inline QColor White() { return QColor(255, 255, 255); }
inline QColor Black() { return QColor(0, 0, 0); }

} // namespace Look
