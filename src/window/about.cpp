// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "about.h"

#include "compactlayout.h"
#include "desktop.h"
#include "jpegimage.h"
#include "look.h"
#include "settings.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// A label at its design place, grown to its text where the desktop's fonts run wider
// than the design's. A text too long for the rest of the fixed window (the mail link
// with a long address) first has its letters set closer, which keeps its size, and only
// then gets a smaller font, instead of being cut off at the edge.
QLabel *MakeLabel(QWidget *parent, const char *name, const QRect &place, const QString &text,
                  QFont font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    const int room = parent->width() - place.x() - 4;
    for (int spacing = 99; QFontMetrics(font).horizontalAdvance(text) > room && spacing >= 90; --spacing)
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pixelSize() > 9)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
    // The colour of an enabled label only: a disabled one keeps the palette's grey.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
    const QSize hint = label->sizeHint();
    label->setGeometry(place.x(), place.y(), qMax(place.width(), hint.width()),
                       qMax(place.height(), hint.height()));
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent, const QByteArray &picture)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于------"));
    setFixedSize(320, 197);
    move(217, 112);
    setFont(Look::Song(15));
    Look::FillBackground(this, Look::BtnFace());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 65, 134);
    Image1->setScaledContents(true);
    const QImage image = DecodeJpeg(picture);
    if (!image.isNull())
        Image1->setPixmap(QPixmap::fromImage(image));

    Label1 = MakeLabel(this, "Label1", {104, 14, 128, 16}, QStringLiteral("生命科学之------"),
                       Look::Kai(16), Look::Green());
    Label2 = MakeLabel(this, "Label2", {112, 34, 184, 21}, QStringLiteral("Velnari测试"),
                       Look::Styled(Look::Kai(21), true), Look::Fuchsia());
    Label3 = MakeLabel(this, "Label3", {151, 60, 107, 15}, QStringLiteral("（2.01测试版）"),
                       Look::Song(15), Look::Green());
    Label5 = MakeLabel(this, "Label5", {104, 82, 192, 15}, HomePageUrl,
                       Look::Styled(Look::Song(15), false, false, true), Look::Blue());
    Label6 = MakeLabel(this, "Label6", {104, 104, 184, 15}, QStringLiteral("mailto:") + ContactMailAddress,
                       Look::Styled(Look::Song(15), false, false, true), Look::Blue());
    Label7 = MakeLabel(this, "Label7", {104, 134, 195, 13}, QString(), Look::Song(13), Look::Blue());
    Label4 = MakeLabel(this, "Label4", {16, 166, 175, 16}, QStringLiteral("Dovrel制作 2001.12"),
                       Look::Styled(Look::Song(16), true, true, true), Look::Black());
    Label4->setEnabled(false);
    for (QLabel *link : {Label5, Label6}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    Button1 = new QPushButton(QStringLiteral("关闭"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(224, 160, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    if (Desktop::TouchScreen())
        ArrangeForFinger();
}

void TfrmAbout::ArrangeForFinger()
{
    // The links a finger's height, one below the other, and what lies below them moved
    // down as far; the window grows by as much. The button a finger's size.
    constexpr int finger = CompactLayout::FingerSize;
    const int linksTop = Label3->geometry().bottom() + 3;
    Label5->setGeometry(Label5->x(), linksTop, Label5->width(), finger);
    Label6->setGeometry(Label6->x(), linksTop + finger, Label6->width(), finger);
    const int shift = Label6->geometry().bottom() + 4 - Label7->y();
    for (QWidget *below : std::initializer_list<QWidget *>{Label7, Label4, Button1})
        below->move(below->x(), below->y() + shift);
    // The button grown about its middle.
    const QRect button = Button1->geometry();
    const QSize grown = CompactLayout::ForFinger(button.size(), true);
    Button1->setGeometry(QRect(button.center() - QPoint(grown.width() / 2, grown.height() / 2), grown));
    setFixedSize(width(), height() + shift);
}

QByteArray TfrmAbout::PictureBytes()
{
    QFile file(QStringLiteral(":/about.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TfrmAbout::Label5Click()
{
    Desktop::OpenUrl(QUrl(HomePageUrl));
}

void TfrmAbout::Label6Click()
{
    Desktop::OpenUrl(ContactMailLink(QStringLiteral("“Velnari测试2.01”用户")));
}

void TfrmAbout::Button1Click()
{
    close();
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // A label has no click of its own: a left release over the label it was pressed on.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label5 || watched == Label6)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = static_cast<QLabel *>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == Label5)
                Label5Click();
            else
                Label6Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
