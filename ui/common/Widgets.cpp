#include "ui/common/Widgets.h"

#include <algorithm>

#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/common/Look.h"

namespace perumoa {

void SetFixedDialogFrame(QDialog* dialog, const QString& caption)
{
    dialog->setWindowTitle(caption);
    // Changing the flags hides a window that is already shown, so this belongs before the dialog
    // is shown.
    dialog->setWindowFlags(FixedDialogFlags());
    dialog->setSizeGripEnabled(false);
    // The layout must be in place by now for the dialog to be held at its size hint. Without one,
    // the size is left to the caller.
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {

// A fixed single border and a caption take about 6 and 26 pixels of the outer size.
constexpr int BorderTwips = 90;
constexpr int CaptionAndBorderTwips = 390;

} // namespace

// Takes the frame off an outer size and converts the rest to pixels: 6090 by 4890 twips leaves
// 6000 by 4500, which is 400 by 300 pixels.
QSize ClientSizeForOuter(int outerWidthTwips, int outerHeightTwips)
{
    return {Tw(outerWidthTwips - BorderTwips), Tw(outerHeightTwips - CaptionAndBorderTwips)};
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QColor& colour,
                     const QRect& geometry)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setFont(PGothic(9, true));
    // Comes after setObjectName, since the style sheet is built with the name.
    SetFrameColour(frame, colour);
    return frame;
}

// Replaces the whole style sheet, so it can be called again to change the colour. Selecting by
// name keeps the border and caption rules off group boxes nested inside. The top margin leaves
// room for the caption above the border.
void SetFrameColour(QGroupBox* frame, const QColor& colour)
{
    // Only the caption takes the colour; the controls inside keep their own.
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid #c0c0c0; border-radius: 2px;"
                                        " margin-top: 7px; }"
                                        "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px;"
                                        " padding: 0 2px; color: %2; }")
                             .arg(frame->objectName(), colour.name()));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& colour, Qt::Alignment align, const QColor& ground)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(align);
    SetTextColour(label, colour);
    // An invalid colour, as a default QColor is, leaves the label's ground as it was.
    if (ground.isValid())
        SetGround(label, ground);
    return label;
}

void SetBorder(QLabel* label)
{
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
}

namespace {

void SetUpButton(QPushButton* button, const QString& name, const ButtonOptions& options)
{
    button->setObjectName(name);
    // A valid geometry wins over a fixed size. With neither, the size is left to the layout or the
    // caller.
    if (options.Geometry.isValid())
        button->setGeometry(options.Geometry);
    else if (options.FixedSize.isValid())
        button->setFixedSize(options.FixedSize);
    if (options.Font)
        button->setFont(*options.Font);
    if (!options.ToolTip.isEmpty())
        button->setToolTip(options.ToolTip);
    // Set in either case, because Qt makes a button inside a dialog auto-default unless told
    // otherwise, and it could then answer Enter.
    button->setAutoDefault(options.AutoDefault);
}

} // namespace

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const ButtonOptions& options)
{
    auto* button = new QPushButton(caption, parent);
    SetUpButton(button, name, options);
    return button;
}

namespace {

// Whether `style` draws a disabled button pressed in apart from a disabled one up. Drawn with no
// object to animate: a style may otherwise fade a button from its last look to the new one.
bool ShowsDisabledChoice(const QStyle& style, const QStyleOptionButton& option, const QWidget* button)
{
    auto bevel = [&](bool on) {
        QStyleOptionButton drawn = option;
        drawn.rect = QRect(QPoint(), option.rect.size());
        drawn.state.setFlag(QStyle::State_On, on);
        drawn.state.setFlag(QStyle::State_Sunken, on);
        drawn.styleObject = nullptr;
        QImage image(drawn.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style.drawControl(QStyle::CE_PushButtonBevel, &drawn, &painter, button);
        return image;
    };
    return bevel(true) != bevel(false);
}

// A button of a row of options: the one chosen shows as pressed in even while it is disabled, as
// the card's venue and race do before any can be chosen. Where the style draws every disabled
// button alike (the Windows themes do), the chosen one takes the style's pressed look under its
// disabled caption.
class OptionButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        if (isEnabled() || !isChecked() || ShowsDisabledChoice(*style(), option, this)) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton pressed = option;
        pressed.state |= QStyle::State_Enabled | QStyle::State_Sunken;
        pressed.palette.setCurrentColorGroup(QPalette::Active);
        pressed.styleObject = nullptr; // drawn at once, not faded in from the disabled look
        painter.drawControl(QStyle::CE_PushButtonBevel, pressed);
        option.state |= QStyle::State_Sunken;
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    }
};

} // namespace

QPushButton* MakeOptionButton(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& geometry)
{
    auto* button = new OptionButton(caption, parent);
    SetUpButton(button, name, {.Geometry = geometry, .Font = PGothic(9, true)});
    button->setCheckable(true);
    return button;
}

void SetCellGround(QLineEdit* cell, const QColor& colour)
{
    QPalette pal = cell->palette();
    // All three groups are set, or the cell would change colour when its window loses the focus or
    // the cell is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    cell->setPalette(pal);
}

