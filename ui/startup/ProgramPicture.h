#pragma once
// The program's icon as a picture for the splash and the about box.
#include <QPixmap>

namespace perumoa {

QPixmap ProgramPicture(int size);

} // namespace perumoa
