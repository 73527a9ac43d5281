/*
 * Serves the recorded races to a Qt view as a flat, read-only table over one vector of summaries.
 * Reset fills the vector; SetHasOutcome and RemoveRace then change single rows and notify the
 * views, so a small change needs no reload. Rows are addressed by position, and RowOf turns a race
 * id into the current one, which shifts when an earlier row is removed.
 */
#include "ui/record/RaceListModel.h"

#include <algorithm>

#include "engine/SheetCaptions.h"

namespace perumoa {
namespace {

// Both parts must be missing: a race with a number but no venue still counts as having a heading
// and shows, say, "11R" beside an empty venue.
bool Headingless(const RecordSummary& row) { return row.Key.Venue.isEmpty() && row.Key.Race == 0; }

} // namespace

// A mark of 0 means no runner has it and shows as a dash: 1, 4, 2, 6, 0 ends in "-" instead of a
// number.
QString MarksCaption(const std::array<std::int16_t, 5>& marks)
{
    QStringList parts;
    for (std::size_t i = 0; i < marks.size(); ++i)
        parts << QString::fromUtf8(MarkSymbols[i])
                     + (marks[i] ? QString::number(marks[i]) : QStringLiteral("-"));
    return parts.join(u' ');
}

void RaceListModel::Reset(std::vector<RecordSummary> rows)
{
    // The swap has to sit between these two calls; views drop their indexes and selection here, so
    // a selected race must be found again by id.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int RaceListModel::RowOf(qint64 id) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [id](const RecordSummary& r) { return r.Id == id; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void RaceListModel::SetHasOutcome(int row, bool has)
{
    // Also catches the -1 that RowOf gives for an unknown id, so its result can be passed straight
    // in.
    if (row < 0 || row >= rowCount())
        return;
    m_rows[static_cast<std::size_t>(row)].HasOutcome = has;
    emit dataChanged(index(row, ResultColumn), index(row, ResultColumn));
}

void RaceListModel::RemoveRace(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Announced before the erase, as Qt requires, so that views and persistent indexes can adjust;
    // the empty parent is the table's root.
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

int RaceListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RaceListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant RaceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Indexed by section, so the order must follow the Column enum.
    static const char* const names[] = {"日付", "開催地", "レース", "レース名", "印", "結果"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(names[section]);
}

QVariant RaceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RecordSummary& row = m_rows[static_cast<std::size_t>(index.row())];
    const bool headingless = Headingless(row);
    // Raw values for code that reads the cells, apart from the display texts: a race without a
    // heading gives an empty venue and the number 0 here, not its placeholder captions.
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case DateColumn:
            return row.Id;
        case VenueColumn:
            return headingless ? QString() : row.Key.Venue;
        case RaceColumn:
            return row.Key.Race;
        default:
            return {};
        }
    }
    if (role == Qt::UserRole + 1 && index.column() == DateColumn)
        return row.Key.Date.toString(Qt::ISODate);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case DateColumn:
        return row.Key.Date.toString(QStringLiteral("yyyy/MM/dd"));
    case VenueColumn:
        return headingless ? QStringLiteral("見出しなし") : row.Key.Venue;
    case RaceColumn:
        // Without a heading the sequence number tells such races of one day apart: sequence 3
        // shows "(3)", while race 11 shows "11R".
        return headingless ? QStringLiteral("(%1)").arg(row.Key.Sequence)
                           : QStringLiteral("%1R").arg(row.Key.Race);
    case TitleColumn:
        return row.Title.trimmed();
    case MarksColumn:
        return MarksCaption(row.Marks);
    case ResultColumn:
        return row.HasOutcome ? QStringLiteral("済") : QString();
    default:
        return {};
    }
}

} // namespace perumoa
