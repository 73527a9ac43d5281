// The result sheet goes out: copied as the text perumoa-cli prints for the same card, saved as a
// PNG at twice the screen scale, printed to a PDF file; its layout unchanged. The picture and the
// page show the sheet without its close button under the race's date, venue, race and title, the
// page on white paper.
#include <algorithm>

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "engine/Picks.h"
#include "engine/SheetCaptions.h"
#include "formats/CardFile.h"
#include "formats/DayText.h"
#include "services/Clock.h"
#include "tests/common/FakeFileDialogs.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/ModalDialog.h"
#include "tests/common/WorkedExample.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/Look.h"
#include "ui/main/FileFolders.h"
#include "ui/main/ResultSheetWindow.h"
#include "ui/main/SheetExport.h"

namespace perumoa::test {
namespace {

QByteArray CliForecastText(const QString& cardPath)
{
    QProcess cli;
    cli.start(QStringLiteral(PERUMOA_CLI_PATH), {QStringLiteral("forecast"), cardPath});
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput().replace("\r\n", "\n"); // Windows ends printed lines with CR LF
}

class DayClock final : public Clock {
public:
    QDate today{2026, 12, 13};
    std::chrono::milliseconds Elapsed() const override { return {}; }
    void Sleep(std::chrono::milliseconds) override {}
    QDate Today() const override { return today; }
};

void TypeWorkedExample(MainWindowHarness& h)
{
    for (int horse = 1; horse <= 8; ++horse)
        for (int column = 1; column <= 5; ++column)
            h.Type(column, horse, QString::fromUtf8(WorkedExampleRows[horse - 1][column - 1]));
}

// The title a PDF file's information dictionary gives, as Qt writes it: UTF-16 big-endian after its
// byte-order mark, each parenthesis and backslash byte escaped.
QByteArray PdfTitle(const QString& title)
{
    QByteArray text("\xFE\xFF");
    for (const QChar c : title)
        text += char(c.unicode() >> 8), text += char(c.unicode() & 0xFF);
    QByteArray escaped;
    for (const char byte : text) {
        if (byte == '(' || byte == ')' || byte == '\\')
            escaped += '\\';
        escaped += byte;
    }
    return "/Title (" + escaped + ")";
}

// Every pixel of `area` in `image` (in the sheet's pixels, `scale` image pixels to one, `top` the
// height of the band above the sheet) has this colour.
bool AllOf(const QImage& image, QRect area, int top, double scale, const QColor& colour)
{
    const QRect pixels(QPoint(int(area.left() * scale), int((area.top() + top) * scale)),
                       QPoint(int((area.right() + 1) * scale) - 1, int((area.bottom() + 1 + top) * scale) - 1));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                return false;
    return true;
}

// How many pixels of the rows [top, bottom) are nearly black or nearly white (the green ground is
// neither).
int Ink(const QImage& image, int top, int bottom, bool dark)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += dark ? std::max({c.red(), c.green(), c.blue()}) < 100
                          : std::min({c.red(), c.green(), c.blue()}) > 224;
        }
    return count;
}

// How much dark ink an image holds, in whole pixels: each pixel adds how far its lightest channel is
// from white. A thin stroke smoothed over two pixels adds as much as a sharp one, so this does not
// hang on how a system's font engine smooths its glyphs; white, grey or coloured text adds little.
double InkCover(const QImage& image)
{
    double cover = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            cover += (255 - std::max({c.red(), c.green(), c.blue()})) / 255.0;
        }
    return cover;
}