namespace {
constexpr int PictureGap = 2; // between the picture and the caption
}

// The picture's size is kept in logical pixels: 96 by 64 device pixels at a ratio of 2 count as 48
// by 32.
PictureButton::PictureButton(QWidget* parent, const QString& name, const QString& caption,
                             const QRect& geometry, const QFont& font, const QPixmap& picture)
    : QPushButton(caption, parent), m_pictureSize(picture.deviceIndependentSize().toSize())
{
    SetUpButton(this, name, {.Geometry = geometry, .Font = font});
    setIcon(QIcon(picture));
    setIconSize(m_pictureSize);
}

// Centres picture, gap and caption as one block: in a height of 60, a picture of 32 and a caption
// of 14 make 48, so the block starts at 6. A block taller than the button gives a negative top and
// is cut at both ends.
int PictureButton::ContentTop() const
{
    const int contentHeight = m_pictureSize.height() + PictureGap + fontMetrics().height();
    return (height() - contentHeight) / 2;
}

QRect PictureButton::PictureRect() const
{
    return {QPoint((width() - m_pictureSize.width()) / 2, ContentTop()), m_pictureSize};
}

QRect PictureButton::CaptionRect() const
{
    // The frame's width on both sides, as the style draws it.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // bottom() is the last row inside the picture, hence the 1: a picture from 6 with height 32
    // ends at row 37, and the caption starts at 40.
    return {contents.left(), PictureRect().bottom() + 1 + PictureGap, contents.width(), fontMetrics().height()};
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel and the focus frame as for any button; picture and caption placed here.
    option.text.clear();
    // With text and icon emptied, the style draws no label of its own beneath the one painted
    // below.
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    // Stays at zero unless the button is pressed or checked; then picture and caption move
    // together by the style's own offset.
    QPoint shift;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                 style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(PictureRect().topLeft() + shift, icon().pixmap(m_pictureSize, mode));
    painter.drawItemText(CaptionRect().translated(shift), Qt::AlignCenter | Qt::TextSingleLine, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
}

DottedLine::DottedLine(QWidget* parent, const QString& name, const QColor& colour, const QRect& geometry)
    : QWidget(parent), m_colour(colour)
{
    setObjectName(name);
    setGeometry(geometry);
    // Mouse events pass through to whatever lies beneath the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DottedLine::SetColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void DottedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1, Qt::DotLine));
    // The line runs along the longer side, through the middle of the shorter; a square gets a
    // vertical one. A widget 4 wide and 100 high is drawn at x 2 from 0 to 99.
    if (height() >= width())
        painter.drawLine(width() / 2, 0, width() / 2, height() - 1);
    else
        painter.drawLine(0, height() / 2, width() - 1, height() / 2);
}

void FitTextToWidth(QLabel& label, double points)
{
    constexpr double Smallest = 6;
    // The label's margin is not part of what contentsRect() takes off, so it is subtracted on both
    // sides.
    const int room = label.contentsRect().width() - 2 * label.margin();
    QFont font = label.font();
    // Starts again from `points` on each call, so a shorter text regains its size.
    font.setPointSizeF(points);
    // Goes down by half a point while the text is too wide and the next step is not below the
    // smallest: from 7 it tries 6.5 and 6, then stops. A starting size already under 6 is kept.
    while (QFontMetrics(font).horizontalAdvance(label.text()) > room && font.pointSizeF() - 0.5 >= Smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label.setFont(font);
    const bool cut = QFontMetrics(font).horizontalAdvance(label.text()) > room;
    // A text still too wide at the last size can be read in full in the tool tip; otherwise an
    // earlier tip is cleared.
    label.setToolTip(cut ? label.text() : QString());
}

void FitDateBox(QDateEdit& box)
{
    const QFontMetrics metrics(box.font());
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    // Each letter of the format stands for one digit: yyyy/MM/dd becomes 0000/00/00 if 0 is the
    // widest.
    QString longest = box.displayFormat();
    for (QChar& c : longest)
        if (c.isLetter())
            c = widest;
    // Qt's own measure: the widest of its first and last dates, a space and two pixels for the
    // cursor, in the style's frame and button; what that leaves out is the frame and button.
    const int measured = std::max(
                             metrics.horizontalAdvance(box.minimumDate().toString(box.displayFormat()) + u' '),
                             metrics.horizontalAdvance(box.maximumDate().toString(box.displayFormat()) + u' '))
                         + 2;
    const int chrome = box.sizeHint().width() - measured;
    // Swaps Qt's text measure for the widest date plus one spare digit. With a hint of 110 and a
    // measure of 80, the chrome is 30; a text of 92 then needs 124.
    const int needed = chrome + metrics.horizontalAdvance(longest + u' ' + widest) + 2;
    // Never goes below Qt's own hint. The result is not updated if font, format or date range
    // change later.
    box.setMinimumWidth(std::max(box.sizeHint().width(), needed));
}

} // namespace perumoa
