#pragma once
// The grid as a spreadsheet: Ctrl+V of several cells fills it from the focused cell rightwards and
// downwards (odds-page lines fill each horse's odds wherever the focus is), Ctrl+Z takes a whole
// paste back in one step, and the arrow keys move between cells. The 貼り付け and 元に戻す of a cell's
// right-click menu do the same as Ctrl+V and Ctrl+Z.
#include <functional>
#include <vector>

#include <QObject>
#include <QString>

class QLineEdit;
class QPoint;
class QWidget;

namespace perumoa {

class MessageBoxes;
class RaceGrid;

class GridPaste final : public QObject {
public:
    GridPaste(RaceGrid& grid, MessageBoxes& boxes, QWidget& window);

    // Pastes `text` with the focus in the cell at column, horse as Ctrl+V does. False when the text
    // is a single value, which the cell takes as its own paste.
    bool Paste(const QString& text, int column, int horse);

    // Takes the last paste back, when no cell has been edited since. False when there is none.
    bool UndoPaste();

    // Called after every paste of several cells, once its cells are filled; what it returns, when
    // anything, takes its own change back when the paste is taken back.
    using AfterPaste = std::function<std::function<void()>()>;
    void OnPasted(AfterPaste pasted) { m_afterPaste = std::move(pasted); }

    // Ctrl+Z (or 元に戻す) in a cell when there is no paste to take back: what else to take back,
    // true when it did, and whether there is such a thing; otherwise the cell undoes its own typing.
    void OnNothingToUndo(std::function<bool()> undo, std::function<bool()> canUndo)
    {
        m_undoElse = std::move(undo);
        m_canUndoElse = std::move(canUndo);
    }

    // The last paste is no longer the thing to take back.
    void Forget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Change {
        QLineEdit* Cell;
        QString Before;
        QString After;
    };
    void Put(int column, int horse, const QString& text, int& leftOut);
    void ShowCellMenu(QLineEdit& cell, int column, int horse, const QPoint& at);
    bool Move(int column, int horse, int dColumn, int dHorse);

    RaceGrid& m_grid;
    MessageBoxes& m_boxes;
    QWidget& m_window;

    std::vector<Change> m_lastPaste;
    AfterPaste m_afterPaste;
    std::function<void()> m_undoAfterPaste; // what the last paste's AfterPaste changed, taken back
    std::function<bool()> m_undoElse;
    std::function<bool()> m_canUndoElse;
};

} // namespace perumoa
