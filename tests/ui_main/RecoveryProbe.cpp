// A main window with its recovery keeper on the folder given as the first argument, driven as a
// person would, for the recovery test to kill (SIGKILL; TerminateProcess on Windows). It prints
// "ASKED " and the number of questions it was asked at its start (each answered キャンセル), types
// a card, prints "SNAPSHOT " and the window's card on one line, and waits. With the further
// argument "other" it types a card of its own (12 in the first cell becomes 9); with "end" it then
// ends the program through 終了 (Ctrl+E) and OK.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "tests/ui_main/MainWindowHarness.h"
#include "ui/common/MainMenu.h"
#include "ui/main/RecoveryKeeper.h"

int main(int argc, char** argv)
{
    using namespace perumoa;
    QApplication app(argc, argv);
    const bool end = QCoreApplication::arguments().contains(QStringLiteral("end"));
    const bool other = QCoreApplication::arguments().contains(QStringLiteral("other"));

    test::MainWindowHarness h;
    h.window->SetProgramEnd([] { QCoreApplication::exit(0); });
    h.window->PrepareInitialGrid();
    RecoveryKeeper keeper(*h.window, h.boxes, QCoreApplication::arguments().value(1));
    keeper.OfferAndStart();
    std::printf("ASKED %zu\n", h.boxes.shown.size());

    h.Type(1, 1, other ? QStringLiteral("9") : QStringLiteral("12"));
    h.Type(2, 1, QStringLiteral("3"));
    h.Type(3, 2, QStringLiteral("7"));
    h.Type(4, 1, QStringLiteral("1.5"));
    h.Type(5, 1, QStringLiteral("2.5"));
    h.Type(4, 10, QStringLiteral("0"));
    h.RunnerCountList()->setCurrentIndex(4);
    h.ChooseDepth(test::Depth::TwoRaces);
    std::printf("SNAPSHOT %s\n", h.CardSnapshot().toUtf8().constData());
    std::fflush(stdout);

    if (end)
        QTimer::singleShot(2500, [&h] {
            h.boxes.saveAnswers.push_back(MessageBoxes::SaveAnswer::Discard); // 保存しない, then OK
            h.Answer({MessageBoxes::Answer::Ok});
            h.window->Menu().End->trigger();
        });
    return app.exec();
}
