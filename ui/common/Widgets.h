#pragma once
// Small builders for the windows: controls placed at positions given in twips.
#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

#include "ui/common/Look.h"

class QDialog;
class QGroupBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace perumoa {

// The client size of a window whose outer size (frame and caption included) is given in twips.
QSize ClientSizeForOuter(int outerWidthTwips, int outerHeightTwips);

// The size of a dialog's ordinary buttons (OK, キャンセル, 変更).
constexpr QSize DialogButtonSize{Tw(1215), Tw(420)};

// A fixed single border: a close box, no maximise, minimise or help button, not resizable.
void SetFixedDialogFrame(QDialog* dialog, const QString& caption);

// A frame with a caption in `colour`; the ground stays that of the window.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QColor& colour,
                     const QRect& geometry);
// The colour of a frame's caption.
void SetFrameColour(QGroupBox* frame, const QColor& colour);

// A label; `ground` invalid keeps the parent's ground showing through.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& colour,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QColor& ground = QColor());

// The single-line border of a bordered label.
void SetBorder(QLabel* label);

// A label's text whole within its width with the font in use: the label's font at `points`, made
// smaller by half points down to 6 points as far as the text needs; the whole text in the tooltip
// when even that cuts it (and no tooltip when it fits).
void FitTextToWidth(QLabel& label, double points);

// A date box wide enough for any date of its display format in its font, with the room of one more
// digit: a style's frame and button can leave the field a little less than Qt measures.
void FitDateBox(QDateEdit& box);

// How a push button is placed and drawn, beyond its name and caption. Unset members leave Qt's
// own: a button in a layout takes its size hint, the parent's font and no tooltip.
struct ButtonOptions {
    QRect Geometry{};            // placed at this rectangle, where valid
    QSize FixedSize{};           // else held at this size inside a layout, where valid
    std::optional<QFont> Font{}; // the parent's where unset
    QString ToolTip{};
    bool AutoDefault = false; // in a dialog, whether the button takes Enter while it has the focus
};

// A push button. Read with designated members, for example
// `MakeButton(this, name, caption, {.Geometry = TwRect(1200, 960, 1215, 375), .Font = PGothic(9)})`.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const ButtonOptions& options);

// A push button that stays down while it is the selected one of its group.
QPushButton* MakeOptionButton(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& geometry);

// Background of a text box, also while it is disabled.
void SetCellGround(QLineEdit* cell, const QColor& colour);

// A push button with a picture, drawn as a graphical button: the picture centred in its upper
// part, the caption on one line centred below it, both inside the button's rectangle (beside
// each other the two are wider than the designed button).
class PictureButton final : public QPushButton {
public:
    PictureButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                  const QFont& font, const QPixmap& picture);

    QRect PictureRect() const;
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int ContentTop() const;
    QSize m_pictureSize;
};

// A one-pixel dotted line, vertical or horizontal along the longer side of its geometry.
class DottedLine final : public QWidget {
public:
    DottedLine(QWidget* parent, const QString& name, const QColor& colour, const QRect& geometry);
    void SetColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

} // namespace perumoa
