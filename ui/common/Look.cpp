#include "ui/common/Look.h"

#include <algorithm>

#include <QPalette>
#include <QScreen>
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

QRect TwRect(int x, int y, int width, int height) { return {Tw(x), Tw(y), Tw(width), Tw(height)}; }

Qt::WindowFlags FixedDialogFlags(Qt::WindowType kind)
{
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void PlaceMainWindow(QWidget& window, int number)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // Room for the frame the window system puts around a window it has not shown yet.
    const QMargins frameAllowance(8, 32, 8, 8);
    const int step = Tw(480);
    window.adjustSize();
    const QRect area = screen->availableGeometry().marginsRemoved(frameAllowance);
    QRect placed(QPoint(), window.size());
    placed.moveCenter(screen->availableGeometry().center());
    placed.translate(step * (std::max(number, 1) - 1), step * (std::max(number, 1) - 1));
    // Past the right or bottom edge it goes back; a window larger than the area keeps its top left.
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    window.move(placed.topLeft());
}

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
