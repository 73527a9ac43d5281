#pragma once
// 結果入力's list of recorded races as a model over the record's rows, newest first: date, venue,
// race, title, marks and whether the result is in ("済"). A row's race id, ISO date, venue (empty
// for a race without a heading) and race number are its cells' Qt::UserRole data (the date's ISO
// text at Qt::UserRole + 1). Only the rows shown are ever made into texts.
#include <vector>

#include <QAbstractTableModel>

#include "formats/RecordedRace.h"

namespace perumoa {

class RaceListModel final : public QAbstractTableModel {
public:
    enum Column { DateColumn, VenueColumn, RaceColumn, TitleColumn, MarksColumn, ResultColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void Reset(std::vector<RecordSummary> rows);
    const RecordSummary& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    // The row of the race with this id, or -1.
    int RowOf(qint64 id) const;
    void SetHasOutcome(int row, bool has);
    void RemoveRace(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<RecordSummary> m_rows;
};

// "◎1 ○4 ▲2 △6 △5"
QString MarksCaption(const std::array<std::int16_t, 5>& marks);

} // namespace perumoa
