/*
 * Turns a result sheet into text on the clipboard, a PNG file, a printed page or a PDF, each
 * started from an action attached to the sheet window. The PNG and the page share one path: the
 * sheet is rendered into an image under a heading line, and that image is either saved or scaled
 * onto the paper. The sheet's look is switched for the rendering and put back afterwards, so the
 * same window serves for display and output.
 */
#include "ui/main/SheetExport.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "formats/SheetText.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/FileFolders.h"
#include "ui/main/ResultSheetWindow.h"

namespace perumoa {

namespace {

// Draws the sheet as a picture or on paper while it lives, then as the window shows it again.
class LookFor {
public:
    LookFor(ResultSheetWindow& sheet, SheetLook look) : m_sheet(sheet) { m_sheet.SetLook(look); }
    ~LookFor() { m_sheet.SetLook(SheetLook::Window); }
    // Not copyable: the destructor of a copy would put the window look back while the first object
    // is still drawing.
    LookFor(const LookFor&) = delete;
    LookFor& operator=(const LookFor&) = delete;

private:
    ResultSheetWindow& m_sheet;
};

QFont HeadingFont() { return PGothic(10, true); }

// The band above the sheet that holds the heading line.
int HeadingHeight() { return QFontMetrics(HeadingFont()).height() * 2; }

} // namespace

// Joins the parts that are known with "_": 26 May 2024 with race "東京11R" gives "2024-05-26_東京11R".
// An invalid date or an empty race is left out, and the fixed name is used when both are.
QString SheetFileName(const QDate& date, const QString& race)
{
    QStringList parts;
    if (date.isValid())
        parts << date.toString(QStringLiteral("yyyy-MM-dd"));
    if (!race.isEmpty())
        parts << race;
    return parts.isEmpty() ? QStringLiteral("ペルモア") : parts.join(u'_');
}

QString SheetHeadingLine(const QDate& date, const SheetCaptions& captions)
{
    QStringList parts;
    if (date.isValid())
        parts << QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
    const bool raceKnown = captions.RaceNumber != DashCaption; // no race imported: none
    for (const std::string* part : {&captions.Venue, &captions.RaceNumber, &captions.RaceTitle}) {
        const QString text = QString::fromStdString(*part).trimmed();
        // Compares the address, not the text, so the dash test drops only the race number; a venue
        // or title that happens to read the same stays in.
        if (!text.isEmpty() && (part != &captions.RaceNumber || raceKnown))
            parts << text;
    }
    return parts.join(u'　');
}

// Draws heading and sheet in the sheet's own logical units; only the image's pixel count grows
// with the scale.
QImage SheetPicture(ResultSheetWindow& sheet, const QString& heading, double scale, SheetLook look)
{
    const LookFor drawn(sheet, look);
    const bool paper = look == SheetLook::Paper;
    const int band = HeadingHeight();
    const double ratio = sheet.devicePixelRatioF() * scale;
    // A 400 x 300 sheet with a 30 high band, on a screen of ratio 1.5 at scale 2, has ratio 3 and
    // gives 1200 x 990 pixels. The ratio is set on the image before the painter begins, so the
    // coordinates below stay those of the widget.
    QImage image(QSize(sheet.width(), sheet.height() + band) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(paper ? Colors::White : Colors::DarkGreen);
    QPainter painter(&image);
    painter.setFont(HeadingFont());
    painter.setPen(paper ? QColor(Qt::black) : Colors::White);
    // Leaves 8 units free on either side; a heading too long for the rest ends in an ellipsis.
    const QRect line(8, 0, sheet.width() - 16, band);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(heading, Qt::ElideRight, line.width()));
    sheet.render(&painter, QPoint(0, band));
    return image;
}

void DrawSheetPage(ResultSheetWindow& sheet, const QString& heading, QPainter& painter, const QRectF& page)
{
    // Drawn as a picture at twice the screen's scale, so the page shows the sheet as it looks.
    const QImage picture = SheetPicture(sheet, heading, 2.0, SheetLook::Paper);
    // Only the proportions of the picture count here. A 1200 x 990 picture on a 4000 x 1980 page
    // becomes 2400 x 1980 and starts 800 from the left: centred across, at the top edge.
    const QSizeF size = QSizeF(picture.size()).scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(page.left() + (page.width() - size.width()) / 2, page.top()), size),
                      picture);
}

// The printer's format, file name and document name must be set before this call, since beginning
// the painter starts the job. False means the job could not be started or finished.
bool PrintSheet(ResultSheetWindow& sheet, const QString& heading, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The painter's origin is already the corner of the printable area, so only the size of the
    // rectangle is passed on; its offset would shift the sheet by the margin twice.
    DrawSheetPage(sheet, heading, painter, QRectF(QPointF(0, 0), page.size()));
    return painter.end();
}

