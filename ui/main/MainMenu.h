#pragma once
// The menu bar of the main window: every item with its caption, shortcut and state at start.
#include <QHash>
#include <QString>

class QAction;
class QMenuBar;

namespace perumoa {

// Fills `bar` and returns its items by objectName. No item is connected here.
QHash<QString, QAction*> BuildMainMenu(QMenuBar& bar);

} // namespace perumoa
