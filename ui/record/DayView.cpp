/*
 * Shows one recorded day as a table of races under a date field, and starts the work on it:
 * opening a race's sheet, showing bet slips and recording plans as purchases. A day goes through
 * ShowDay, which reads the races into m_races, and then Fill, which turns them into rows, heading
 * and totals. A table row number is used directly as an index into m_races, so the two have to
 * change together and the table must stay unsorted. The store, message boxes, dialog runner and
 * file dialogs are held by reference and must outlive the window.
 */
#include "ui/record/DayView.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/SheetCaptions.h"
#include "engine/Stakes.h"
#include "formats/DayOutput.h"
#include "formats/RecordOutput.h"
#include "record/RecordStore.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MessageBoxes.h"
#include "ui/record/SlipDialog.h"

namespace perumoa {
namespace {

QString Yen(std::int64_t yen) { return QString::fromStdString(YenWithCommas(yen)) + QStringLiteral("円"); }

// "東京 11R", or for a race without a heading "見出しなし 2".
QString RaceShort(const RaceKey& key)
{
    if (key.Venue.isEmpty())
        return RaceName(key);
    return key.Venue + QStringLiteral(" %1R").arg(key.Race);
}

QString Marks(const std::array<std::int16_t, 5>& marks)
{
    // MarkSymbols needs an entry for each of the five marks. A mark of 0 is written as a dash, so
    // {7, 0, ...} begins with the first symbol and 7, then the second symbol and a dash.
    QStringList text;
    for (std::size_t i = 0; i < marks.size(); ++i)
        text << QString::fromUtf8(MarkSymbols[i])
                    + (marks[i] == 0 ? QStringLiteral("-") : QString::number(marks[i]));
    return text.join(u' ');
}

// The cells of a race: 場, R, レース名, 印, 買い目, 購入, 結果, 上限.
QStringList Cells(const DayRow& row)
{
    const bool headed = !row.Key.Venue.isEmpty();
    // These are ColumnCount cells in the order of the table's header labels, and Fill reads them
    // by index, so a new column has to be added in all three places. A race without a venue shows
    // its sequence number in the R column.
    return {headed ? row.Key.Venue : QStringLiteral("見出しなし"),
            headed ? QStringLiteral("%1R").arg(row.Key.Race) : QString::number(row.Key.Sequence),
            row.Title,
            Marks(row.Marks),
            row.Plan ? QStringLiteral("%1（%2）").arg(Yen(row.Money.Planned), BoughtCaption(row.Plan->Pairs))
                     : QStringLiteral("-"),
            row.Money.Bought ? Yen(*row.Money.Bought) : QStringLiteral("未購入"),
            row.Money.Returned ? QStringLiteral("払戻 %1").arg(Yen(*row.Money.Returned))
            : row.HasOutcome   ? QStringLiteral("結果あり")
                               : QStringLiteral("結果なし"),
            row.MayStake ? Yen(*row.MayStake) : QString()};
}

// What 購入済みにする did with one race, as perumoa-cli's `record bought --planned` says it.
QString Done(const PlanBought& entry)
{
    const QString race = RaceShort(entry.Key);
    switch (entry.Kind) {
    case PlanBoughtKind::Recorded:
        return QStringLiteral("%1 の購入を記録しました（%2）。").arg(race, BoughtCaption(entry.Plan));
    case PlanBoughtKind::Same:
        return QStringLiteral("%1 は買い目のとおり購入が記録されています。").arg(race);
    case PlanBoughtKind::Replaced:
        // Before is read without a check here, so an entry of this kind has to carry the former
        // purchase.
        return QStringLiteral("%1 の購入を置き換えました（%2、前: %3）。")
            .arg(race, BoughtCaption(entry.Plan), BoughtCaption(entry.Before->Pairs));
    case PlanBoughtKind::Differs:
        // With a former purchase the text names what stays recorded; without one there is nothing
        // to name, so the entry's reason is given.
        return entry.Before ? QStringLiteral("%1 は記録した購入のままです（%2）。")
                                  .arg(race, BoughtCaption(entry.Before->Pairs))
                            : QStringLiteral("%1 は%2。購入は記録していません。").arg(race, entry.Reason);
    case PlanBoughtKind::Failed:
        // Leaves the switch for the last return, so that every path through the function gives a
        // text.
        break;
    }
    return QStringLiteral("%1: %2").arg(race, entry.Failed);
}

} // namespace

DayView::DayView(RecordStore& store, MessageBoxes& boxes, DialogRunner& runner, FileDialogs& files,
                 SheetOpener openSheet, const DayBudget& budget, const QDate& day, QWidget* parent)
    : QDialog(parent), m_store(store), m_boxes(boxes), m_runner(runner), m_files(files),
      m_openSheet(std::move(openSheet)), m_budget(budget)
{
    setObjectName(QStringLiteral("dayView"));
    setWindowTitle(QStringLiteral("1日の買い目"));
    setWindowIcon(AppIcon());
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* dateLabel = new QLabel(QStringLiteral("日付(&D)"), this);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("dayDate"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy/MM/dd (ddd)"));
    dateLabel->setBuddy(m_date);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("dayHeading"));
    top->addWidget(dateLabel);
    top->addWidget(m_date);
    top->addSpacing(12);
    top->addWidget(m_heading, 1);
    layout->addLayout(top);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("dayRaces"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("場"), QStringLiteral("R"), QStringLiteral("レース名"),
                                        QStringLiteral("印"), QStringLiteral("買い目"), QStringLiteral("購入"),
                                        QStringLiteral("結果"), QStringLiteral("上限")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Column 4 is 買い目; it takes the width that the other columns leave.
    m_table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenRace(row); });
    // Enter opens the chosen race as a double-click does (and does not close the window).
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // WidgetShortcut limits the key to when the table itself has the focus, so Enter keeps its
        // usual meaning in the date field. Return and the keypad's Enter are different keys in Qt
        // and need a shortcut each.
        auto* enter = new QShortcut(QKeySequence(key), m_table, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, [this] { OpenRace(m_table->currentRow()); });
    }

    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("dayTotals"));
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_totals);

    auto* buttons = new QDialogButtonBox(this);
    const auto add = [this, buttons](const char* name, const QString& caption) {
        QPushButton* button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        button->setAutoDefault(false);
        return button;
    };
    // -1 stands for no single race, which ShowSlips takes as the whole day.
    connect(add("daySlip", QStringLiteral("購入票")), &QPushButton::clicked, this, [this] { ShowSlips(-1); });
    m_raceSlip = add("raceSlip", QStringLiteral("このレースの購入票"));
    connect(m_raceSlip, &QPushButton::clicked, this, [this] { ShowSlips(m_table->currentRow()); });
    connect(add("dayBuy", QStringLiteral("購入済みにする")), &QPushButton::clicked, this,
            [this] { BuyPlanned(); });
    QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("dayClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Connected before the first Fill, so the button for one race follows the current row from the
    // start. Without a current row, currentRow() is -1 and a click would give the whole day's
    // slips, hence the disabling.
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_raceSlip->setEnabled(row >= 0); });

    // The date is set before dateChanged is connected, and the day is then loaded by an explicit
    // call. Connected earlier, the signal would load the day a second time; relying on the signal
    // alone would load nothing if the field already held that date.
    m_date->setDate(day.isValid() ? day : QDate::currentDate());
    ShowDay(m_date->date());
    connect(m_date, &QDateEdit::dateChanged, this, &DayView::ShowDay);
    resize(980, 460);
}

