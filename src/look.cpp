#include "look.h"

#include <QStringList>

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
    return Make({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                 QStringLiteral("Noto Sans CJK SC")}, px);
}

QFont Kai(int px)
{
    return Make({QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"),
                 QStringLiteral("Noto Sans CJK SC")}, px);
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

QColor InfoBk() { return QColor(255, 255, 225); }
QColor BtnFace() { return QColor(236, 233, 216); }
QColor Background() { return QColor(58, 110, 165); }
QColor Aqua() { return QColor(0, 255, 255); }
QColor Olive() { return QColor(128, 128, 0); }

} // namespace Look
