/*
 * Works out the profit per day, month and year and shows one of the three at a time, as table rows
 * and as bars. BalanceView::Show fills the three books at once; ShowPeriod then takes the book the
 * combo's index names, lends the model a pointer to it and gives the bars copies of the names and
 * profits. A change of the combo goes straight to ShowPeriod, so no balance is computed again. The
 * bars keep their data and value axis, while margins, plot and bar rectangles are worked out anew
 * from the current size and font.
 */
#include "ui/record/BalanceView.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "record/RecordFigures.h"
#include "ui/record/FigureTexts.h"

namespace perumoa {
namespace {

constexpr double Pad = 8;
constexpr double TickLength = 4;
const QColor GridColour{224, 224, 224};
// The headings, the cases in data and the last five column widths follow this count and one order,
// so a figure added to one has to be added to the others.
constexpr int FiguresColumns = 5; // レース, 購入金額, 払戻金額, 回収率, 収支 of each

// The bars side by side while a period is at least this many pixels wide; narrower, each pixel
// column shows the reach of the periods that fall in it.
constexpr double SideBySideWidth = 3;

} // namespace

QString BalancePeriodName(const BalanceRow& row)
{
    // A month of 0 marks the row of a whole year, and its day is not looked at.
    if (row.Month == 0)
        return QString::number(row.Year) + u'年';
    // Year 2026, month 3, day 5 gives 2026/03/05; the zeros keep names of one kind equally long,
    // which the chart relies on when it measures just two of them.
    QString name = QStringLiteral("%1/%2").arg(row.Year, 4, 10, QChar(u'0')).arg(row.Month, 2, 10, QChar(u'0'));
    if (row.Day > 0)
        name += QStringLiteral("/%1").arg(row.Day, 2, 10, QChar(u'0'));
    return name;
}

// The periods as rows: 期間, then the method's and what was bought's figures.
class BalanceModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows are borrowed, not copied: the vector has to outlive its use here. The full reset is
    // needed even for the same address, since BalanceView::Show refills the vectors in place and
    // the table learns of the new row count through this call.
    void Reset(const std::vector<BalanceRow>* rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A cell has no children, so a valid parent has no rows; before the first Reset there are
        // none either.
        return parent.isValid() || m_rows == nullptr ? 0 : static_cast<int>(m_rows->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        // Eleven columns: 0 names the period, 1 to 5 hold the method's figures, 6 to 10 those of
        // what was bought.
        return parent.isValid() ? 0 : 1 + 2 * FiguresColumns;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char* const names[] = {"レース", "購入金額", "払戻金額", "回収率", "収支"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
            return {};
        if (section == 0)
            return QStringLiteral("\n期間");
        // Sections 1 and 6 both give 0, and there the group's name is written over the figure's.
        // The other headings get an empty first line, so that the figures' names stand level in
        // the second.
        const int figure = (section - 1) % FiguresColumns;
        const QString group = figure != 0    ? QString()
                              : section == 1 ? QStringLiteral("予想（各100円）")
                                             : QStringLiteral("購入");
        return group + u'\n' + QString::fromUtf8(names[figure]);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row is checked against the vector as it is now, so an index past a shorter book
        // gives an empty value instead of a read beyond its end.
        if (!index.isValid() || m_rows == nullptr || static_cast<std::size_t>(index.row()) >= m_rows->size())
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
        const BalanceRow& row = (*m_rows)[static_cast<std::size_t>(index.row())];
        // Column 0 gives -1, as the remainder keeps the dividend's sign. The colour test asks for
        // a column above 0 and the period's name is returned before the switch, so -1 never picks
        // a figure. Column 10 gives 4, the balance of what was bought.
        const int figure = (index.column() - 1) % FiguresColumns;
        const MethodFigures& f = index.column() <= FiguresColumns ? row.Method : row.Bought;
        // Red marks a loss in columns 5 and 10; a balance of exactly 0 keeps the usual colour.
        if (role == Qt::ForegroundRole && index.column() > 0 && figure == 4 && f.Balance() < 0)
            return QColor(192, 0, 0);
        if (role != Qt::DisplayRole)
            return {};
        if (index.column() == 0)
            return BalancePeriodName(row);
        switch (figure) {
        case 0:
            return QString::number(f.Races);
        case 1:
            return texts::Yen(f.Stake);
        case 2:
            return texts::Yen(f.Return);
        case 3:
            return texts::Percent(f.Return, f.Stake);
        default:
            return texts::Yen(f.Balance());
        }
    }

private:
    const std::vector<BalanceRow>* m_rows = nullptr;
};

BalanceBars::BalanceBars(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // rectangle itself, which its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without periods the range 0 to 0 is widened to 1000, giving ticks from 0 to 1000 by 200, so
    // the axis can be drawn and measured before there are data.
    Show({}, {}, {});
}

// The lists belong together by index and need the same length: the narrow drawing reads both
// profits at the index of a period. ShowPeriod fills them in one loop.
void BalanceBars::Show(QStringList periods, std::vector<double> method, std::vector<double> bought)
{
    m_periods = std::move(periods);
    m_method = std::move(method);
    m_bought = std::move(bought);
    // Starting both ends at 0 keeps 0 on the axis even when all periods won or all lost, and the
    // bars need it as their foot.
    double low = 0;
    double high = 0;
    for (const std::vector<double>* values : {&m_method, &m_bought})
        for (const double value : *values) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    // With little staked, the axis still reaches a thousand yen.
    if (high - low < 1000)
        high = low + 1000;
    // Profits from -300 to 200 span 500, so high becomes 700; at most six steps then give the axis
    // -400 to 800 by 200.
    m_scale = NiceScale(low, high, 6, true);
    update();
}

// The room for the yen labels is measured on the two ends of the axis, not on the ticks between
// them. The last character of the text is left off here and in paintEvent alike, the unit being
// written once above the axis.
double BalanceBars::LeftMargin() const
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const double tick : {m_scale.Low, m_scale.High})
        widest = std::max(widest, metrics.horizontalAdvance(texts::Yen(std::llround(tick)).chopped(1)));
    return widest + TickLength + 2 * Pad;
}

