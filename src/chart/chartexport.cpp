// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "chartexport.h"

#include "desktop.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace ChartExport {

namespace {

const QString TransientMark = QStringLiteral("transient");

// Scales the picture to fit `page`, centred across and at the top.
void PaintFitted(QPainter *painter, const QRectF &page, const Source &source)
{
    const QSizeF size = PictureSize(source);
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter->save();
    painter->translate(page.left() + (page.width() - size.width() * scale) / 2, page.top());
    painter->scale(scale, scale);
    Paint(painter, source);
    painter->restore();
}

// The writers take the screen's dots per inch, so that fonts given in points keep their
// size against the pixels of the picture.
int ScreenDpi(const Source &source)
{
    return source.view->logicalDpiX();
}

} // namespace

QSize PictureSize(const Source &source)
{
    const QSize chart = source.view->viewport()->size();
    return QSize(chart.width(), chart.height() + TitleHeight);
}

void Paint(QPainter *painter, const Source &source)
{
    QGraphicsView *view = source.view;
    QWidget *viewport = view->viewport();
    const QSize size = PictureSize(source);

    painter->save();
    painter->fillRect(QRect(QPoint(), size), source.background);
    painter->setFont(source.titleFont);
    painter->setPen(source.titleColour);
    painter->drawText(QRect(0, 0, size.width(), TitleHeight), Qt::AlignCenter, source.title);

    // What the pointer has put on the chart for the moment is not part of the picture.
    // Items that keep a cached bitmap of themselves for the screen draw directly here, so
    // that SVG and PDF get their text and lines as vectors, not as that bitmap.
    QList<QGraphicsItem *> hidden;
    QList<std::pair<QGraphicsItem *, QGraphicsItem::CacheMode>> cached;
    if (QGraphicsScene *scene = view->scene()) {
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            if (item->isVisible() && item->data(0).toString() == TransientMark) {
                item->hide();
                hidden.append(item);
            }
            if (item->cacheMode() != QGraphicsItem::NoCache) {
                cached.append({item, item->cacheMode()});
                item->setCacheMode(QGraphicsItem::NoCache);
            }
        }
    }
    painter->setRenderHints(view->renderHints());
    const QRect chartRect(0, TitleHeight, viewport->width(), viewport->height());
    view->render(painter, chartRect, viewport->rect(), Qt::IgnoreAspectRatio);
    for (QGraphicsItem *item : std::as_const(hidden))
        item->show();
    for (const auto &[item, mode] : std::as_const(cached))
        item->setCacheMode(mode);

    const QPoint origin = viewport->geometry().topLeft() - QPoint(0, TitleHeight);
    painter->setClipRect(chartRect);
    const bool onPrinter = painter->device() && painter->device()->devType() == QInternal::Printer;
    for (QWidget *overlay : source.overlays) {
        if (overlay->isHidden())
            continue;
        const QPoint at = overlay->geometry().topLeft() - origin;
        if (!onPrinter) {
            overlay->render(painter, at, QRegion(), QWidget::DrawChildren);
            continue;
        }
        // Qt renders a widget onto a printer through a bitmap of its screen size, coarse
        // on paper: give it one at four times that.
        QImage image(overlay->size() * 4, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(4);
        image.fill(Qt::transparent);
        overlay->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        painter->drawImage(QRectF(at, QSizeF(overlay->size())), image);
    }
    painter->restore();
}

QImage Image(const Source &source, qreal scale)
{
    const QSize size = PictureSize(source);
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Painting through the device pixel ratio draws text and curves at full resolution,
    // rather than enlarging a screen-sized picture.
    image.setDevicePixelRatio(scale);
    image.fill(source.background);
    {
        QPainter painter(&image);
        Paint(&painter, source);
    }
    image.setDevicePixelRatio(1);
    return image;
}

QByteArray Png(const Source &source, qreal scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image(source, scale).save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(const Source &source)
{
    const QSize size = PictureSize(source);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(ScreenDpi(source));
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(source.title);
    svg.setDescription(Desktop::AppTitle());
    QPainter painter(&svg);
    Paint(&painter, source);
    painter.end();
    return bytes;
}

QByteArray Pdf(const Source &source)
{
    return Desktop::A4LandscapePdf(source.title, ScreenDpi(source), [&source](QPagedPaintDevice *pdf) {
        QPainter painter(pdf);
        PaintFitted(&painter, QRectF(0, 0, pdf->width(), pdf->height()), source);
    });
}

void PrintPages(QPagedPaintDevice *printer, const Source &source, const QString &listText, const QFont &listFont)
{
    QPainter painter(printer);
    if (!painter.isActive())
        return;  // the printer refused the job; Qt has told the user
    const QRectF page(0, 0, printer->width(), printer->height());
    // The printer has many more dots per inch than the screen: draw in screen pixels.
    const qreal dots = qreal(printer->logicalDpiX()) / ScreenDpi(source);
    painter.scale(dots, dots);
    const QRectF screenPage(0, 0, page.width() / dots, page.height() / dots);
    PaintFitted(&painter, screenPage, source);
    if (listText.isEmpty())
        return;

    // The list: a text document laid out for the printer's pages.
    QTextDocument document;
    document.setDefaultFont(listFont);
    document.setPlainText(listText);
    document.setPageSize(screenPage.size());
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        printer->newPage();
        painter.save();
        painter.translate(0, -i * screenPage.height());
        document.drawContents(&painter, QRectF(0, i * screenPage.height(), screenPage.width(), screenPage.height()));
        painter.restore();
    }
}

std::optional<Format> FormatOfName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

QString Extension(Format format)
{
    switch (format) {
    case Format::Svg: return QStringLiteral("svg");
    case Format::Pdf: return QStringLiteral("pdf");
    case Format::Png: break;
    }
    return QStringLiteral("png");
}

} // namespace ChartExport
