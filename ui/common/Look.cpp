#include "ui/common/Look.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

namespace {

// The frame the window system will put around a top-level window not shown yet. Windows knows it
// as soon as the native window exists; an X11 window manager tells it only after framing the window,
// so there it is empty until then.
QMargins ExpectedFrame(QWidget& window)
{
    window.winId();
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The outer rectangle of `window` once framed, at the origin: moving a top-level window places
// the top left of its frame.
QRect Framed(const QWidget& window, const QMargins& frame)
{
    return {QPoint(), window.size().grownBy(frame)};
}

// `placed` moved back inside `area` past its right or bottom edge, then its left or top: one
// larger than the area keeps its top left.
QRect Within(QRect placed, const QRect& area)
{
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    return placed;
}

// Places a window the first time it is shown, unless something placed it before: over the middle
// of its parent's window, or of the screen. Qt's own placement of a dialog guesses the frame.
class CentreAtFirstShow final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->testAttribute(Qt::WA_Moved)) {
            const QWidget* parent = window->parentWidget();
            if (parent && parent->window()->isVisible())
                CentreOver(*window, *parent->window());
            else
                CentreOnScreen(window);
        }
        window->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void CentreWhenShown(QWidget& window) { window.installEventFilter(new CentreAtFirstShow(&window)); }

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = Framed(*window, ExpectedFrame(*window));
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void CentreOver(QWidget& window, const QWidget& owner)
{
    const QScreen* screen = owner.screen();
    if (!screen || !owner.isVisible())
        return;
    QMargins frame = ExpectedFrame(window);
    if (frame.isNull()) { // not framed yet: as its owner is
        const QRect outer = owner.frameGeometry();
        const QRect inner = owner.geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    QRect placed = Framed(window, frame);
    placed.moveCenter(owner.frameGeometry().center());
    // Over a window at the screen's edge the box stays whole on the screen.
    window.move(Within(placed, screen->availableGeometry()).topLeft());
}

void PlaceMainWindow(QWidget& window, int number)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    window.adjustSize();
    const QMargins known = ExpectedFrame(window);
    // Where the frame is not known yet, room for a usual one keeps the title bar on the screen.
    const QMargins allowance = known.isNull() ? QMargins(8, 32, 8, 8) : QMargins();
    const int step = Tw(480);
    const QRect area = screen->availableGeometry().marginsRemoved(allowance);
    QRect placed = Framed(window, known);
    placed.moveCenter(screen->availableGeometry().center());
    placed.translate(step * (std::max(number, 1) - 1), step * (std::max(number, 1) - 1));
    window.move(Within(placed, area).topLeft());
}

QFont PGothic(double points, bool bold, bool italic)
{
    return JapaneseFont(PGothicFamilies, points, bold, italic);
}

QFont Gothic(double points, bool bold, bool italic)
{
    return JapaneseFont(GothicFamilies, points, bold, italic);
}

QFont MarkFont(const QFont& base) { return PGothic(base.pointSizeF() > 0 ? base.pointSizeF() : 9.0, true); }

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
