// Draws the main window after an import, the result sheet after a forecast and the notice into PNG
// files named by what they show, and the sheet as saved and as printed, offscreen:
//   ui_main_screenshots <folder>   writes <folder>/main-window.png, result-sheet.png, notice.png,
//                                  sheet-picture.png, sheet-page.png and bets.png (the 買い目
//                                  window on the same race with made-up wide odds)
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/FakeFileDialogs.h"
#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/OddsFileFixture.h"
#include "tests/common/Offscreen.h"
#include "tests/ui_main/MainWindowControls.h"
#include "ui/bets/BetsWindow.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MainMenu.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ResultSheetWindow.h"
#include "ui/main/SharedState.h"
#include "ui/main/SheetExport.h"

namespace {

using namespace perumoa;

class GrabbingRunner final : public DialogRunner {
public:
    explicit GrabbingRunner(const QDir& folder) : m_folder(folder) {}
    int Run(QDialog& dialog) override
    {
        // The print dialog, run from the sheet: the page drawn into a picture instead of printed.
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            QImage page(827, 1169, QImage::Format_RGB32); // A4 at 100 dots per inch
            page.fill(Qt::white);
            QPainter painter(&page);
            DrawSheetPage(*static_cast<ResultSheetWindow*>(print->parentWidget()), print->printer()->docName(),
                          painter, QRectF(40, 40, page.width() - 80, page.height() - 80));
            painter.end();
            page.save(m_folder.filePath(QStringLiteral("sheet-page.png")));
            return QDialog::Rejected;
        }
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
        const bool sheet = dialog.findChild<QAction*>(QStringLiteral("sheetsave")) != nullptr;
        dialog.grab().save(
            m_folder.filePath(sheet ? QStringLiteral("result-sheet.png") : QStringLiteral("notice.png")));
        if (auto* save = dialog.findChild<QAction*>(QStringLiteral("sheetsave")))
            save->trigger();
        if (auto* print = dialog.findChild<QAction*>(QStringLiteral("sheetprint")))
            print->trigger();
        return QDialog::Accepted;
    }

private:
    QDir m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    test::UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    QTemporaryDir folder;
    test::OddsFixture race;
    race.Title = QStringLiteral("ジャパンカップ（ＧⅠ）");
    race.RunnerCountField = QStringLiteral("16");
    const char* odds[16][2] = {
        {"  1.2", "  1.5"}, {"  3.4", "  6.0"}, {"  2.1", "  3.3"}, {"     ", "     "},
        {"  5.6", "  9.8"}, {"  1.9", "  2.7"}, {" 12.0", " 25.1"}, {"  4.4", "  7.2"},
        {"  8.1", " 14.0"}, {"  2.6", "  4.0"}, {" 21.5", " 40.3"}, {"  6.3", " 11.2"},
        {"  3.0", "  4.8"}, {" 15.7", " 30.0"}, {"  9.9", " 18.6"}, {"  7.5", " 13.1"}};
    for (const auto& o : odds)
        race.Odds.emplace_back(QString::fromLatin1(o[0]), QString::fromLatin1(o[1]));
    test::WriteOddsFile(folder.filePath(QStringLiteral("ZO-5XB.JRA")), test::MakeOddsFile(race));

    SharedState state;
    state.Setup.DataFolder = folder.path() + QLatin1Char('/');
    test::FakeMessageBoxes boxes;
    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    GrabbingRunner sheet(out);
    test::FakeFileDialogs files;
    files.savePath = out.filePath(QStringLiteral("sheet-picture.png"));
    MainWindow window(state, boxes);
    window.SetDialogRunner(sheet);
    window.SetFileDialogs(files);
    window.PrepareInitialGrid();
    window.ScanDataFolder();
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);

    namespace names = test::ObjectName;
    QTest::mouseClick(window.findChild<QPushButton*>(names::VenueButton(test::Venue::Tokyo)), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>(names::RaceButton(11)), Qt::LeftButton);
    window.Menu().ImportOdds->trigger();
    const char* figures[16][3] = {{"1", "2", "1"}, {"5", "3", "4"},    {"2", "1", "3"},    {"", "", ""},
                                  {"8", "6", "7"}, {"3", "4", "2"},    {"12", "9", "11"},  {"4", "5", "6"},
                                  {"9", "7", "8"}, {"2", "3", "5"},    {"15", "13", "14"}, {"6", "8", "9"},
                                  {"3", "2", "4"}, {"10", "12", "13"}, {"7", "9", "10"},   {"5", "6", "8"}};
    for (int h = 1; h <= 16; ++h)
        for (int c = 1; c <= 3; ++c)
            window.findChild<QLineEdit*>(GridNames::Cell(c, h))
                ->setText(QString::fromLatin1(figures[h - 1][c - 1]));
    QApplication::processEvents();
    window.grab().save(out.filePath(QStringLiteral("main-window.png")));

    QTest::mouseClick(window.findChild<QPushButton*>(names::Button(test::MainButton::Forecast)),
                      Qt::LeftButton);

    // The 買い目 of the same race, on wide odds made up from the model's chances with a margin
    // that varies from pair to pair, so some stand out as value and some do not.
    {
        const CardDocument card = window.CurrentCard();
        BetsRace bets{
            ForecastRace(card.Cells, card.RunnerCount), card.Heading, {}, QStringLiteral("2026-11-29 15:20:00")};
        const PairChances chances = ComputePairChances(bets.Forecast.Card);
        for (int a = 1; a <= 16; ++a)
            for (int b = a + 1; b <= 16; ++b)
                if (chances.Of(a, b) > 0.0) {
                    const int low = std::max(
                        10, static_cast<int>(8.0 * (0.8 + 0.2 * ((a * b) % 5)) / chances.Of(a, b)));
                    bets.Odds.Set(a, b, {low, low + low / 8 + 1});
                }
        BetsWindow shown(bets, 2600, boxes, files);
        shown.show();
        (void)QTest::qWaitForWindowExposed(&shown);
        shown.grab().save(out.filePath(QStringLiteral("bets.png")));
    }

    // The same race again, now with eight runners: the notice.
    race.RunnerCountField = QStringLiteral(" 8");
    test::WriteOddsFile(folder.filePath(QStringLiteral("ZO-5XB.JRA")), test::MakeOddsFile(race));
    boxes.answers.push_back(MessageBoxes::Answer::Ok);
    window.Menu().ImportOdds->trigger();
    return 0;
}
