/*
 * Judges the recorded races of a chosen period and venue and shows the figures as totals, charts,
 * a race list and a balance page. Recount is the centre: it reads the rows into m_rows, computes
 * m_figures from them and then refreshes the views. The race list refers to those two members
 * directly, so they are replaced together and the model reset right after. The balance page is
 * filled only when it is shown, and clearing or deleting a race ends in another Recount.
 */
#include "ui/record/StatsDialog.h"

#include <cmath>

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "record/RecordStore.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Widgets.h"
#include "ui/record/BalanceView.h"
#include "ui/record/Chart.h"
#include "ui/record/FigureTexts.h"
#include "ui/record/RecordMending.h"
#include "ui/record/ReliabilityChart.h"

namespace perumoa {
namespace {

using texts::Percent;
using texts::Rate;
using texts::Yen;

} // namespace

// The judged races as rows: date, race, bets, hits, return, balance after it.
class JudgedRaceModel final : public QAbstractTableModel {
public:
    // Rows and figures are references to the dialog's members, not copies. The model sees new
    // contents as soon as they are assigned, and the views learn of it only through Reset.
    JudgedRaceModel(const std::vector<JudgedRow>& rows, const RecordFigures& figures, QObject* parent)
        : QAbstractTableModel(parent), m_rows(rows), m_figures(figures)
    {
    }

    // The rows and the figures changed: each race's judgement is the figures' own.
    void Reset()
    {
        // Nothing happens between the two calls because the data was already exchanged by the
        // caller. Without them the view would keep the old row count and texts.
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table has no rows beneath a cell, so a valid parent gives 0.
        return parent.isValid() ? 0 : static_cast<int>(m_figures.Races.size());
    }
    // The 6 belongs together with the names in headerData and the cases in data; a new column has
    // to be added in all three.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 6; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char* const names[] = {"日付", "レース", "点数", "的中", "払戻", "収支累計"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 6)
            return {};
        return QString::fromUtf8(names[section]);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Row r joins m_rows[r] with m_figures.Races[r], so both lengths are checked. The balance
        // is read at the same index without a check of its own and so needs one entry for each
        // judged race.
        if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_figures.Races.size()
            || static_cast<std::size_t>(index.row()) >= m_rows.size())
            return {};
        const auto r = static_cast<std::size_t>(index.row());
        // From the third column on the cells hold counts and amounts, which compare best when
        // aligned at the right.
        if (role == Qt::TextAlignmentRole && index.column() >= 2)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const JudgedRow& row = m_rows[r];
        const RaceJudgement& judged = m_figures.Races[r];
        switch (index.column()) {
        case 0:
            return row.Date.toString(QStringLiteral("yyyy/MM/dd"));
        case 1:
            // The sequence is part of the key, so the name is made from the whole identity of the
            // race and not only from date, venue and number.
            return RaceName(RaceKey{row.Date, row.Venue, row.Race, row.Sequence});
        case 2:
            return judged.Bets;
        case 3:
            return judged.Hits;
        case 4:
            return Yen(judged.Return);
        case 5:
            return Yen(m_figures.Balance[r]);
        default:
            return {};
        }
    }

private:
    const std::vector<JudgedRow>& m_rows;
    const RecordFigures& m_figures;
};

