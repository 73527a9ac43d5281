/*
 * Gathers the window's race card into a CardDocument and spreads one out over the grid and the
 * runner controls again. TakeCard reads the heading, the identity and the wide odds from
 * SharedState, which ShowCard is not given: its caller has to store them there, or the next
 * TakeCard returns the old ones.
 */
#include "ui/main/CardView.h"

#include <algorithm>

#include <QDate>
#include <QFileInfo>
#include <QStringList>

#include "engine/SheetCaptions.h"
#include "engine/TextNumber.h"
#include "formats/DayText.h"
#include "ui/main/RaceGrid.h"
#include "ui/main/RunnerControls.h"
#include "ui/main/SharedState.h"

namespace perumoa {
namespace {

// In the order of the grid's columns, since ShowCard takes entry column - 1; another order would
// put texts into the wrong columns.
std::string RunnerCells::*const Columns[] = {&RunnerCells::Figure3, &RunnerCells::Figure2,
                                             &RunnerCells::Figure1, &RunnerCells::OddsLow,
                                             &RunnerCells::OddsHigh};

} // namespace

QString RaceShortName(const RaceHeading& heading)
{
    QString name = QString::fromStdString(heading.Venue).trimmed();
    if (heading.RaceNumber > 0)
        name += QStringLiteral("%1R").arg(heading.RaceNumber);
    return name;
}

QString CardTitle(const RaceHeading& heading, const QString& path)
{
    QStringList parts{RaceShortName(heading), QString::fromStdString(heading.Title).trimmed()};
    // A null QString equals an empty one, so blank parts go and the join leaves no stray space.
    parts.removeAll(QString());
    if (parts.isEmpty() && !path.isEmpty())
        return QFileInfo(path).fileName();
    return parts.join(u' ');
}

CardDocument TakeCard(const SharedState& state, const RaceGrid& grid, const RunnerControls& runners,
                      std::optional<FigureKind> kind)
{
    CardDocument card;
    card.RunnerCount = state.Card.RunnerCount;
    card.Cells = grid.Texts();
    card.Heading = state.Heading;
    card.Identity = state.CardIdentity;
    card.WideOdds = state.WideOdds;
    card.WideOddsTime = state.WideOddsTime;
    card.RaceDepth = runners.RaceDepth();
    card.Kind = kind;
    card.OddsFileTime = grid.FileTime();
    // Rows count from 1, so h indexes directly and entry 0 keeps its default.
    std::array<FigureCellState, MaxRunners + 1> states{};
    for (int h = 1; h <= MaxRunners; ++h)
        states[h] = grid.FigureCells(h);
    card.FigureCells = states;
    return card;
}

void ShowHeading(const RaceHeading& heading, RaceGrid& grid)
{
    const QDate day = HeadingDay(heading);
    QString title = QString::fromStdString(heading.Title);
    if (day.isValid())
        title = day.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral("　") + title;
    grid.SetRaceHeading(QString::fromStdString(heading.Venue),
                        heading.RaceNumber > 0 ? QString::fromStdString(RaceNumberCaption(heading.RaceNumber))
                                               : QString(),
                        title);
}

void ShowCard(const CardDocument& card, const RaceCard& race, RaceGrid& grid, RunnerControls& runners)
{
    // Rows below the runner count are written too, so no text of the previous card stays behind.
    for (int h = 1; h <= MaxRunners; ++h)
        for (int column = Figure3Column; column <= OddsHighColumn; ++column)
            grid.SetText(column, h, QString::fromStdString(card.Cells[h].*Columns[column - 1]));

    // The smallest listed count is entry 0; one runner fewer gives -1, which selects nothing.
    runners.SelectRunnerEntry(card.RunnerCount - MinListedRunners);
    runners.ShowRaceDepth(card.RaceDepth);
    RaceCard everyRowHasOdds = race; // the depth alone decides for a card made elsewhere
    everyRowHasOdds.RunnerCount = 0;
    grid.ApplyRaceDepth(card.RaceDepth, card.FigureCells ? race : everyRowHasOdds);
    // This has to follow ApplyRaceDepth, so that the card's own states have the last word. A card
    // without them keeps the enabled states found now and only gets the window ground.
    for (int h = 1; h <= MaxRunners; ++h) {
        FigureCellState cells = grid.FigureCells(h);
        cells.Ground = CellGround::Window;
        grid.SetFigureCells(h, card.FigureCells ? (*card.FigureCells)[h] : cells);
    }

    ShowHeading(card.Heading, grid);
    grid.SetFileTime(card.OddsFileTime);
}

} // namespace perumoa