void DayView::ShowDay(const QDate& day)
{
    // The date field decides which day is shown, since Fill, ShowSlips and BuyPlanned all read the
    // day from it. A different day is therefore put into the field first, and the reading is done
    // by the nested call, where both dates agree.
    if (m_date->date() != day) {
        m_date->setDate(day); // comes back here through dateChanged
        return;
    }
    RecordRead<std::vector<DayRecordRace>> races = RacesOfDay(m_store, day);
    // The message is copied out before the next line moves the races away. After a failed read the
    // list is emptied, so that no races of the previous day stay under the new date.
    const std::optional<QString> failed = races.Ok() ? std::nullopt : std::optional(races.Failed->Message);
    m_races = failed ? std::vector<DayRecordRace>{} : std::move(races);
    // Filled before the warning, so the table already matches m_races while the message is up.
    Fill();
    if (failed)
        m_boxes.Warning(this, *failed, windowTitle());
}

// The heading and the totals are the first and last lines of `record day`'s text, so the window and
// the command line say the same.
void DayView::Fill()
{
    // OpenRace and ShowSlips look up m_races by table row, so the rows have to come back in the
    // order of m_races.
    const std::vector<DayRow> rows = DayRowsOf(m_races, m_budget);
    const QStringList text = QString::fromUtf8(DayText(m_date->date(), m_budget, rows,
                                                       TotalsOfDay(m_budget, MoneyOfDay(m_races))))
                                 .split(u'\n', Qt::SkipEmptyParts);
    // value() gives an empty string for a missing line, so a short text leaves the label blank
    // instead of reading past the list.
    m_heading->setText(text.value(0));
    m_totals->setText(rows.empty() ? QStringLiteral("この日のレースは記録にありません。")
                                   : text.value(text.size() - 1));
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QStringList cells = Cells(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Columns 5 to 7 are 購入, 結果 and 上限, which line up on the right.
            if (c >= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    }
    // The last column, 上限, is shown only under a day budget.
    m_table->setColumnHidden(ColumnCount - 1, !m_budget.Set());
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(0, 0);
    // Set here as well as through currentCellChanged, because that signal stays silent when the
    // refilled table ends up on the same current cell.
    m_raceSlip->setEnabled(m_table->currentRow() >= 0);
}

void DayView::OpenRace(int row)
{
    // The row may be -1 when Enter is pressed in an empty table, and the opener may be an empty
    // function; either way nothing happens.
    if (row < 0 || static_cast<std::size_t>(row) >= m_races.size() || !m_openSheet)
        return;
    const RecordedRace& race = m_races[static_cast<std::size_t>(row)].Race;
    RaceHeading heading;
    heading.Venue = race.Key.Venue.toStdString();
    heading.RaceNumber = static_cast<std::int16_t>(race.Key.Race);
    heading.Title = race.Title.toStdString();
    // All 13 flags stay false until the race has a result, so a sheet without one opens with no
    // row marked as hit.
    std::array<bool, 13> hits{};
    if (race.Outcome)
        hits = JudgeRace(BetsOfSheet(race.Picks), *race.Outcome).RowHit;
    m_openSheet(this, race.Picks, heading, hits);
}

void DayView::ShowSlips(int race)
{
    // Holds copies of the races, so the slips are built from a list of their own, apart from
    // m_races.
    std::vector<DayRecordRace> chosen;
    QString name = m_date->date().toString(Qt::ISODate);
    if (race >= 0 && static_cast<std::size_t>(race) < m_races.size()) {
        chosen.push_back(m_races[static_cast<std::size_t>(race)]);
        // For one race the name becomes, for example, "2026-12-13 東京 11R"; for the whole day it
        // stays the date alone.
        name += u' ' + RaceShort(chosen[0].Race.Key);
    } else {
        chosen = m_races;
    }
    std::vector<Slip> slips = SlipsOf(SlipLinesOf(chosen));
    if (slips.empty()) {
        m_boxes.Plain(this,
                      race >= 0 ? QStringLiteral("%1 には購入票に載せる買い目がありません。").arg(name)
                                : QStringLiteral("%1 の買い目は記録にありません。").arg(name),
                      windowTitle());
        return;
    }
    // The dialog lives on this stack frame, so the runner has to be finished with it when Run
    // returns.
    SlipDialog dialog(name, std::move(slips), m_boxes, m_runner, m_files, this);
    m_runner.Run(dialog);
}

// Asks about one race on behalf of BuyPlans; anything but Ok counts as no. The race must have a
// plan, which is read without a check.
bool DayView::AskReplace(const DayRecordRace& race)
{
    const QString name = RaceShort(race.Race.Key);
    const std::optional<Purchase>& before = race.Race.Bought;
    // The last text is used when nothing was bought and says that the result is in, so this
    // question suits only races that have a purchase or a result.
    QString text =
        before && race.Race.Outcome
            ? QStringLiteral("%1 は結果が入っています。記録した購入を買い目で置き換えますか？").arg(name)
        : before ? QStringLiteral("%1 には別の購入が記録されています。買い目で置き換えますか？").arg(name)
                 : QStringLiteral("%1 は結果が入っています。買い目を購入として記録しますか？").arg(name);
    text += QStringLiteral("\n\n");
    if (before)
        text += QStringLiteral("記録した購入: %1\n").arg(BoughtCaption(before->Pairs));
    text += QStringLiteral("買い目: %1").arg(BoughtCaption(race.Plan->Pairs));
    return m_boxes.Question(this, text, QStringLiteral("購入済みにする")) == MessageBoxes::Answer::Ok;
}

bool DayView::BuyPlanned()
{
    const QDate day = m_date->date();
    // BuyPlans calls back into AskReplace for the races that need a decision, so message boxes can
    // appear before this call returns.
    const RecordRead<std::vector<PlanBought>> done = BuyPlans(
        m_store, day, [this](const DayRecordRace& race) { return AskReplace(race); });
    // The day is read again before any report, on failure too, so the table shows what the record
    // now holds while the message is up. The field already has this date, so ShowDay reads at
    // once.
    ShowDay(day);
    if (!done.Ok()) {
        m_boxes.Warning(this, done.Failed->Message, QStringLiteral("購入済みにする"));
        return false;
    }
    if (done.empty()) {
        m_boxes.Plain(this, QStringLiteral("%1 の買い目は記録にありません。").arg(day.toString(Qt::ISODate)),
                      QStringLiteral("購入済みにする"));
        return false;
    }
    QStringList said;
    for (const PlanBought& entry : done)
        said << Done(entry);
    m_boxes.Plain(this, said.join(u'\n'), QStringLiteral("購入済みにする"));
    // True means that there were plans and each was reported, not that each was recorded: entries
    // of kind Differs or Failed end here too.
    return true;
}

} // namespace perumoa