// The store and the message boxes must outlive the dialog, while the opener is moved in and
// belongs to it. All widgets and connections are made first, and the closing Recount fills them.
StatsDialog::StatsDialog(RecordStore& store, MessageBoxes& boxes, SheetOpener openSheet, QWidget* parent)
    : QDialog(parent), m_store(store), m_boxes(boxes), m_openSheet(std::move(openSheet))
{
    setObjectName(QStringLiteral("Stats"));
    setWindowTitle(QStringLiteral("成績"));
    setWindowIcon(AppIcon());
    // Fits a 1280×720 screen with its title bar, and the free area of a smaller one (a 1366×768
    // screen above its taskbar, at 125 or 150 % scaling): its contents scroll when the screen is
    // smaller than they can be.
    QSize size(1240, 680);
    // The margin of 16 by 40 leaves room for the window's frame and title bar. A free area of
    // 1280×680 allows 1264×640, so the window becomes 1240×640; one of 1920×1040 leaves it at
    // 1240×680.
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 40));
    resize(size);

    m_period = new QCheckBox(QStringLiteral("期間"), this);
    // The period offered is the last three months up to today, but it counts only once the box
    // before it is ticked.
    m_from = new QDateEdit(QDate::currentDate().addMonths(-3), this);
    m_to = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        // Disabled to match the unticked box; the toggled connections below keep the two in step
        // from then on.
        edit->setEnabled(false);
        FitDateBox(*edit);
    }
    m_venue = new QComboBox(this);
    // This entry must stay first: Recount takes index 0 as no venue filter and any later entry's
    // text as the venue.
    m_venue->addItem(QStringLiteral("すべての開催地"));
    // A failed read is kept and told only after the window is built, so the rest of the dialog
    // still works without the venues.
    const RecordRead<QStringList> venues = store.Venues();
    m_venue->addItems(venues);
    auto* count = new QPushButton(QStringLiteral("集計"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);

    auto* filter = new QHBoxLayout;
    filter->addWidget(m_period);
    filter->addWidget(m_from);
    filter->addWidget(new QLabel(QStringLiteral("〜"), this));
    filter->addWidget(m_to);
    // Empty until Recount has to exchange the two dates.
    m_periodNote = new QLabel(this);
    m_periodNote->setStyleSheet(QStringLiteral("color: #c00000"));
    filter->addWidget(m_periodNote);
    filter->addSpacing(16);
    filter->addWidget(new QLabel(QStringLiteral("開催地"), this));
    filter->addWidget(m_venue);
    filter->addWidget(count);
    filter->addStretch();
    filter->addWidget(close);

    m_totals = new QLabel(this);
    m_totals->setTextFormat(Qt::RichText);
    m_boughtTotals = new QLabel(this);
    m_boughtTotals->setTextFormat(Qt::RichText);
    m_kinds = new QTableWidget(PairKindCount, 5, this);
    m_kinds->setHorizontalHeaderLabels({QStringLiteral("組"), QStringLiteral("点数"), QStringLiteral("的中"),
                                        QStringLiteral("的中率"), QStringLiteral("払戻")});
    m_kinds->verticalHeader()->hide();
    m_kinds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_kinds->setSelectionMode(QAbstractItemView::NoSelection);
    // Every cell gets its item here. ShowTotals later only sets texts through item(), which
    // returns null for a cell that was never given one.
    for (int k = 0; k < PairKindCount; ++k)
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(
                c == 0 ? QString::fromUtf8(PairKindNames[static_cast<std::size_t>(k)]) : QString());
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0)
                item->setFont(MarkFont(m_kinds->font()));
            m_kinds->setItem(k, c, item);
        }
    m_kinds->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // 払戻 as wide as the return of a hundred thousand races: "10,345,100円".
    m_kinds->setMinimumWidth(m_kinds->fontMetrics().horizontalAdvance(QStringLiteral("100.0%99,999,990円"))
                             + 240);
    m_kinds->verticalHeader()->setDefaultSectionSize(m_kinds->fontMetrics().height() + 8);
    // The height holds the header and all rows exactly, with 4 pixels to spare for the frame,
    // which is why the scroll bar can be switched off.
    m_kinds->setFixedHeight(m_kinds->horizontalHeader()->sizeHint().height()
                            + PairKindCount * m_kinds->verticalHeader()->defaultSectionSize() + 4);
    m_kinds->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_balanceChart = new Chart(QStringLiteral("収支の推移（払戻 − 購入）"), this);
    m_hitRateChart = new Chart(QStringLiteral("組ごとの的中率"), this);
    m_reliability = new ReliabilityChart(this);
    // The model is given the members themselves, so Recount must assign to them and never put
    // other objects in their place.
    m_model = new JudgedRaceModel(m_rows, m_figures, this);
    m_races = new QTableView(this);
    m_races->setModel(m_model);
    m_races->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_races->setSelectionMode(QAbstractItemView::SingleSelection);
    m_races->verticalHeader()->hide();
    // The date and the race as wide as their texts (measured, not read from every row of a long
    // record), the figures sharing the rest.
    const QFontMetrics metrics(m_races->font());
    auto width = [&metrics](const char* text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text)) + 16;
    };
    // Measured samples for the first four columns, which are then fixed. The two amounts after
    // them have no entry and share the remaining width.
    const int widths[] = {width("0000/00/00"), width("東京 第12レース"), width("点数"), width("的中")};
    QHeaderView* columns = m_races->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column < 4; ++column) {
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        m_races->setColumnWidth(column, widths[column]);
    }
    // The sum of the four fixed columns, two amounts of the longest expected length, the scroll
    // bar and the frame on both sides, so that no column is squeezed when the window is small.
    m_races->setMinimumWidth(widths[0] + widths[1] + widths[2] + widths[3] + 2 * width("-99,999,990円")
                             + m_races->verticalScrollBar()->sizeHint().width() + 2 * m_races->frameWidth());
    m_races->setToolTip(QStringLiteral("ダブルクリックで予想結果を表示（的中の組を黄色で）"));
    m_clearButton = new QPushButton(QStringLiteral("結果を消す"), this);
    m_deleteButton = new QPushButton(QStringLiteral("レースを削除"), this);
    auto* mending = new QHBoxLayout;
    mending->addStretch();
    mending->addWidget(m_deleteButton);
    mending->addWidget(m_clearButton);

    // Above: the totals, the figures of each pair kind and their hit rates; below: the running
    // balance and the chances' check beside the races it runs through, with the buttons that mend
    // the selected race.
    auto* top = new QHBoxLayout;
    top->addWidget(m_totals, 0, Qt::AlignTop);
    top->addWidget(m_boughtTotals, 0, Qt::AlignTop);
    top->addWidget(m_kinds, 4, Qt::AlignTop);
    top->addWidget(m_hitRateChart, 5);
    // The chart is as tall as the table beside it, but not less than 200 pixels. The table's
    // height must be fixed before this line reads it.
    m_hitRateChart->setFixedHeight(std::max(m_kinds->height(), 200));
    auto* raceList = new QVBoxLayout;
    raceList->addWidget(m_races, 1);
    raceList->addLayout(mending);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_balanceChart, 3);
    bottom->addWidget(m_reliability, 2);
    bottom->addLayout(raceList, 2);
    // The balance by day, month or year on a second page, under the same period and venue.
    auto* figures = new QWidget;
    auto* layout = new QVBoxLayout(figures);
    layout->addLayout(top);
    layout->addLayout(bottom, 1);
    m_balance = new BalanceView;
    auto* pages = new QTabWidget;
    pages->addTab(figures, QStringLiteral("成績"));
    pages->addTab(m_balance, QStringLiteral("収支（日別・月別・年別）"));
    auto* contents = new QWidget;
    auto* page = new QVBoxLayout(contents);
    page->addLayout(filter);
    page->addWidget(pages, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The contents follow the window's size as long as they fit, and scroll only when the window
    // is smaller than their minimum.
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);

    // Changing to the balance page fills it if the figures changed since it was last shown;
    // changing to the other page costs nothing.
    connect(pages, &QTabWidget::currentChanged, this, [this, pages] {
        if (pages->currentWidget() == m_balance)
            ShowBalance();
    });
    connect(m_period, &QCheckBox::toggled, m_from, &QWidget::setEnabled);
    connect(m_period, &QCheckBox::toggled, m_to, &QWidget::setEnabled);
    connect(count, &QPushButton::clicked, this, &StatsDialog::Recount);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The list is not sorted by the view, so the clicked row is also the index into m_rows.
    connect(m_races, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRace(index.row()); });
    connect(m_clearButton, &QPushButton::clicked, this, &StatsDialog::ClearResult);
    connect(m_deleteButton, &QPushButton::clicked, this, &StatsDialog::DeleteRace);
    if (!venues.Ok())
        m_boxes.Warning(this, venues.Failed->Message, windowTitle());
    Recount();
}

