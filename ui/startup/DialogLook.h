#pragma once
// Pieces of look shared by the start-up windows.
#include <QSize>
#include <QString>

#include "ui/common/Look.h"

class QDialog;
class QLabel;
class QWidget;

namespace perumoa {

// The size of the start-up dialogs' ordinary buttons (OK, キャンセル, 変更).
constexpr QSize DialogButtonSize{Tw(1215), Tw(420)};

// A fixed single border: a close box, no maximise, minimise or help button, not resizable.
void SetFixedDialogFrame(QDialog* dialog, const QString& caption);

// A bordered label on a white ground that shows a folder, `widthTwips` wide.
QLabel* MakeFolderLabel(const QString& objectName, int widthTwips, QWidget* parent);

// A label with `objectName`, `text` and word wrap, `widthTwips` wide.
QLabel* MakeWrappedLabel(const QString& objectName, const QString& text, int widthTwips, QWidget* parent);

} // namespace perumoa
