#pragma once
// The race card grid of the main window: 18 rows of five cells in two blocks, with the horse
// numbers, the column headings, the file-time labels, the dotted depth lines and the race heading
// strip above it (venue, race number, title).
#include <array>
#include <functional>

#include <QKeySequence>
#include <QList>

#include <QObject>
#include <QString>

#include "engine/RaceCard.h"
#include "formats/CardDocument.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace perumoa {

class DottedLine;

// Grid columns, numbered from 1 as the cells' names count them.
enum GridColumn { Figure3Column = 1, Figure2Column, Figure1Column, OddsLowColumn, OddsHighColumn };

// The objectNames the grid's controls are made with, named here once.
namespace GridNames {
// The controls of one block of nine rows (left: horses 1..9, right: 10..18).
struct Block {
    const char* horseNumberHeading; // "馬番"
    const char* figureHeading;      // "前3走までの人気順位"
    const char* raceHeadings[3];    // "前3走", "前2走", "前1走"
    const char* oddsHeading;        // "複勝オッズ"
    const char* fileTime;           // the odds file's time
    const char* depth2Line;         // shown when two races are entered
    const char* depth1Line;         // shown when one race is entered
};
inline constexpr Block Blocks[2] = {
    {"Label3", "Label7", {"Label19", "Label20", "Label21"}, "Label6", "Label1", "Line10", "Line4"},
    {"Label14", "Label12", {"Label11", "Label10", "Label9"}, "Label13", "Label8", "Line11", "Line12"},
};
// The race heading strip.
inline constexpr const char* Venue = "Label22";
inline constexpr const char* RaceNumber = "Label18";
inline constexpr const char* Title = "Label17";

QString Cell(int column, int horse); // "Text1_1" .. "Text5_18"
QString HorseNumber(int horse);      // "Label2_0" .. "Label2_17"
} // namespace GridNames

class RaceGrid final : public QObject {
public:
    // Builds the controls on `form` in their design state: texts empty, figure cells disabled,
    // odds cells enabled, dotted lines hidden.
    explicit RaceGrid(QWidget& form);

    QLineEdit* Cell(int column, int horse) const;
    // The column and horse of one of the grid's cells; false for any other object.
    bool PlaceOf(const QObject* cell, int& column, int& horse) const;

    // The texts of every row, whatever the cells' enabled state.
    CardCells Texts() const;

    // Start-up: every figure cell of rows 1..18 enabled.
    void EnableAllFigureCells();

    // The depth table for rows 1..18 and the dotted lines, then the figure cells of every row
    // 1..RunnerCount whose stored low odds are 0 disabled. Texts and colours stay.
    void ApplyRaceDepth(int depth, const RaceCard& card);

    // Empties the cells of columns first..last in rows 1..18.
    void ClearColumns(int first, int last);

    // An imported row's figure cells: enabled by the depth and white when the horse has low odds,
    // all three disabled and red when it has none.
    void ShowFigureCellsForOdds(int horse, bool hasOdds, int depth);

    // The enabled state and colour of a row's figure cells, as a card file keeps them.
    FigureCellState FigureCells(int horse) const;
    void SetFigureCells(int horse, const FigureCellState& state);

    void SetText(int column, int horse, const QString& text);
    QString FileTime() const;
    void SetFigureHeading(const QString& text); // of both blocks
    void SetFileTime(const QString& text);      // of both blocks
    void SetRaceHeading(const QString& venue, const QString& race, const QString& title);

    // What a double click on any of the three heading labels does.
    void SetHeadingDoubleClick(std::function<void()> action);

    // Shortcuts of the window's menu, which win over a cell's own editing keys (a line edit takes
    // Ctrl+E for "end of line" under X11 key bindings).
    void SetWindowShortcuts(QList<QKeySequence> shortcuts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBlock(QWidget& form, int block);

    std::array<std::array<QLineEdit*, MaxRunners + 1>, 6> m_cells{}; // [column 1..5][horse 1..18]
    std::array<CellGround, MaxRunners + 1> m_grounds{};              // figure cells of each row
    QList<QKeySequence> m_windowShortcuts;
    std::function<void()> m_headingDoubleClick;
    std::array<QLabel*, 2> m_figureHeadings{};
    std::array<QLabel*, 2> m_fileTimes{};
    std::array<DottedLine*, 2> m_depth2Lines{}; // between 前3走 and 前2走 of each block
    std::array<DottedLine*, 2> m_depth1Lines{}; // between 前2走 and 前1走 of each block
    QLabel* m_venue = nullptr;
    QLabel* m_race = nullptr;
    QLabel* m_title = nullptr;
};

} // namespace perumoa