StatsDialog::~StatsDialog() = default;

void StatsDialog::Recount()
{
    RecordFilter filter;
    // The note of an earlier count would otherwise stay beside dates that are now in order.
    m_periodNote->clear();
    // A reversed period would match no race, so the two dates are exchanged in the fields
    // themselves. From 2026/05/01 to 2026/04/01 is counted as April 1 to May 1, and the note tells
    // why the fields changed.
    if (m_period->isChecked() && m_from->date() > m_to->date()) {
        const QDate from = m_to->date();
        m_to->setDate(m_from->date());
        m_from->setDate(from);
        m_periodNote->setText(QStringLiteral("開始日と終了日を入れ替えました"));
    }
    // Without the tick neither end is set in the filter, whatever the disabled date fields show.
    if (m_period->isChecked()) {
        filter.From = m_from->date();
        filter.To = m_to->date();
    }
    if (m_venue->currentIndex() > 0)
        filter.Venue = m_venue->currentText();
    RecordRead<std::vector<JudgedRow>> read = m_store.Judged(filter);
    // Copied before the read is moved into m_rows, as it is looked at again near the end.
    const MaybeRefusal failed = read.Failed;
    m_rows = std::move(read);
    // The figures must come from the new rows before the model is reset, since the list pairs the
    // two by index.
    m_figures = FiguresOf(m_rows); // each race judged once, for the totals, the list and the balance
    m_model->Reset();
    ShowTotals();
    ShowCharts();
    // The balance of each day, month and year only when its page is shown: not before 成績 opens.
    m_balanceShown = false;
    if (const auto* pages = findChild<QTabWidget*>(); pages && pages->currentWidget() == m_balance)
        ShowBalance();
    // The reliability chart reads the store itself with the same filter; it does not use m_rows.
    m_reliability->Count(m_store, filter);
    // Undoes the wrapping and the narrow width that an earlier failed count may have left on the
    // label.
    m_totals->setWordWrap(false);
    m_totals->setMaximumWidth(QWIDGETSIZE_MAX);
    // Placed after ShowTotals, which has just written totals into this label: the message has to
    // replace them.
    if (failed) { // never shown as a record of no races
        // Wrapped within the width of the totals it stands for: the layout stays as it was.
        m_totals->setWordWrap(true);
        m_totals->setMaximumWidth(
            m_totals->fontMetrics().horizontalAdvance(QStringLiteral("最長連続不的中　9,999,999,990円")));
        // The label shows rich text, so a message containing < or & must be escaped to appear as
        // written.
        m_totals->setText(failed->Message.toHtmlEscaped());
        m_boxes.Warning(this, failed->Message, windowTitle());
    }
}