QRectF BalanceBars::PlotArea() const
{
    // Two lines of text stand above the plot, the title with the legend and then the unit, plus
    // half a line of air.
    const QFontMetricsF metrics(font());
    const double top = metrics.height() * 2.5 + Pad;
    const double bottom = metrics.height() + TickLength + Pad;
    const double left = LeftMargin();
    // At least one pixel each way, however small the widget: the period's slot is divided by in
    // LabelledPeriods and must not become 0.
    return QRectF(left, top, std::max(1.0, width() - left - Pad), std::max(1.0, height() - top - bottom));
}

double BalanceBars::Y(double yen) const
{
    const QRectF plot = PlotArea();
    const double span = m_scale.High - m_scale.Low;
    // Pixels grow downwards, so the share of the span is taken off the bottom. On an axis from
    // -400 to 800 over 120 pixels, 0 lies 40 pixels above the bottom.
    return plot.bottom() - (yen - m_scale.Low) / (span > 0 ? span : 1) * plot.height();
}

QRectF BalanceBars::Bar(std::size_t period, bool bought) const
{
    // A period missing from one of the lists has an empty rectangle, so asking past the end does
    // no harm.
    if (period >= static_cast<std::size_t>(m_periods.size()) || period >= m_method.size()
        || period >= m_bought.size())
        return {};
    const QRectF plot = PlotArea();
    const double slot = plot.width() / static_cast<double>(m_periods.size());
    const double value = bought ? m_bought[period] : m_method[period];
    const double zero = Y(0);
    const double y = Y(value);
    double left = plot.left() + slot * static_cast<double>(period);
    double width = slot;
    if (slot >= SideBySideWidth) {
        // In a slot of 10 pixels the method's bar runs from 1 to 4.8 and the bought one from 5.2
        // to 9, which leaves 2 pixels to the next period. In narrower slots both take the full
        // width and lie over each other.
        width = slot * 0.38;
        left += slot * (bought ? 0.52 : 0.1);
    }
    // A profit has 0 as its lower edge and a loss has 0 as its upper one; ordering the two keeps
    // the height from turning negative.
    return QRectF(QPointF(left, std::min(zero, y)), QPointF(left + width, std::max(zero, y)));
}

std::vector<std::size_t> BalanceBars::LabelledPeriods() const
{
    std::vector<std::size_t> labelled;
    if (m_periods.isEmpty())
        return labelled;
    const QFontMetricsF metrics(font());
    double widest = 0;
    // The first and last names stand for the rest, which spares measuring thousands of days at
    // each paint.
    for (const QString& name : {m_periods.front(), m_periods.back()})
        widest = std::max(widest, metrics.horizontalAdvance(name));
    const double slot = PlotArea().width() / static_cast<double>(m_periods.size());
    // With names 70 pixels wide and slots of 5, (70 + 8) / 5 is rounded up to 16, so periods 0,
    // 16, 32 and so on are named. A slot wider than name and padding gives 1, naming them all.
    const auto every = static_cast<std::size_t>(std::max(1.0, std::ceil((widest + Pad) / slot)));
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_periods.size()); i += every)
        labelled.push_back(i);
    return labelled;
}

