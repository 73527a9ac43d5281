#pragma once
#include <QString>

namespace perumoa {

// The caption of every message box that gives no title of its own.
inline QString AppTitle() { return QStringLiteral("タルト君のペルモア！！！"); }
// Title of the four questions (end, clear figures, clear odds, import), also where nothing ends;
// every other question carries the program's name.
inline QString ConfirmTitle() { return QStringLiteral("終了確認"); }

} // namespace perumoa