void StatsDialog::ShowBalance()
{
    // At most one filling for each Recount: going back and forth between the pages does not build
    // the balance again.
    if (m_balanceShown)
        return;
    m_balanceShown = true;
    m_balance->Show(m_rows, m_figures);
}

// Fills the view before handing it out, so a caller gets current figures even if the page was
// never opened.
BalanceView* StatsDialog::Balance()
{
    ShowBalance();
    return m_balance;
}

void StatsDialog::ShowTotals()
{
    const MethodFigures& f = m_figures.Totals;
    // Each arg call fills the lowest numbers still open, so the order of the calls has to follow
    // %1 to %8. The return rate divides the return by the stake: 7,500 yen back on 10,000 yen is
    // 75 percent.
    const QString rows = QStringLiteral(
                             "<b>予想（各100円）</b><table cellspacing=2>"
                             "<tr><td>レース数</td><td align=right>%1</td></tr>"
                             "<tr><td>購入点数</td><td align=right>%2</td></tr>"
                             "<tr><td>購入金額</td><td align=right>%3</td></tr>"
                             "<tr><td>払戻金額</td><td align=right>%4</td></tr>"
                             "<tr><td>回収率</td><td align=right><b>%5</b></td></tr>"
                             "<tr><td>的中レース</td><td align=right>%6（%7）</td></tr>"
                             "<tr><td>最長連続不的中</td><td align=right>%8レース</td></tr></table>")
                             .arg(f.Races)
                             .arg(f.Bets)
                             .arg(Yen(f.Stake), Yen(f.Return), Percent(f.Return, f.Stake))
                             .arg(f.HitRaces)
                             .arg(Percent(f.HitRaces, f.Races))
                             .arg(f.LongestMiss);
    m_totals->setText(rows);
    // The same figures for what was really bought. Stake and return here come from the purchases,
    // not from the flat 100 yen of the first table.
    const MethodFigures& b = m_figures.Bought;
    m_boughtTotals->setText(QStringLiteral("<b>購入</b><table cellspacing=2>"
                                           "<tr><td>購入したレース</td><td align=right>%1</td></tr>"
                                           "<tr><td>購入金額</td><td align=right>%2</td></tr>"
                                           "<tr><td>払戻金額</td><td align=right>%3</td></tr>"
                                           "<tr><td>回収率</td><td align=right><b>%4</b></td></tr>"
                                           "<tr><td>的中レース</td><td align=right>%5</td></tr>"
                                           "<tr><td>的中した組</td><td align=right>%6</td></tr></table>")
                                .arg(b.Races)
                                .arg(Yen(b.Stake), Yen(b.Return), Percent(b.Return, b.Stake))
                                .arg(b.HitRaces)
                                .arg(b.Hits));
    // Column 0 keeps the kind's name from the constructor. The kinds have to stand in the same
    // order as PairKindNames, because only the index joins a name to its figures.
    for (int k = 0; k < PairKindCount; ++k) {
        const KindFigures& kind = f.Kinds[static_cast<std::size_t>(k)];
        m_kinds->item(k, 1)->setText(QString::number(kind.Bets));
        m_kinds->item(k, 2)->setText(QString::number(kind.Hits));
        m_kinds->item(k, 3)->setText(Percent(kind.Hits, kind.Bets));
        m_kinds->item(k, 4)->setText(Yen(kind.Return));
    }
}