void BalanceBars::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFontMetricsF metrics(font());
    const QRectF plot = PlotArea();
    painter.setPen(palette().text().color());
    painter.drawText(QRectF(Pad, Pad / 2, width() - 2 * Pad, metrics.height()), Qt::AlignLeft,
                     QStringLiteral("期間ごとの収支（払戻 − 購入）"));
    // The legend, right of the title.
    double x = width() - Pad;
    for (const auto& [name, colour] : {std::pair{QStringLiteral("購入"), BoughtColour},
                                       std::pair{QStringLiteral("予想（各100円）"), MethodColour}}) {
        // The legend is laid from the right edge leftwards: x is moved back by the text's width
        // before the text is drawn, then by its square and a gap. The first entry of the list
        // therefore ends up rightmost.
        x -= metrics.horizontalAdvance(name);
        painter.setPen(palette().text().color());
        painter.drawText(QPointF(x, Pad / 2 + metrics.ascent()), name);
        x -= metrics.height() + 4;
        painter.fillRect(QRectF(x, Pad / 2 + 2, metrics.height() - 4, metrics.height() - 4), colour);
        x -= 3 * Pad;
    }

    // The value axis: grid, ticks and yen, 0 darker.
    for (const double tick : m_scale.Ticks()) {
        const double y = Y(tick);
        // Comparing with exactly 0 works because Ticks puts its values on whole multiples of the
        // step.
        painter.setPen(tick == 0 ? QColor(96, 96, 96) : GridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().text().color());
        painter.drawLine(QPointF(plot.left() - TickLength, y), QPointF(plot.left(), y));
        const QString label = texts::Yen(std::llround(tick)).chopped(1);
        painter.drawText(QRectF(0, y - metrics.height() / 2, plot.left() - TickLength - 2, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.drawText(QRectF(Pad, Pad / 2 + metrics.height(), plot.left(), metrics.height()), Qt::AlignLeft,
                     QStringLiteral("円"));

    const auto count = static_cast<std::size_t>(m_periods.size());
    if (count > 0) {
        const double slot = plot.width() / static_cast<double>(count);
        if (slot >= SideBySideWidth) {
            // Wide slots use the rectangles of Bar, so what is drawn matches what a caller is
            // told.
            for (std::size_t i = 0; i < count; ++i) {
                painter.fillRect(Bar(i, false), MethodColour);
                painter.fillRect(Bar(i, true), BoughtColour);
            }
        } else {
            // Each pixel column from the lowest to the highest profit of its periods (0 included),
            // what was bought over the method's, a little see-through.
            const auto columns = static_cast<std::size_t>(std::max(1.0, std::ceil(plot.width())));
            QColor bought = BoughtColour;
            bought.setAlpha(170);
            for (const auto& [values, colour] :
                 {std::pair{&m_method, MethodColour}, std::pair{&m_bought, bought}}) {
                // Both ends start at 0, so a column reaches from the zero line to its extremes;
                // one with a profit and a loss is filled on both sides of it.
                std::vector<double> lows(columns, 0.0);
                std::vector<double> highs(columns, 0.0);
                for (std::size_t i = 0; i < count; ++i) {
                    // With 3650 days on 730 pixels a slot is 0.2, and days 0 to 4 share column 0.
                    // With slots of 2 pixels, period 3 fills column 6 and column 7 stays empty.
                    // The limit keeps a rounded product inside the vectors.
                    const std::size_t column = std::min(
                        columns - 1, static_cast<std::size_t>(static_cast<double>(i) * slot));
                    lows[column] = std::min(lows[column], (*values)[i]);
                    highs[column] = std::max(highs[column], (*values)[i]);
                }
                // A column left at 0 both ways has no height and is passed over.
                for (std::size_t c = 0; c < columns; ++c)
                    if (lows[c] < 0 || highs[c] > 0)
                        painter.fillRect(QRectF(QPointF(plot.left() + static_cast<double>(c), Y(highs[c])),
                                                QPointF(plot.left() + static_cast<double>(c) + 1, Y(lows[c]))),
                                         colour);
            }
        }
        // 0 over the bars, where a profit turns into a loss.
        painter.setPen(QColor(96, 96, 96));
        painter.drawLine(QPointF(plot.left(), Y(0)), QPointF(plot.right(), Y(0)));
        // Every n-th period named under its bar.
        painter.setPen(palette().text().color());
        for (const std::size_t i : LabelledPeriods()) {
            const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
            painter.drawLine(QPointF(centre, plot.bottom()), QPointF(centre, plot.bottom() + TickLength));
            const double half = metrics.horizontalAdvance(m_periods[static_cast<qsizetype>(i)]) / 2;
            // Centred names near the edge are pushed back inside: in a widget 900 wide, a name of
            // 70 centred at 889.5 would start at 854.5 and is moved to 830.
            const double left = std::clamp(centre - half, 0.0, width() - 2 * half);
            painter.drawText(QPointF(left, plot.bottom() + TickLength + metrics.ascent()),
                             m_periods[static_cast<qsizetype>(i)]);
        }
    }
    painter.setPen(palette().text().color());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}

BalanceView::BalanceView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Balance"));
    m_choice = new QComboBox(this);
    // The order of the items has to be that of the BalancePeriod values, because the index is cast
    // to and from them and also picks the book in m_books.
    m_choice->addItems({QStringLiteral("日別"), QStringLiteral("月別"), QStringLiteral("年別")});
    // Set before the signal is connected below, so no period is shown while the model and the bars
    // do not exist yet.
    m_choice->setCurrentIndex(static_cast<int>(BalancePeriod::Month));
    m_model = new BalanceModel(this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // Widths measured from the widest texts, never from every row of a long record.
    const QFontMetrics metrics(m_table->font());
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text) + 16; };
    // The first width is the period's, the other five serve both groups of figures. レース is as wide
    // as 予想（各100円）, since that group name is written in its column.
    const int widths[] = {width(QStringLiteral("0000/00/00")),    width(QStringLiteral("予想（各100円）")),
                          width(QStringLiteral("-99,999,990円")), width(QStringLiteral("99,999,990円")),
                          width(QStringLiteral("9999.9%")),       width(QStringLiteral("-99,999,990円"))};
    QHeaderView* columns = m_table->horizontalHeader();
    int total = 0;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int w = column == 0 ? widths[0] : widths[1 + (column - 1) % FiguresColumns];
        // Fixed columns keep the sum true that the minimum width is made from.
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        m_table->setColumnWidth(column, w);
        total += w;
    }
    // Wide enough for all columns beside a vertical scroll bar, so the table need not scroll
    // sideways.
    m_table->setMinimumWidth(total + m_table->verticalScrollBar()->sizeHint().width()
                             + 2 * m_table->frameWidth());
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    m_bars = new BalanceBars(this);

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("収支"), this));
    choice->addWidget(m_choice);
    choice->addStretch();
    // The chart across the page, the periods it shows under it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(m_bars, 1);
    layout->addWidget(m_table, 1, Qt::AlignLeft);

    connect(m_choice, &QComboBox::currentIndexChanged, this, [this] { ShowPeriod(); });
}

