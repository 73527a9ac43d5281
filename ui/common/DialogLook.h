#pragma once
// Pieces of look shared by the start-up windows.
#include <QSize>
#include <QString>

#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

class QDialog;
class QLabel;
class QWidget;

namespace perumoa {

// A bordered label on a white ground that shows a folder, `widthTwips` wide.
QLabel* MakeFolderLabel(const QString& objectName, int widthTwips, QWidget* parent);

// A label with `objectName`, `text` and word wrap, `widthTwips` wide.
QLabel* MakeWrappedLabel(const QString& objectName, const QString& text, int widthTwips, QWidget* parent);

} // namespace perumoa
