#pragma once
// The race card grid of Form1: 18 rows of five cells (Text1..Text5) in two blocks, with the
// horse numbers, the column headings, the file-time labels, the dotted depth lines and the race
// heading strip above it (Label22, Label18, Label17).
#include <array>

#include <QKeySequence>
#include <QList>

#include <QObject>
#include <QString>

#include "engine/RaceCard.h"
#include "patdata/CardFile.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace perumoa {

class DottedLine;

// Grid columns, numbered as the text-box arrays: Text1 .. Text5.
enum GridColumn { Figure3Column = 1, Figure2Column, Figure1Column, OddsLowColumn, OddsHighColumn };

class RaceGrid final : public QObject {
public:
    // Builds the controls on `form` in their design state: texts empty, figure cells disabled,
    // odds cells enabled, dotted lines hidden.
    explicit RaceGrid(QWidget& form);

    QLineEdit* Cell(int column, int horse) const;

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
    void SetFigureHeading(const QString& text); // Label7 and Label12
    void SetFileTime(const QString& text);      // Label1 and Label8
    void SetRaceHeading(const QString& venue, const QString& race, const QString& title);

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
    std::array<QLabel*, 2> m_figureHeadings{};
    std::array<QLabel*, 2> m_fileTimes{};
    std::array<DottedLine*, 2> m_depth2Lines{}; // Line10, Line11
    std::array<DottedLine*, 2> m_depth1Lines{}; // Line4, Line12
    QLabel* m_venue = nullptr;
    QLabel* m_race = nullptr;
    QLabel* m_title = nullptr;
};

} // namespace perumoa
