#pragma once
// The main window: venue and race selection, runner count, race depth, the race card grid,
// the forecast button and the menu bar.
#include <functional>
#include <memory>

#include <QMainWindow>

#include "engine/Forecast.h"
#include "engine/RaceCard.h"
#include "engine/RaceHeading.h"
#include "engine/WideOdds.h"
#include "formats/CardDocument.h"

namespace perumoa {

struct MainMenuActions;
struct PlaceOddsData;
struct SharedState;
class MessageBoxes;
class DialogRunner;
class FileDialogs;
class Clock;
class CardCommands;
class SettingsFile;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SharedState& state, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up, after the data folder is known: the runner-count list at its first entry ("8",
    // RunnerCount 8) and, while the 前3走 depth is down, every figure cell of rows 1 to 18 enabled.
    void PrepareInitialGrid();

    // Scans state.Setup.DataFolder into state.Availability and enables the venue buttons that have files.
    void ScanDataFolder();

    // The figure headings of both grid blocks and the clear-figures button in the wording of the
    // figure kind.
    void ApplyFigureKindCaptions(FigureKind kind);

    // The menu items; other windows connect their own handlers to them.
    const MainMenuActions& Menu() const;

    // How the result sheet, its print dialog and the notice are shown; by default modally with
    // exec(). Tests pass their own to look at the dialog without blocking. The runner must outlive
    // the window.
    void SetDialogRunner(DialogRunner& runner);

    // What OK in the end-of-program confirmation does; by default every window is hidden and the
    // application's event loop ends.
    void SetProgramEnd(std::function<void()> end);

    // How the card-file items ask for file names; by default with QFileDialog. Tests pass their own.
    // The dialogs must outlive the window.
    void SetFileDialogs(FileDialogs& dialogs);

    // The clock whose day stands for the start-up calendar's when none was chosen: a card with
    // neither a day of its own nor timed odds is printed and recorded under the calendar's day. By
    // default the system's.
    // The clock must outlive the window.
    void SetClock(const Clock& clock);

    // What takes saved results pages dropped on the window or given on the command line (結果入力
    // reads them); without it they are refused. True when taken.
    void SetResultsPages(std::function<bool(const QStringList&)> take);

    // The folders the card and sheet dialogs last used are kept in `settings` (see FileFolders.h);
    // without, for this run only. The settings must outlive the window.
    void KeepFoldersIn(SettingsFile& settings);

    // A file given on the command line or dropped on the window: a PAT98 file "ZO-*.JRA" imports its
    // odds as 複勝ｵｯｽﾞ読込 does (venue and race from its name); a saved web page fills the card as
    // Webページから読込… does (odds alone fill the card's odds, results pages go to SetResultsPages'
    // taker); a card file opens (refused with a message, nothing changed, when it is no card). True
    // when it was taken.
    bool OpenFile(const QString& path);
    // Files dropped together: one as OpenFile takes it; several are the pages of one race.
    bool OpenFiles(const QStringList& paths);

    // The card as the window holds it, and the window set as a card says (see CardView.h).
    CardDocument CurrentCard() const;
    void ShowCard(const CardDocument& card);
    // The card's own file: 開く, 上書き保存, 名前を付けて保存 and what was last saved.
    CardCommands& CardFiles() const;
    // The race's wide odds and their time, kept with the card (the 買い目 window gives them).
    void SetWideOdds(const WideOddsTable& odds, const QString& time);

signals:
    // A forecast's picks are made and its result sheet opens now under the heading; cells are the
    // grid's texts it was made from, card the identity of the card they are. The heading's day is
    // the card's own, else that of its odds, else the start-up calendar's. Not sent for a forecast
    // that marks no horse.
    void SheetOpening(const perumoa::CardCells& cells, const perumoa::RaceHeading& heading,
                      const perumoa::RaceForecast& forecast, const QString& card);
    // Something of the card changed: a cell's text, the runner count, the depth, an import, an open.
    void CardEdited();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window is the one writer of the race card, its heading and the availability table.
    void TakeRunnerCount(int runners);
    std::function<void()> FitRunnerCountToRows();
    // The day chosen in the start-up calendar, today when none was: a race without a day of its
    // own is printed, recorded and its card named under it.
    QDate RaceDayChosen() const;
    void StartForecast();
    void TakeRaceRead(const PlaceOddsData& data, int venue, int race);
    // An odds import, as one step that Ctrl+Z takes back.
    void ImportOdds(const std::function<void()>& import);
    void TakeForecast(const CardCells& cells, const RaceHeading& filed, const RaceForecast& forecast);
    // The race-information dialog over the heading: its day, venue, race and title.
    void EditRaceInfo();
    // The venue and race buttons at the heading's race, or nothing chosen when it has none.
    void ShowRaceChosen();
    // The caption: the card's race or file before the program's title ("東京11R ジャパンカップ —
    // タルト君のペルモア！！！"), the program's title alone for a new card.
    void ShowTitle();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace perumoa
