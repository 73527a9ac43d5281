/*
 * Builds two kinds of label with a width fixed in twips, converted by Tw, and a text shown as it
 * stands; the parent passed in owns the label.
 */
#include "ui/common/DialogLook.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>

#include "ui/common/Look.h"

namespace perumoa {

QLabel* MakeFolderLabel(const QString& objectName, int widthTwips, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFixedWidth(Tw(widthTwips));
    label->setMinimumHeight(Tw(330));
    // Plain text keeps a folder name with & or < in it from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    SetGround(label, Colors::White);
    SetTextColour(label, QColor(0, 0, 0));
    return label;
}

QLabel* MakeWrappedLabel(const QString& objectName, const QString& text, int widthTwips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // With the width fixed, a long text wraps and needs more height instead.
    label->setFixedWidth(Tw(widthTwips));
    return label;
}

} // namespace perumoa
