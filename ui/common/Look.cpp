#include "ui/common/Look.h"

#include <QPalette>
#include <QWidget>

namespace perumoa {
namespace {

QFont JapaneseFont(const QStringList& families, double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QFont PGothic(double points, bool bold, bool italic)
{
    return JapaneseFont({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                         QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"),
                         QStringLiteral("Sans Serif")},
                        points, bold, italic);
}

QFont Gothic(double points, bool bold, bool italic)
{
    return JapaneseFont({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                         QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic"),
                         QStringLiteral("Monospace")},
                        points, bold, italic);
}

void SetGround(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Text, colour);
    widget->setPalette(pal);
}

} // namespace perumoa