TEST(SheetExport, CopySavePrintFromTheSheetOfATypedCard)
{
    QTemporaryDir dir;
    MainWindowHarness h;
    FakeFileDialogs files;
    DayClock clock;
    h.window->SetFileDialogs(files);
    h.window->SetClock(clock);
    h.state.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    h.window->PrepareInitialGrid();
    const char* rows[9][5] = {
        {"1", "2", "1", "1.1", "1.3"}, {"5", "3", "", "1.5", "2.1"}, {"", "", "", "3", "5"},
        {"2", "2", "2", "1.4", "1.8"}, {"8", "10", "6", "2", "3.2"}, {"3", "4", "5", "1.8", "2.6"},
        {"12", "9", "11", "5.5", "9"}, {"7", "7", "7", "4", "6"},    {"", "", "", "", ""}};
    for (int horse = 1; horse <= 8; ++horse)
        for (int column = 1; column <= 5; ++column)
            if (*rows[horse - 1][column - 1])
                h.Type(column, horse, QString::fromUtf8(rows[horse - 1][column - 1]));
    const QString card = dir.filePath(QStringLiteral("card.json"));
    ASSERT_EQ(WriteCardFile(card, h.window->CurrentCard()), std::nullopt);

    files.savePath = dir.filePath(QStringLiteral("sheet.png"));
    const QString pdfPath = dir.filePath(QStringLiteral("sheet.pdf"));
    QString printedDocument;
    QSize sheetSize;
    QRect closeButton;
    bool closeShownAfter = false;
    int sheetWidgets = 0;
    h.dialogs.onRun = [&](QDialog& dialog) {
        // The print dialog, run from the sheet: answered with a PDF file as the printer.
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            printedDocument = print->printer()->docName();
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdfPath);
            return;
        }
        QDialog& sheet = dialog;
        sheetSize = sheet.size();
        sheetWidgets = int(sheet.findChildren<QWidget*>().size());
        EXPECT_EQ(sheet.contextMenuPolicy(), Qt::ActionsContextMenu);
        const struct {
            const char* name;
            const char* keys;
        } actions[] = {{"sheetcopy", "Ctrl+C"}, {"sheetsave", "Ctrl+S"}, {"sheetprint", "Ctrl+P"}};
        for (const auto& a : actions) {
            auto* action = sheet.findChild<QAction*>(QString::fromLatin1(a.name));
            ASSERT_NE(action, nullptr) << a.name;
            EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(a.keys)));
            EXPECT_TRUE(sheet.actions().contains(action)) << "in the right-click menu";
            action->trigger();
        }
        auto* close = sheet.findChild<QPushButton*>(QString::fromLatin1(SheetNames::CloseButton));
        closeButton = close->geometry();
        closeShownAfter = !close->isHidden() && sheet.palette().color(QPalette::Window) == Colors::DarkGreen;
    };
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.dialogs.shown.size(), 2u) << "the sheet, and the print dialog run from it";
    EXPECT_EQ(h.dialogs.shown[1].title, QStringLiteral("印刷"));
    EXPECT_EQ(printedDocument, QStringLiteral("2026年12月13日　東京　第11レース　ジャパンカップ"));
    EXPECT_TRUE(closeShownAfter) << "the window looks as before once the picture and page are made";

    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), CliForecastText(card));

    QImage png(files.savePath, "PNG");
    ASSERT_FALSE(png.isNull());
    // The sheet at twice its size under a band with the heading line, white on the green ground.
    EXPECT_EQ(png.width(), sheetSize.width() * 2);
    const int band = png.height() / 2 - sheetSize.height();
    EXPECT_GT(band, 10);
    EXPECT_EQ(png.pixelColor(2, png.height() / 2), QColor(0, 128, 0)) << "the sheet's green ground";
    EXPECT_GT(Ink(png, 0, band * 2, false), 100) << "the heading line";
    EXPECT_TRUE(AllOf(png, closeButton, band, 2, Colors::DarkGreen)) << "no close button";

    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 10000) << "the sheet's picture is on the page";

    // The sheet has the same widgets as one without the three commands.
    const PredictionResult result{};
    const ResultSheetWindow plain(result, RaceHeading{});
    EXPECT_EQ(sheetWidgets, int(plain.findChildren<QWidget*>().size()));
    EXPECT_EQ(sheetSize, plain.size());
}