void StatsDialog::ShowCharts()
{
    // Running balances from 0 through every race: the method's and what was bought's.
    const auto line = [](const std::vector<std::int64_t>& balances, const QString& name, QColor colour) {
        Chart::Line running{{}, name, colour, false};
        running.Points.reserve(balances.size() + 1);
        running.Points.emplace_back(0, 0);
        for (std::size_t i = 0; i < balances.size(); ++i)
            running.Points.emplace_back(static_cast<double>(i + 1), static_cast<double>(balances[i]));
        return running;
    };
    std::vector<Chart::Line> lines;
    lines.push_back(line(m_figures.Balance, QStringLiteral("予想（各100円）"), Chart::LineColour));
    lines.push_back(line(m_figures.BoughtBalance, QStringLiteral("購入"), Chart::SecondLineColour));
    // What was bought on a scale of its own, at the right: beside the method's 100 yen on every pair
    // of every race it would lie flat at zero.
    lines.back().OwnScale = true;
    // With few races recorded, the axes still count ten races and a thousand yen.
    m_balanceChart->ShowLines(std::move(lines), QSizeF(10, 1000), QStringLiteral("レース（日付順）"),
                              QStringLiteral("円"),
                              [](double yen) { return Yen(std::llround(yen)).chopped(1); });

    // Hit rate of each pair kind, from 0% to 100%.
    QStringList kinds;
    std::vector<double> rates;
    for (std::size_t k = 0; k < PairKindNames.size(); ++k) {
        const KindFigures& kind = m_figures.Totals.Kinds[k];
        kinds << QString::fromUtf8(PairKindNames[k]);
        rates.push_back(Rate(kind.Hits, kind.Bets));
    }
    // The bars use the same scale at every count, so the rates of two periods can be compared by
    // eye.
    m_hitRateChart->ShowBars(kinds, std::move(rates), AxisScale{0, 100, 20},
                             [](double percent) { return Percent(percent); });
}

void StatsDialog::OpenRace(int row)
{
    // The row comes from outside and is checked before it is used as an index; one out of range
    // does nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    // The list keeps only what judging needs, so the picks and the title are loaded from the store
    // by the race's id.
    const RecordRead<std::optional<RecordedRace>> race = m_store.Load(m_rows[static_cast<std::size_t>(row)].Id);
    if (!race.Ok()) {
        m_boxes.Warning(this, race.Failed->Message, windowTitle());
        return;
    }
    RaceHeading heading;
    heading.Venue = race->Key.Venue.toStdString();
    heading.RaceNumber = static_cast<std::int16_t>(race->Key.Race);
    heading.Title = race->Title.toStdString();
    // All flags start as false, so a race without a result opens with no row marked as hit.
    std::array<bool, 13> hits{};
    if (race->Outcome)
        hits = JudgeRace(BetsOfSheet(race->Picks), *race->Outcome).RowHit;
    // The opener may be empty, and then the double click has no effect.
    if (m_openSheet)
        m_openSheet(this, race->Picks, heading, hits);
}

// Shared by clearing and deleting, which differ only in the function passed in. That function gets
// the race's id and returns false if nothing was changed.
bool StatsDialog::MendSelected(MendRace mend)
{
    // The view's current cell decides which race is meant. The row is checked against m_rows
    // before its id is read, as the conditions are tested in order.
    const int row = m_races->currentIndex().isValid() ? m_races->currentIndex().row() : -1;
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()
        || !mend(this, m_store, m_boxes, m_rows[static_cast<std::size_t>(row)].Id, windowTitle()))
        return false;
    // One race changes the totals, every later balance and the charts, so all is counted again.
    // The reset also clears the current cell, so a second press needs a newly chosen race.
    Recount();
    return true;
}

bool StatsDialog::ClearResult() { return MendSelected(ClearRecordedResult); }

bool StatsDialog::DeleteRace() { return MendSelected(DeleteRecordedRace); }

} // namespace perumoa
