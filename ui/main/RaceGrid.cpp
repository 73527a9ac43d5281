/*
 * Builds the controls of an 18-row card on a given form and is the one place through which their
 * texts, enabled state and colours are read or set. The constructor lays out the heading strip and
 * then two blocks of nine rows, and the remaining methods reach the cells through m_cells, indexed
 * by column 1 to 5 and horse 1 to 18 with slot 0 left null. Whether a figure cell accepts input
 * depends on the race depth and on whether its row has low odds, while m_grounds remembers each
 * row's colour. Cells and heading labels send their events through eventFilter, which handles
 * Enter, menu shortcuts and double clicks.
 */
#include "ui/main/RaceGrid.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "engine/CardLimits.h"
#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

namespace perumoa {
namespace {

// Two blocks of this many rows must cover MaxRunners, because the loops below use the cell
// pointers up to that horse without a null check.
constexpr int RowsPerBlock = 9;
constexpr int BlockShift = 4320; // the right block stands 4320 twips right of the left one
constexpr int FirstRowTop = 2400;
constexpr int RowPitch = 360;
constexpr int CellWidth = 495;
constexpr int CellHeight = 270;
constexpr int HeadingTop = 1740;
constexpr int SubHeadingTop = 2070;
constexpr double FileTimePoints = 7.5; // the file-time line, made smaller when the font needs it
constexpr int LinesTop = 2370;
// The lower edge of the last row plus 30 twips: 2400 + 360 * 8 + 270 + 30 = 5580, so the dotted
// lines are 3210 twips tall.
constexpr int LinesBottom = FirstRowTop + RowPitch * (RowsPerBlock - 1) + CellHeight + 30;

// Left edges in the left block, index = column 1..5.
constexpr int CellLeft[6] = {0, 720, 1320, 1920, 2760, 3600};
constexpr int NumberLeft = 240;
constexpr int TildeLeft = 3360;

const QString FigureTip = QStringLiteral("前走データを入力して下さい");
const QString OddsTip = QStringLiteral(
    "複勝オッズデータを入力して下さい（但し、読込済みの場合は入力不要です）");

QString Name(const char* name) { return QString::fromLatin1(name); }

} // namespace

QString GridNames::Cell(int column, int horse) { return QStringLiteral("Text%1_%2").arg(column).arg(horse); }

QString GridNames::HorseNumber(int horse) { return QStringLiteral("Label2_%1").arg(horse - 1); }

// The form is the parent of the grid and of its controls, so Qt deletes them with it and the
// pointers kept here own nothing.
RaceGrid::RaceGrid(QWidget& form) : QObject(&form)
{
    const QFont boxFont = PGothic(9, true);
    m_venue = MakeLabel(&form, Name(GridNames::Venue), {}, TwRect(120, 1290, 1455, 345), boxFont,
                        Colors::Blue, Qt::AlignCenter, Colors::White);
    m_race = MakeLabel(&form, Name(GridNames::RaceNumber), {}, TwRect(1635, 1290, 1455, 345), boxFont,
                       Qt::black, Qt::AlignCenter, Colors::White);
    m_title = MakeLabel(&form, Name(GridNames::Title), {}, TwRect(3150, 1290, 5490, 345), boxFont, Qt::black,
                        Qt::AlignLeft | Qt::AlignVCenter, Colors::White);
    // A QLabel has no double-click signal, so the grid watches the three boxes as an event filter.
    for (QLabel* box : {m_venue, m_race, m_title}) {
        SetBorder(box);
        box->setToolTip(QStringLiteral("ダブルクリックでレース情報を設定します"));
        box->installEventFilter(this);
    }

    BuildBlock(form, 0);
    BuildBlock(form, 1);
}

// Block 0 holds horses 1 to 9 with dx 0, block 1 horses 10 to 18 with dx 4320. The left edges are
// written for the left block and dx is added to each.
void RaceGrid::BuildBlock(QWidget& form, int block)
{
    const GridNames::Block& names = GridNames::Blocks[block];
    const int dx = BlockShift * block;
    const QFont font = PGothic(9);
    const QFont bold = PGothic(9, true);

    MakeLabel(&form, Name(names.horseNumberHeading), QStringLiteral("馬番"),
              TwRect(NumberLeft + dx - 90, SubHeadingTop, 555, 255), bold, Colors::Yellow, Qt::AlignCenter);
    m_figureHeadings[block] = MakeLabel(&form, Name(names.figureHeading), QStringLiteral("前3走までの人気順位"),
                                        TwRect(CellLeft[1] + dx, HeadingTop, 1695, 255), bold, Colors::Red,
                                        Qt::AlignCenter);
    static const QString raceCaptions[3] = {QStringLiteral("前3走"), QStringLiteral("前2走"),
                                            QStringLiteral("前1走")};
    for (int c = 0; c < 3; ++c)
        MakeLabel(&form, Name(names.raceHeadings[c]), raceCaptions[c],
                  TwRect(CellLeft[c + 1] + dx - 30, SubHeadingTop, CellWidth + 60, 255), bold,
                  Colors::Magenta, Qt::AlignCenter);
    MakeLabel(&form, Name(names.oddsHeading), QStringLiteral("複勝オッズ"),
              TwRect(CellLeft[OddsLowColumn] + dx, HeadingTop, 1335, 255), bold, Colors::Cyan, Qt::AlignCenter);
    m_fileTimes[block] = MakeLabel(&form, Name(names.fileTime), {}, TwRect(2520 + dx, SubHeadingTop, 1860, 255),
                                   PGothic(FileTimePoints), Colors::White, Qt::AlignCenter);

    // Only the top and height of this rectangle are used; x and width are set for each line below.
    const QRect lineSpan = TwRect(0, LinesTop, 0, LinesBottom - LinesTop);
    auto line = [&](const char* name, int x) {
        // Three pixels wide, starting one pixel to the left, so the middle pixel falls on the
        // converted position.
        auto* l = new DottedLine(&form, Name(name), Colors::White,
                                 QRect(Tw(x + dx) - 1, lineSpan.y(), 3, lineSpan.height()));
        l->hide();
        return l;
    };
    // Both lines stand in the gaps between figure columns: 1260 lies between the first column's
    // right edge at 720 + 495 = 1215 and the second's left edge at 1320, and 1860 between 1815 and
    // 1920.
    m_depth2Lines[block] = line(names.depth2Line, 1260);
    m_depth1Lines[block] = line(names.depth1Line, 1860);

    for (int r = 0; r < RowsPerBlock; ++r) {
        // Row 0 of the right block gives 1 * 9 + 0 + 1 = 10, its row 8 gives 18.
        const int horse = block * RowsPerBlock + r + 1;
        const int y = FirstRowTop + RowPitch * r;
        MakeLabel(&form, GridNames::HorseNumber(horse), QString::number(horse),
                  TwRect(NumberLeft + dx, y, 375, CellHeight), PGothic(9, true, true), Colors::White,
                  Qt::AlignCenter);
        // Qt's default tab order follows creation, so building row by row makes Tab, and Enter
        // with it, run across a row before going down to the next.
        for (int column = Figure3Column; column <= OddsHighColumn; ++column) {
            auto* cell = new QLineEdit(&form);
            cell->setObjectName(GridNames::Cell(column, horse));
            cell->setGeometry(TwRect(CellLeft[column] + dx, y, CellWidth, CellHeight));
            cell->setFont(font);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Relies on the enum listing the three figure columns before the two odds columns.
            const bool figure = column <= Figure1Column;
            cell->setMaxLength(static_cast<int>(figure ? FigureCellLength : OddsCellLength));
            cell->setToolTip(figure ? FigureTip : OddsTip);
            cell->setEnabled(!figure);
            // Until the import paints a row, a disabled cell keeps the window background too,
            // not the style's disabled grey.
            SetCellGround(cell, cell->palette().color(QPalette::Active, QPalette::Base));
            cell->installEventFilter(this);
            m_cells[column][horse] = cell;
            if (column == OddsLowColumn) {
                auto* tilde = MakeLabel(&form, QStringLiteral("Tilde_%1").arg(horse), QStringLiteral("～"),
                                        TwRect(TildeLeft + dx, y, 240, CellHeight), bold, Colors::White,
                                        Qt::AlignCenter);
                tilde->setToolTip(OddsTip);
            }
        }
    }
}

// An index beyond the arrays throws std::out_of_range, but column 0 or horse 0 returns null.
QLineEdit* RaceGrid::Cell(int column, int horse) const { return m_cells.at(column).at(horse); }

// Compares pointers cell by cell; column and horse keep their old values when nothing matches.
bool RaceGrid::PlaceOf(const QObject* cell, int& column, int& horse) const
{
    for (int c = Figure3Column; c <= OddsHighColumn; ++c)
        for (int h = 1; h <= MaxRunners; ++h)
            if (m_cells[c][h] == cell) {
                column = c;
                horse = h;
                return true;
            }
    return false;
}

// Entry 0 of the result is left as constructed, since horses count from 1. The texts are UTF-8.
CardCells RaceGrid::Texts() const
{
    CardCells cells;
    for (int h = 1; h <= MaxRunners; ++h) {
        auto text = [&](int column) { return m_cells[column][h]->text().toStdString(); };
        cells[h] = {text(Figure3Column), text(Figure2Column), text(Figure1Column), text(OddsLowColumn),
                    text(OddsHighColumn)};
    }
    return cells;
}

void RaceGrid::EnableAllFigureCells()
{
    for (int column = Figure3Column; column <= Figure1Column; ++column)
        for (int h = 1; h <= MaxRunners; ++h)
            m_cells[column][h]->setEnabled(true);
}

// Works in two passes whose order matters: the first sets every row by depth alone, the second
// switches off rows without odds, which the first would otherwise enable again. Rows past
// RunnerCount keep what the depth gives them.
void RaceGrid::ApplyRaceDepth(int depth, const RaceCard& card)
{
    // Depth 3 enables columns 1 to 3, depth 2 columns 2 and 3, depth 1 only column 3, the most
    // recent race.
    for (int column = Figure3Column; column <= Figure1Column; ++column)
        for (int h = 1; h <= MaxRunners; ++h)
            m_cells[column][h]->setEnabled(column > 3 - depth);
    for (DottedLine* l : m_depth2Lines)
        l->setVisible(depth == 2);
    for (DottedLine* l : m_depth1Lines)
        l->setVisible(depth == 1);

    // A count outside 0 to MaxRunners would index past the arrays, so it is limited first.
    const int rows = std::clamp<int>(card.RunnerCount, 0, MaxRunners);
    for (int h = 1; h <= rows; ++h)
        if (card.Runners[h].OddsLow == 0.0)
            for (int column = Figure3Column; column <= Figure1Column; ++column)
                m_cells[column][h]->setEnabled(false);
}

// Both ends are included and must lie within 1 to 5. Disabled cells are emptied too; enabled state
// and colour stay.
void RaceGrid::ClearColumns(int first, int last)
{
    for (int column = first; column <= last; ++column)
        for (int h = 1; h <= MaxRunners; ++h)
            m_cells[column][h]->clear();
}

// With odds and depth 2 the state is {false, true, true} on white. It goes through SetFigureCells
// so that m_grounds stays in step with the colour shown.
void RaceGrid::ShowFigureCellsForOdds(int horse, bool hasOdds, int depth)
{
    SetFigureCells(horse, FigureCellState{{hasOdds && depth >= 3, hasOdds && depth >= 2, hasOdds},
                                          hasOdds ? CellGround::White : CellGround::Red});
}

// The colour is taken from m_grounds rather than worked back from a palette, so the result can be
// handed to SetFigureCells to restore the row.
FigureCellState RaceGrid::FigureCells(int horse) const
{
    FigureCellState state;
    for (int column = Figure3Column; column <= Figure1Column; ++column)
        state.Enabled[column - Figure3Column] = m_cells[column][horse]->isEnabled();
    state.Ground = m_grounds[horse];
    return state;
}

void RaceGrid::SetFigureCells(int horse, const FigureCellState& state)
{
    // Every colour change of a figure row has to be recorded here, or FigureCells would report the
    // former one.
    m_grounds[horse] = state.Ground;
    for (int column = Figure3Column; column <= Figure1Column; ++column) {
        QLineEdit* cell = m_cells[column][horse];
        cell->setEnabled(state.Enabled[column - Figure3Column]);
        if (state.Ground == CellGround::Window)
            cell->setPalette(m_cells[OddsLowColumn][horse]->palette()); // odds cells keep the window colour
        else
            SetCellGround(cell, state.Ground == CellGround::White ? Colors::White : Colors::Red);
    }
}

// SetFileTime writes the same text to both labels, so the left one answers for both.
QString RaceGrid::FileTime() const { return m_fileTimes[0]->text(); }

// Works on disabled cells as well; QLineEdit cuts the text at the cell's maximum length.
void RaceGrid::SetText(int column, int horse, const QString& text) { m_cells[column][horse]->setText(text); }

void RaceGrid::SetFigureHeading(const QString& text)
{
    for (QLabel* l : m_figureHeadings)
        l->setText(text);
}

void RaceGrid::SetFileTime(const QString& text)
{
    // "2026/12/15 15:25:01    現在" whole in whatever font the system gives.
    for (QLabel* l : m_fileTimes) {
        l->setText(text);
        // Fitted again after each change, as the size that fits depends on the text.
        FitTextToWidth(*l, FileTimePoints);
    }
}

void RaceGrid::SetRaceHeading(const QString& venue, const QString& race, const QString& title)
{
    m_venue->setText(venue);
    m_race->setText(race);
    m_title->setText(title);
}

// An empty function turns the double click off, because eventFilter tests it before calling.
void RaceGrid::SetHeadingDoubleClick(std::function<void()> action)
{
    m_headingDoubleClick = std::move(action);
}

void RaceGrid::SetWindowShortcuts(QList<QKeySequence> shortcuts) { m_windowShortcuts = std::move(shortcuts); }

bool RaceGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride before a shortcut fires, and a widget that accepts it gets the key
    // as ordinary input instead. Returning true keeps the line edit from seeing the event, and
    // ignoring it leaves the key to the menu.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_windowShortcuts.contains(QKeySequence(key->keyCombination()))) {
            event->ignore(); // not the cell's: the menu's shortcut goes ahead
            return true;
        }
    }
    // Limited to the three labels, so a double click in a cell still selects text.
    if (event->type() == QEvent::MouseButtonDblClick && m_headingDoubleClick
        && (watched == m_venue || watched == m_race || watched == m_title)) {
        m_headingDoubleClick();
        return true;
    }
    // Enter moves on to the next cell as Tab does.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, which is masked out; Enter with Shift, Ctrl
        // or Alt is left to the cell.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            // The Tab passes through this filter again, matches nothing here and reaches the
            // cell's normal focus handling. sendEvent returns only after delivery, so the event
            // can live on the stack.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace perumoa
