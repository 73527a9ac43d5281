/*
 * Gives the application's window icon as a pixmap, or the style's standard desktop icon when the
 * application has none.
 */
#include "ui/startup/ProgramPicture.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace perumoa {

QPixmap ProgramPicture(int size)
{
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
    return icon.pixmap(size, size);
}

} // namespace perumoa
