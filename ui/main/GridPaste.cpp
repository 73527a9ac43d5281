#include "ui/main/GridPaste.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "engine/PasteText.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/RaceGrid.h"

namespace perumoa {
namespace {

// An item of a line edit's standard menu: by its objectName where Qt gives one, else by its text,
// translated as the menu translates it (the text ends in a tab and the shortcut where shown).
QAction* StandardItem(const QMenu& menu, const QString& name, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == name || action->text() == text || action->text().startsWith(text + u'\t'))
            return action;
    return nullptr;
}

bool WhollySelected(const QLineEdit& cell)
{
    return !cell.text().isEmpty() && cell.selectedText() == cell.text();
}

} // namespace

GridPaste::GridPaste(RaceGrid& grid, MessageBoxes& boxes, QWidget& window)
    : QObject(&window), m_grid(grid), m_boxes(boxes), m_window(window)
{
    for (int column = Figure3Column; column <= OddsHighColumn; ++column)
        for (int h = 1; h <= MaxRunners; ++h) {
            QLineEdit* cell = grid.Cell(column, h);
            cell->installEventFilter(this);
            // A cell edited by hand makes the last paste no longer the thing to take back.
            connect(cell, &QLineEdit::textEdited, this, &GridPaste::Forget);
        }
}

void GridPaste::Put(int column, int horse, const QString& text, int& leftOut)
{
    if (column > OddsHighColumn || horse < 1 || horse > MaxRunners) {
        leftOut += text.isEmpty() ? 0 : 1;
        return;
    }
    QLineEdit* cell = m_grid.Cell(column, horse);
    // The rules of typing: an enabled cell, no more characters than the cell holds.
    if (!cell->isEnabled() || text.size() > cell->maxLength()) {
        leftOut += text.isEmpty() ? 0 : 1;
        return;
    }
    if (cell->text() == text)
        return;
    m_lastPaste.push_back({cell, cell->text(), text});
    cell->setText(text);
}

bool GridPaste::Paste(const QString& text, int column, int horse)
{
    const PastedText pasted = ParsePastedText(text.toStdString(), OddsHighColumn - column + 1);
    if (pasted.OddsRanges.empty() && pasted.Table.Rows.size() <= 1 && pasted.CellCount() <= 1)
        return false;

    Forget();
    int leftOut = 0;
    for (const OddsRangeLine& line : pasted.OddsRanges) {
        const int rowHorse = line.Horse != 0 ? line.Horse : horse + line.Row; // a range alone: this row on
        Put(OddsLowColumn, rowHorse, QString::fromStdString(line.Low), leftOut);
        Put(OddsHighColumn, rowHorse, QString::fromStdString(line.High), leftOut);
    }
    const PasteTable& table = pasted.Table;
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        if (table.ByHorse && table.Horses[r] == 0)
            continue;
        const int rowHorse = table.ByHorse ? table.Horses[r] : horse + static_cast<int>(r);
        for (std::size_t c = 0; c < table.Rows[r].size(); ++c)
            Put(column + static_cast<int>(c), rowHorse, QString::fromStdString(table.Rows[r][c]), leftOut);
    }
    if (leftOut > 0)
        m_boxes.Warning(&m_window,
                        QStringLiteral("貼り付けられなかった値が%1個あります。\n"
                                       "（入力できないセル、グリッドの外、または文字数の多すぎる値）")
                            .arg(leftOut),
                        AppTitle());
    if (m_afterPaste)
        m_undoAfterPaste = m_afterPaste();
    return true;
}

bool GridPaste::UndoPaste()
{
    if (m_lastPaste.empty())
        return false;
    for (std::size_t i = m_lastPaste.size(); i-- > 0;) // last change first
        m_lastPaste[i].Cell->setText(m_lastPaste[i].Before);
    if (m_undoAfterPaste)
        m_undoAfterPaste();
    Forget();
    return true;
}

void GridPaste::Forget()
{
    m_lastPaste.clear();
    m_undoAfterPaste = nullptr;
}

bool GridPaste::Move(int column, int horse, int dColumn, int dHorse)
{
    for (int c = column + dColumn, h = horse + dHorse;
         c >= Figure3Column && c <= OddsHighColumn && h >= 1 && h <= MaxRunners; c += dColumn, h += dHorse) {
        QLineEdit* next = m_grid.Cell(c, h);
        if (next->isEnabled()) {
            // As Tab and Enter arrive: the text selected, so a key typed replaces it.
            next->setFocus(Qt::OtherFocusReason);
            next->selectAll();
            return true;
        }
    }
    return true; // at the edge the focus stays
}

void GridPaste::ShowCellMenu(QLineEdit& cell, int column, int horse, const QPoint& at)
{
    // The cell's own menu, with its paste and undo taken over as the keys are.
    QMenu* menu = cell.createStandardContextMenu();
    if (QAction* paste = StandardItem(*menu, QStringLiteral("edit-paste"), QLineEdit::tr("&Paste"))) {
        paste->disconnect(&cell);
        connect(paste, &QAction::triggered, &cell, [this, &cell, column, horse] {
            if (!Paste(QGuiApplication::clipboard()->text(), column, horse))
                cell.paste();
        });
    }
    QAction* undo = StandardItem(*menu, QStringLiteral("edit-undo"), QLineEdit::tr("&Undo"));
    if (undo && (!m_lastPaste.empty() || (m_canUndoElse && m_canUndoElse()))) {
        undo->disconnect(&cell);
        undo->setEnabled(true);
        connect(undo, &QAction::triggered, this, [this] { UndoPaste() || (m_undoElse && m_undoElse()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

bool GridPaste::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    int column = 0, horse = 0;
    auto* cell = qobject_cast<QLineEdit*>(watched);
    if (!cell || !m_grid.PlaceOf(cell, column, horse))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        ShowCellMenu(*cell, column, horse, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste))
        return Paste(QGuiApplication::clipboard()->text(), column, horse);
    if (key->matches(QKeySequence::Undo))
        return UndoPaste() || (m_undoElse && m_undoElse());
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Up:
        return Move(column, horse, 0, -1);
    case Qt::Key_Down:
        return Move(column, horse, 0, 1);
    case Qt::Key_Left: // from the start of the text, or from a cell just arrived at (all selected)
        return ((cell->cursorPosition() == 0 && !cell->hasSelectedText()) || WhollySelected(*cell))
               && Move(column, horse, -1, 0);
    case Qt::Key_Right:
        return ((cell->cursorPosition() == cell->text().size() && !cell->hasSelectedText())
                || WhollySelected(*cell))
               && Move(column, horse, 1, 0);
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace perumoa
