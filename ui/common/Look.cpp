#include "ui/common/Look.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace perumoa {
namespace {

// The designed face first (Japanese and English names, as a Japanese Windows lists them), then
// what newer Windows and Linux have; a Gothic face for Latin text as well, never a serif fallback.
const QStringList PGothicFamilies{QStringLiteral("ＭＳ Ｐゴシック"),  QStringLiteral("MS PGothic"),
                                  QStringLiteral("Meiryo"),           QStringLiteral("Yu Gothic"),
                                  QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("Sans Serif")};
const QStringList GothicFamilies{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                 QStringLiteral("BIZ UDGothic"),  QStringLiteral("Noto Sans Mono CJK JP"),
                                 QStringLiteral("IPAGothic"),     QStringLiteral("Monospace")};
const QStringList UiFamilies{QStringLiteral("ＭＳ ＵＩ ゴシック"),
                             QStringLiteral("MS UI Gothic"),
                             QStringLiteral("Meiryo UI"),
                             QStringLiteral("Yu Gothic UI"),
                             QStringLiteral("Meiryo"),
                             QStringLiteral("Yu Gothic"),
                             QStringLiteral("Noto Sans CJK JP"),
                             QStringLiteral("Tahoma"),
                             QStringLiteral("Segoe UI"),
                             QStringLiteral("Arial")};

// The families in the order wanted, the first one the system has put in front: Qt on Windows
// otherwise takes a name it lacks for its default face, which may be a serif one.
QStringList Resolved(const QStringList& wanted)
{
    QStringList families = wanted;
#ifdef Q_OS_WIN
    const QString first = FirstAvailableFamily(wanted, QFontDatabase::families());
    if (!first.isEmpty()) {
        families.removeAll(first);
        families.prepend(first);
    }
#endif
    return families;
}

QFont JapaneseFont(const QStringList& families, double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(Resolved(families));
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
    return JapaneseFont(PGothicFamilies, points, bold, italic);
}

QFont Gothic(double points, bool bold, bool italic)
{
    return JapaneseFont(GothicFamilies, points, bold, italic);
}

QString FirstAvailableFamily(const QStringList& wanted, const QStringList& available)
{
    for (const QString& family : wanted)
        if (available.contains(family, Qt::CaseInsensitive))
            return family;
    return {};
}

void UseProgramFont()
{
#ifdef Q_OS_WIN
    // The ordinary texts of every window in the face of Japanese Windows' own dialogs, 9 point.
    QApplication::setFont(JapaneseFont(UiFamilies, 9, false, false));
#endif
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
