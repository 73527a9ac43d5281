#pragma once
// The result sheet goes out: Ctrl+C copies it as text (the text perumoa-cli forecast prints),
// Ctrl+S saves it as a PNG picture at twice the screen's scale, Ctrl+P prints it or saves it as
// PDF through the print dialog (QPrintDialog, a PDF file being one of its printers), run by the
// window's DialogRunner. A right-click menu offers the three. The sheet's layout stays.
#include <QString>

#include "engine/ResultSheet.h"

class QDialog;
class QImage;
class QPrinter;
class QWidget;

namespace perumoa {

class DialogRunner;
class FileDialogs;
class MessageBoxes;

struct SheetOutputs {
    FileDialogs& Files;
    DialogRunner& Dialogs; // runs the print dialog
    MessageBoxes& Boxes;
};

// Adds the three actions (objectNames "sheetcopy", "sheetsave", "sheetprint") to the sheet.
void AttachSheetExport(QDialog& sheet, const SheetCaptions& captions, const SheetOutputs& outputs);

// The sheet drawn into a picture at `scale` times the screen's device pixels.
QImage SheetPicture(QWidget& sheet, double scale);

// The sheet drawn on the printer's page, scaled to fit and centred at the top.
bool PrintSheet(QWidget& sheet, QPrinter& printer);

} // namespace perumoa
