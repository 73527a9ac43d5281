#pragma once
// 結果入力's race list read as the user sees it: a cell's text or data, the rows, the row selected.
#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTableView>

namespace perumoa::test {

inline QVariant CellData(const QTableView* list, int row, int column, int role = Qt::DisplayRole)
{
    return list->model()->index(row, column).data(role);
}

inline QString CellText(const QTableView* list, int row, int column)
{
    return CellData(list, row, column).toString();
}

inline int Rows(const QTableView* list) { return list->model()->rowCount(); }

inline int SelectedRow(const QTableView* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

} // namespace perumoa::test