// The picture and the page carry the race's own day from its heading, whatever the day of use; a
// card without one the day chosen in the start-up calendar, or today when none was.
TEST(SheetExport, PictureAndPageCarryTheRacesOwnDay)
{
    const struct {
        RaceHeading heading;
        QDate calendar;
        const char* line;
    } cases[] = {
        {{"中山", 11, "カペラS(G3)", "2026-12-13"},
         {2026, 12, 14},
         "2026年12月13日　中山　第11レース　カペラS(G3)"},
        {{"東京", 11, "", "2026-06-28"}, {2026, 12, 14}, "2026年6月28日　東京　第11レース"},
        {{"東京", 11, "", "2026-06-28"}, {}, "2026年6月28日　東京　第11レース"},
        {{}, {2026, 12, 10}, "2026年12月10日"},
        {{}, {}, "2026年12月14日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QTemporaryDir dir;
        MainWindowHarness h;
        FakeFileDialogs files;
        DayClock clock;
        clock.today = QDate(2026, 12, 14);
        h.window->SetFileDialogs(files);
        h.window->SetClock(clock);
        h.state.Heading = c.heading;
        h.state.Setup.RaceDay = c.calendar;
        h.window->PrepareInitialGrid();
        TypeWorkedExample(h);
        files.savePath = dir.filePath(QStringLiteral("sheet.png"));
        const QString pdfPath = dir.filePath(QStringLiteral("sheet.pdf"));
        const QString line = QString::fromUtf8(c.line);
        QImage expected;
        h.dialogs.onRun = [&](QDialog& dialog) {
            if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(pdfPath);
                return;
            }
            auto& sheet = static_cast<ResultSheetWindow&>(dialog);
            sheet.findChild<QAction*>(QStringLiteral("sheetsave"))->trigger();
            sheet.findChild<QAction*>(QStringLiteral("sheetprint"))->trigger();
            expected = SheetPicture(sheet, line, 2.0, SheetLook::Picture);
        };
        h.Press(MainButton::Forecast);
        ASSERT_FALSE(expected.isNull()) << "the sheet opened";

        // The saved picture is the sheet under that line, pixel for pixel.
        const QImage png(files.savePath, "PNG");
        ASSERT_FALSE(png.isNull());
        EXPECT_TRUE(png.convertToFormat(QImage::Format_ARGB32)
                    == expected.convertToFormat(QImage::Format_ARGB32));
        // The PDF is titled with it.
        QFile pdf(pdfPath);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().contains(PdfTitle(line)));
    }
}

TEST(SheetExport, CancelledDialogsWriteNothingAndAFailedSaveIsSaid)
{
    QTemporaryDir dir;
    MainWindowHarness h;
    FakeFileDialogs files;
    h.window->SetFileDialogs(files);
    h.window->PrepareInitialGrid();
    TypeWorkedExample(h);
    files.savePath.clear();
    h.dialogs.onRun = [&](QDialog& sheet) {
        sheet.findChild<QAction*>(QStringLiteral("sheetsave"))->trigger();
        files.savePath = dir.filePath(QStringLiteral("no/such/folder/sheet.png"));
        sheet.findChild<QAction*>(QStringLiteral("sheetsave"))->trigger();
    };
    h.Press(MainButton::Forecast);
    EXPECT_EQ(files.asked, 2);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_TRUE(h.boxes.shown[0].text.startsWith(QStringLiteral("保存できませんでした。")));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The real print dialog as the window runs it (modally, through ModalDialogRunner): answered in
// its own controls with the PDF file printer and a file name, it prints the sheet there.
TEST(SheetExport, RealPrintDialogPrintsTheSheetIntoTheChosenPdfFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' print dialog is the system's own: it has no controls the test can answer";
#endif
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("answered.pdf"));
    const PredictionResult result{};
    ResultSheetWindow sheet(result, RaceHeading{});
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    // The window's runner, on a system with a printer (the PDF file being one the dialog offers).
    class WithPrinter final : public DialogRunner {
    public:
        int Run(QDialog& dialog) override { return m_modal.Run(dialog); }
        bool HasPrinter() override { return true; }

    private:
        ModalDialogRunner m_modal;
    } runner;
    FileFolders folders;
    AttachSheetExport(sheet, BuildSheetCaptions(result, RaceHeading{}),
                      {files, runner, boxes, folders, QDate(2026, 12, 13), QString()});

    bool answered = false;
    OnModal(QString(), [&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "the print dialog is up";
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("印刷"));
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(fileName, nullptr);
        printers->setCurrentIndex(printers->count() - 1); // the PDF file, last after any printer
        fileName->setText(pdfPath);
        answered = true;
        dialog->accept();
    });
    sheet.findChild<QAction*>(QStringLiteral("sheetprint"))->trigger();

    EXPECT_TRUE(answered);
    EXPECT_TRUE(boxes.shown.empty());
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 10000) << "the sheet's picture is on the page";
}

