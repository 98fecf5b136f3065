// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class QGraphicsView;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// Pictures of the chart as the user sees it, for files, the clipboard and the printer:
// a title line with the tested period over the chart's scene (curves, axes and whatever
// else lies on it) and the widgets drawn over the chart that belong to the picture (the
// legend row). Items marked "transient" in the scene (hover tips, guide lines, the zoom
// rectangle) are left out.
namespace ChartExport {

enum class Format { Png, Svg, Pdf };

struct Source
{
    QGraphicsView *view = nullptr;
    QList<QWidget *> overlays;  // children of the view, drawn where they stand
    QString title;
    QFont titleFont;
    QColor titleColour;
    QColor background;
};

// Height of the title line above the chart, in the picture's own pixels.
constexpr int TitleHeight = 30;

// The picture's size in on-screen pixels: the chart's inside plus the title line.
QSize PictureSize(const Source &source);
// Paints the picture at its own size, from the painter's origin.
void Paint(QPainter *painter, const Source &source);

QImage Image(const Source &source, qreal scale);
QByteArray Png(const Source &source, qreal scale);
QByteArray Svg(const Source &source);
// One A4 landscape page with the picture fitted, in vector form.
QByteArray Pdf(const Source &source);
// The picture on the first page; when `listText` is not empty, that text on the pages after.
void PrintPages(QPagedPaintDevice *printer, const Source &source, const QString &listText, const QFont &listFont);

// The format a file name asks for by its extension; none when it names none of them.
std::optional<Format> FormatOfName(const QString &fileName);
QString Extension(Format format);

} // namespace ChartExport
