/*
 * Imports one race's place odds: the venue and race come from the selector or from a file's name,
 * the file is read into a local PlaceOddsData, and both ways in meet in Apply. A refusal ends
 * there with a warning. Otherwise RaceRead goes out before the controls and the grid are changed.
 */
#include "ui/main/ImportCommand.h"

#include <QFileInfo>

#include "engine/SheetCaptions.h"
#include "pat98/PlaceOddsReader.h"
#include "pat98/VenueCodes.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/NoticeDialog.h"
#include "ui/main/RaceGrid.h"
#include "ui/main/RunnerControls.h"
#include "ui/main/VenueRaceSelector.h"

namespace perumoa {

// The folder is held by reference, so the caller's string must outlive this object, and each Run
// reads its value of that moment. `dialogs` is likewise asked for the runner only when a notice is
// shown.
ImportCommand::ImportCommand(QWidget& window, const QString& dataFolder, MessageBoxes& boxes,
                             VenueRaceSelector& selector, RunnerControls& runners, RaceGrid& grid,
                             std::function<DialogRunner&()> dialogs)
    : QObject(&window), m_window(window), m_dataFolder(dataFolder), m_boxes(boxes), m_selector(selector),
      m_runners(runners), m_grid(grid), m_dialogs(std::move(dialogs))
{
}

void ImportCommand::Run()
{
    if (m_boxes.Question(&m_window, QStringLiteral("ｵｯｽﾞを読み込みますか？"), ConfirmTitle())
        != MessageBoxes::Answer::Ok)
        return;

    const int venue = m_selector.SelectedVenue();
    const int race = m_selector.SelectedRace();
    if (venue == 0 && race == 0) {
        m_boxes.Warning(&m_window, QStringLiteral("読込データがありませんでした。"),
                        QStringLiteral("読込みデータ確認"));
        return;
    }
    if (race == 0) { // a venue without a race, as the no-wide notice leaves them
        m_boxes.Warning(&m_window, QStringLiteral("レースを選んでください"),
                        QStringLiteral("読込みデータ確認"));
        return;
    }
    PlaceOddsData data;
    // The read fills `data` while the arguments are evaluated; Apply takes it by reference and so
    // sees it filled.
    Apply(ReadPlaceOdds(m_dataFolder, VenueCode(venue), RaceCode(race), data), data, venue, race);
}

void ImportCommand::RunFile(const QString& path)
{
    if (m_boxes.Question(&m_window, QStringLiteral("ｵｯｽﾞを読み込みますか？"), ConfirmTitle())
        != MessageBoxes::Answer::Ok)
        return;
    // A name that yields no venue or no race stops here, before the file is opened.
    const auto [venue, race] = OddsFileName::Parse(QFileInfo(path).fileName());
    if (venue == 0 || race == 0) {
        m_boxes.Warning(&m_window, QStringLiteral("読込データがありませんでした。"),
                        QStringLiteral("読込みデータ確認"));
        return;
    }
    PlaceOddsData data;
    Apply(ReadPlaceOddsFile(path, data), data, venue, race);
}

void ImportCommand::Apply(const MaybeRefusal& refused, const PlaceOddsData& data, int venue, int race)
{
    if (refused) {
        m_boxes.Warning(&m_window,
                        refused->Message.isEmpty() ? QStringLiteral("オッズファイルを読み込めませんでした。")
                                                   : refused->Message,
                        AppTitle());
        return;
    }
    const int n = data.RunnerCount;

    emit RaceRead(data, venue, race);
    m_grid.SetFileTime(data.FileTime);
    m_runners.SelectRunnerEntry(n - MinListedRunners); // seven runners: no entry

    // The odds columns and the heading keep what they showed. Clearing the race is what leaves Run
    // with a venue but no race.
    if (!data.HasOdds) {
        NoticeDialog notice(QString::fromUtf8(NoWideSaleText), &m_window);
        m_dialogs().Run(notice);
        m_selector.ClearRaceSelection();
        return;
    }

    // The loops below write rows 1 to n only. Without this, going from 16 runners to 12 would
    // leave the old odds in rows 13 to 16.
    m_grid.ClearColumns(OddsLowColumn, OddsHighColumn);
    const int depth = m_runners.RaceDepth();
    for (int h = 1; h <= n; ++h) {
        m_grid.SetText(OddsLowColumn, h, data.OddsLowText[h]);
        // The number decides here, not the text: a low figure of 0.0 counts as no odds for that
        // horse.
        m_grid.ShowFigureCellsForOdds(h, data.OddsLow[h] != 0.0, depth);
    }
    for (int h = 1; h <= n; ++h) {
        m_grid.SetText(OddsHighColumn, h, data.OddsHighText[h]);
    }

    m_grid.SetRaceHeading(VenueName(venue), QString::fromStdString(RaceNumberCaption(race)), data.RaceTitle);
}

} // namespace perumoa
