#include "ui/common/Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui/common/Look.h"

namespace perumoa {

namespace {

// A fixed single border and a caption take about 6 and 26 pixels of the outer size.
constexpr int BorderTwips = 90;
constexpr int CaptionAndBorderTwips = 390;

} // namespace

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
    // Only the caption takes the colour; the controls inside keep their own.
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid #c0c0c0; border-radius: 2px;"
                                        " margin-top: 7px; }"
                                        "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px;"
                                        " padding: 0 2px; color: %2; }")
                             .arg(name, colour.name()));
    return frame;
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
    if (ground.isValid())
        SetGround(label, ground);
    return label;
}

void SetBorder(QLabel* label)
{
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                        const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

QPushButton* MakeOptionButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    QPushButton* button = MakeButton(parent, name, caption, geometry, PGothic(9, true));
    button->setCheckable(true);
    return button;
}

void SetCellGround(QLineEdit* cell, const QColor& colour)
{
    QPalette pal = cell->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    cell->setPalette(pal);
}

DottedLine::DottedLine(QWidget* parent, const QString& name, const QColor& colour, const QRect& geometry)
    : QWidget(parent), m_colour(colour)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DottedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1, Qt::DotLine));
    if (height() >= width())
        painter.drawLine(width() / 2, 0, width() / 2, height() - 1);
    else
        painter.drawLine(0, height() / 2, width() - 1, height() / 2);
}

} // namespace perumoa