// The slots run long after this call returns, so they hold their own copies of the texts and of
// `outputs`. The sheet is held by reference, which works because it is also the context of those
// connections: they end with it.
void AttachSheetExport(ResultSheetWindow& sheet, const SheetCaptions& captions, const SheetOutputs& outputs)
{
    auto add = [&sheet](const char* name, const QString& caption, const QKeySequence& keys) {
        auto* action = new QAction(caption, &sheet);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the sheet gives its shortcut a window to work in and puts it into
        // the context menu, in the order of the calls below.
        sheet.addAction(action);
        return action;
    };
    QAction* copy = add("sheetcopy", QStringLiteral("コピー"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* save = add("sheetsave", QStringLiteral("画像として保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* print = add("sheetprint", QStringLiteral("印刷"), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Without a bets action there is neither a menu entry nor a B key; with one, the sheet's
    // action merely triggers it.
    if (outputs.Bets) {
        QAction* bets = add("sheetbets", QStringLiteral("買い目"), QKeySequence(Qt::Key_B));
        QObject::connect(bets, &QAction::triggered, outputs.Bets, &QAction::trigger);
    }
    sheet.setContextMenuPolicy(Qt::ActionsContextMenu);

    const QString text = SheetText(captions);
    QObject::connect(copy, &QAction::triggered, &sheet,
                     [text] { QGuiApplication::clipboard()->setText(text); });

    const QString heading = SheetHeadingLine(outputs.Date, captions);
    // The file offered in the folder the sheet's files last went to, under the race's day and name.
    const auto offered = [outputs](const char* ending) {
        return QDir(outputs.Folders.Folder(FileFolders::Kind::Sheet))
            .filePath(SheetFileName(outputs.Date, outputs.Race) + QLatin1String(ending));
    };
    const auto notSaved = [&sheet, outputs](const QString& path, const QString& why) {
        outputs.Boxes.Warning(
            &sheet, QStringLiteral("保存できませんでした。\n%1: %2").arg(QFileInfo(path).fileName(), why),
            AppTitle());
    };
    QObject::connect(save, &QAction::triggered, &sheet, [&sheet, outputs, heading, offered, notSaved] {
        const QString path = outputs.Files.SaveImagePath(&sheet, offered(".png"));
        if (path.isEmpty())
            return;
        // Runs before the write, so also for a save that then fails.
        outputs.Folders.Used(FileFolders::Kind::Sheet, path);
        QSaveFile file(path);
        // The steps stop at the first failure. The target is replaced only by commit, so a file
        // already there survives a failed encoding or write.
        if (!file.open(QIODevice::WriteOnly)
            || !SheetPicture(sheet, heading, 2.0, SheetLook::Picture).save(&file, "PNG") || !file.commit())
            notSaved(path, file.errorString());
    });
    QObject::connect(print, &QAction::triggered, &sheet, [&sheet, outputs, heading, offered, notSaved] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(heading);
        // With no printer the only way on is a PDF, and only after OK; declining or giving no path
        // ends without output.
        if (!outputs.Dialogs.HasPrinter()) {
            if (outputs.Boxes.Question(&sheet, QStringLiteral("プリンターが見つかりません。PDFに保存しますか？"),
                                       AppTitle(), MessageBoxes::Answer::Ok)
                != MessageBoxes::Answer::Ok)
                return;
            const QString path = outputs.Files.SavePdfPath(&sheet, offered(".pdf"));
            if (path.isEmpty())
                return;
            outputs.Folders.Used(FileFolders::Kind::Sheet, path);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            if (!PrintSheet(sheet, heading, printer))
                notSaved(path, QStringLiteral("書き込めません"));
            return;
        }
        QPrintDialog dialog(&printer, &sheet);
        dialog.setWindowTitle(QStringLiteral("印刷"));
        // The dialog works on `printer` itself, so the choices made in it hold for the drawing
        // below.
        if (outputs.Dialogs.Run(dialog) != QDialog::Accepted)
            return;
        // The dialog can also direct the output to a PDF file; its folder is then noted as for a
        // saved picture.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            outputs.Folders.Used(FileFolders::Kind::Sheet, printer.outputFileName());
        if (!PrintSheet(sheet, heading, printer))
            outputs.Boxes.Warning(&sheet, QStringLiteral("印刷できませんでした。"), AppTitle());
    });
}

} // namespace perumoa
