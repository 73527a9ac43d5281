// The result sheet goes out: copied as the text perumoa-cli prints for the same card, saved as a
// PNG at twice the screen scale, printed to a PDF file; its layout unchanged.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/Picks.h"
#include "engine/ResultSheet.h"
#include "patdata/CardFile.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/ModalDialog.h"
#include "tests/ui_main/FakeFileDialogs.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/common/DialogRunner.h"
#include "ui/main/ResultSheet.h"
#include "ui/main/SheetExport.h"

namespace perumoa::test {
namespace {

QByteArray CliForecastText(const QString& cardPath)
{
    QProcess cli;
    cli.start(QStringLiteral(PERUMOA_CLI_PATH), {QStringLiteral("forecast"), cardPath});
    EXPECT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput();
}

TEST(SheetExport, CopySavePrintFromTheSheetOfATypedCard)
{
    QTemporaryDir dir;
    MainWindowHarness h;
    FakeFileDialogs files;
    h.window->SetFileDialogs(files);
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
    };
    h.Press(MainButton::Forecast);
    ASSERT_EQ(h.dialogs.shown.size(), 2u) << "the sheet, and the print dialog run from it";
    EXPECT_EQ(h.dialogs.shown[1].title, QStringLiteral("印刷"));
    EXPECT_FALSE(printedDocument.isEmpty()) << "the printer is named after the venue and race";

    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), CliForecastText(card));

    QImage png(files.savePath, "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), sheetSize * 2);
    EXPECT_EQ(png.pixelColor(2, png.height() / 2), QColor(0, 128, 0)) << "the sheet's green ground";

    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 10000) << "the sheet's picture is on the page";

    // The sheet has the same widgets as one without the three commands.
    const PredictionResult result{};
    const ResultSheet plain(result, RaceHeading{});
    EXPECT_EQ(sheetWidgets, int(plain.findChildren<QWidget*>().size()));
    EXPECT_EQ(sheetSize, plain.size());
}

TEST(SheetExport, CancelledDialogsWriteNothingAndAFailedSaveIsSaid)
{
    QTemporaryDir dir;
    MainWindowHarness h;
    FakeFileDialogs files;
    h.window->SetFileDialogs(files);
    h.window->PrepareInitialGrid();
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
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("answered.pdf"));
    const PredictionResult result{};
    ResultSheet sheet(result, RaceHeading{});
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    ModalDialogRunner runner;
    AttachSheetExport(sheet, BuildSheetCaptions(result, RaceHeading{}), {files, runner, boxes});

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

} // namespace
} // namespace perumoa::test