TEST(SheetExport, HeadingLineNamesWhatIsKnownOfTheRace)
{
    const struct {
        QDate date;
        RaceHeading heading;
        const char* line;
    } cases[] = {
        {{2026, 12, 13}, {"東京", 11, "ジャパンカップ　　  "}, "2026年12月13日　東京　第11レース　ジャパンカップ"},
        {{2027, 1, 5}, {"中山", 1, ""}, "2027年1月5日　中山　第1レース"},
        {{2026, 12, 13}, {}, "2026年12月13日"}, // typed by hand, no race imported
        {{}, {"京都", 12, "マイルCS"}, "京都　第12レース　マイルCS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetHeadingLine(c.date, BuildSheetCaptions(PredictionResult{}, c.heading)),
                  QString::fromUtf8(c.line));
}

// On paper the sheet lies on white: no green ground, its marks and lines dark, no close button, the
// heading line above it in black; the window keeps its look.
TEST(SheetExport, PageIsWhitePaperWithTheMarksLegible)
{
    PredictionResult result;
    result.MarkedHorses = {1, 4, 2, 6, 5};
    result.LongShots = {0, 0, 0, 7};
    ResultSheetWindow sheet(result, RaceHeading{"東京", 11, "ジャパンカップ"});
    sheet.show();
    const QString heading = QStringLiteral("2026年12月13日　東京　第11レース　ジャパンカップ");

    const QImage paper =
        SheetPicture(sheet, heading, 1.0, SheetLook::Paper).convertToFormat(QImage::Format_RGB32);
    const int band = paper.height() - sheet.height();
    EXPECT_GT(Ink(paper, 0, band, true), 50) << "the heading line in black";
    EXPECT_EQ(paper.pixelColor(2, band + sheet.height() / 2), QColor(Qt::white));
    auto* close = sheet.findChild<QPushButton*>(QString::fromLatin1(SheetNames::CloseButton));
    EXPECT_TRUE(AllOf(paper, close->geometry(), band, 1, Qt::white)) << "no close button";
    // Every mark (◎, ○◎, ◎× ...) stands in dark ink on the white.
    int marks = 0;
    for (const QLabel* label : sheet.findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty() || label->text().isEmpty())
            continue; // the fixed marks are the labels without a control name
        ++marks;
        const QRect area(label->mapTo(&sheet, QPoint(0, 0)), label->size());
        EXPECT_GT(InkCover(paper.copy(area.translated(0, band))), 15) << label->text().toStdString();
    }
    EXPECT_EQ(marks, 9 + 9 + 4);

    // The whole page: no pixel of the green ground.
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        DrawSheetPage(sheet, heading, painter, QRectF(0, 0, page.width(), page.height()));
    }
    int green = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            green += page.pixelColor(x, y) == Colors::DarkGreen;
    EXPECT_EQ(green, 0);
    EXPECT_GT(Ink(page, 0, page.height() / 2, true), 1000) << "the sheet is on the page";

    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(sheet.palette().color(QPalette::Window), Colors::DarkGreen);
}

} // namespace
} // namespace perumoa::test
