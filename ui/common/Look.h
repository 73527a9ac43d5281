#pragma once
// The look shared by every window: twips, fonts and colours.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;

namespace perumoa {

// Layout positions are given in twips: 15 twips per logical pixel at 96 dpi. Qt's high-DPI
// scaling takes logical pixels to the screen.
constexpr int Tw(int twips) { return (twips + 7) / 15; }

// A rectangle given in twips, as pixels.
QRect TwRect(int x, int y, int width, int height);
inline QRect TwRect(const QRect& twips)
{
    return TwRect(twips.x(), twips.y(), twips.width(), twips.height());
}

// Window flags of a fixed window with a close box and no minimise or maximise box: a dialog, or
// with `kind` Qt::Window the main window.
Qt::WindowFlags FixedDialogFlags(Qt::WindowType kind = Qt::Dialog);

// Moves a top-level window to the middle of its screen.
void CentreOnScreen(QWidget* window);

// Moves a top-level window, shown or about to be, to stand over the middle of `owner` (a shown
// window), whole on the screen.
void CentreOver(QWidget& window, const QWidget& owner);

// Centres a top-level window as it is first shown, over its parent's window or else on its screen,
// unless it has been moved by then.
void CentreWhenShown(QWidget& window);

// Where a main window opens, set before it is shown so that the boxes centred over it from its
// first moment are: the middle of its screen's free area for the first window running, each
// further one (`number` 2, 3, …) a step down and to the right, never past the area's edges with
// the title bar the window system adds.
void PlaceMainWindow(QWidget& window, int number);

namespace Colors {
inline const QColor DarkGreen{0, 128, 0};
inline const QColor BrightGreen{0, 255, 0};
inline const QColor Cyan{0, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Magenta{255, 0, 255};
inline const QColor White{255, 255, 255};
inline const QColor Blue{0, 0, 255};
inline const QColor Grey{192, 192, 192};
inline const QColor LightBlue{128, 128, 255};
} // namespace Colors

// "ＭＳ Ｐゴシック" where the system has it, else the nearest Japanese proportional Gothic
// (Meiryo, Yu Gothic, Noto Sans CJK JP).
QFont PGothic(double points, bool bold = false, bool italic = false);
// "ＭＳ ゴシック", the fixed-pitch one.
QFont Gothic(double points, bool bold = false, bool italic = false);
// The marks ◎ ○ ▲ △ × in the windows' tables, at the size of `base`: one Japanese Gothic face
// that has them all, bold, so the outline marks are not faint beside the solid ▲ (the program's
// face on Windows would draw some of them from another font).
QFont MarkFont(const QFont& base);

// The first of `wanted` that `available` holds (without regard to case), or "".
QString FirstAvailableFamily(const QStringList& wanted, const QStringList& available);

// On Windows the program's ordinary texts in "ＭＳ ＵＩ ゴシック" 9 point where the system has it,
// else Meiryo UI, Yu Gothic UI and the like; elsewhere the desktop's font stays. Call once the
// application object exists.
void UseProgramFont();

// Paints the widget's ground (and its children's unless they set their own) in `colour`.
void SetGround(QWidget* widget, const QColor& colour);
// Sets the text colour of a label, button or frame caption.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace perumoa
