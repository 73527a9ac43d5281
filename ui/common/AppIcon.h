#pragma once
// The program's icon and the pictures of the main window, kept as resources of the ui library.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace perumoa {

// The program's icon: the caption icon of every window, the splash's logo and the about box's picture.
QIcon AppIcon();

// A picture of the main window by its resource name: "forecast.png", "picture1.png", "image1.png".
QPixmap UiPicture(const QString& name);

} // namespace perumoa
