#include "ui/common/DialogLook.h"

#include <algorithm>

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

namespace {

// A label of a fixed width whose text wraps: its height is the one for its own width. A layout
// asks for the height at the width it has for the label, which may be more; the label then gets
// too few lines' height and what lies below is pushed over by it or squeezed.
class WrappedLabel final : public QLabel {
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override
    {
        return QLabel::heightForWidth(std::min(width, maximumWidth()));
    }
};

} // namespace

QLabel* MakeWrappedLabel(const QString& objectName, const QString& text, int widthTwips, QWidget* parent)
{
    auto* label = new WrappedLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedWidth(Tw(widthTwips));
    return label;
}

} // namespace perumoa