BalanceView::~BalanceView() = default;

void BalanceView::Show(const std::vector<JudgedRow>& rows)
{
    // All three books are made now, so that a later choice is a mere lookup. The model may still
    // point at one of them, which is why ShowPeriod has to follow.
    for (const BalancePeriod period : {BalancePeriod::Day, BalancePeriod::Month, BalancePeriod::Year})
        m_books[static_cast<std::size_t>(period)] = BalanceOf(rows, period);
    ShowPeriod();
}

void BalanceView::Show(const std::vector<JudgedRow>& rows, const RecordFigures& figures)
{
    for (const BalancePeriod period : {BalancePeriod::Day, BalancePeriod::Month, BalancePeriod::Year})
        m_books[static_cast<std::size_t>(period)] = BalanceOf(rows, figures, period);
    ShowPeriod();
}

BalancePeriod BalanceView::Period() const { return static_cast<BalancePeriod>(m_choice->currentIndex()); }

// A different period reaches ShowPeriod through the combo's signal; setting the current one again
// sends none and leaves table and bars alone.
void BalanceView::SetPeriod(BalancePeriod period) { m_choice->setCurrentIndex(static_cast<int>(period)); }

// The reference is to the book of the period now chosen; the next Show replaces its contents.
const std::vector<BalanceRow>& BalanceView::Rows() const
{
    return m_books[static_cast<std::size_t>(Period())];
}

void BalanceView::ShowPeriod()
{
    const std::vector<BalanceRow>& rows = Rows();
    // Rows returns a reference to a member, so the address stays good after this method ends.
    m_model->Reset(&rows);
    QStringList names;
    std::vector<double> method;
    std::vector<double> bought;
    names.reserve(static_cast<qsizetype>(rows.size()));
    method.reserve(rows.size());
    bought.reserve(rows.size());
    for (const BalanceRow& row : rows) {
        names << BalancePeriodName(row);
        method.push_back(static_cast<double>(row.Method.Balance()));
        bought.push_back(static_cast<double>(row.Bought.Balance()));
    }
    m_bars->Show(std::move(names), std::move(method), std::move(bought));
}

} // namespace perumoa
