#pragma once
// The result sheet goes out: Ctrl+C copies it as text (the text perumoa-cli forecast prints),
// Ctrl+S saves it as a PNG picture at twice the screen's scale, Ctrl+P prints it or saves it as
// PDF through the print dialog (QPrintDialog, a PDF file being one of its printers), run by the
// window's DialogRunner; with no printer at all it offers the PDF. Picture and PDF are offered under
// the race's day and name ("2026-12-13_中山11R.png") in the folder either was last saved to. A right-click
// menu offers the three. The sheet's layout stays. The picture and the page show the sheet without its close
// button under a line naming the race's date, venue, race and title; the page is on white paper.
#include <QDate>
#include <QString>

#include "engine/SheetCaptions.h"

class QAction;
class QImage;
class QPainter;
class QPrinter;
class QRectF;

namespace perumoa {

class DialogRunner;
class FileDialogs;
class FileFolders;
class MessageBoxes;
class ResultSheetWindow;
enum class SheetLook;

struct SheetOutputs {
    FileDialogs& Files;
    DialogRunner& Dialogs; // runs the print dialog
    MessageBoxes& Boxes;
    FileFolders& Folders;    // where the picture and the PDF are offered
    QDate Date;              // the race's day
    QString Race;            // the race as files name it: "中山11R"; "" when unknown
    QAction* Bets = nullptr; // 買い目..., which B on the sheet triggers
};

// The name the picture and the PDF are offered under, without its ending: "2026-12-13_中山11R",
// what is known of it, "ペルモア" when nothing is.
QString SheetFileName(const QDate& date, const QString& race);

// Adds the three actions (objectNames "sheetcopy", "sheetsave", "sheetprint") to the sheet, and
// "sheetbets" (B) when the outputs have the 買い目 item.
void AttachSheetExport(ResultSheetWindow& sheet, const SheetCaptions& captions, const SheetOutputs& outputs);

// The line above the sheet: "2026年12月13日　東京　第11レース　ジャパンカップ" (what is known of it).
QString SheetHeadingLine(const QDate& date, const SheetCaptions& captions);

// The sheet in `look` (Picture or Paper) under its heading line, drawn into a picture at `scale`
// times the screen's device pixels.
QImage SheetPicture(ResultSheetWindow& sheet, const QString& heading, double scale, SheetLook look);

// The sheet on paper under its heading line, scaled to fit `page` and centred at its top.
void DrawSheetPage(ResultSheetWindow& sheet, const QString& heading, QPainter& painter, const QRectF& page);
bool PrintSheet(ResultSheetWindow& sheet, const QString& heading, QPrinter& printer);

} // namespace perumoa
