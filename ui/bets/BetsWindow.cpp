/*
 * Keeps one BetPlan in step with the controls around it. A tick in the table, a new budget,
 * another split or new odds all end in Recompute(), which asks PlanBets for a new plan, has Show()
 * write it to the table and labels, and then emits PlanChanged. ShowBought() is the other way in:
 * it lays a recorded purchase over a plan and sets m_asBought, which the next Recompute() clears.
 * Where code sets the budget or split itself, their signals are blocked, so that it is not taken
 * for the user's choice.
 */
#include "ui/bets/BetsWindow.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/SheetCaptions.h"
#include "formats/CardFile.h"
#include "formats/WideOddsRace.h"
#include "formats/WideOddsText.h"
#include "ui/bets/BetsTable.h"
#include "ui/bets/BudgetBox.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/FileDrop.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"

namespace perumoa {
namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }

// Gives for example "1点的中 1,020～1,120円", or "-" in place of the amounts when there is no range for
// that number of hits.
QString HitsText(const char* count, const std::optional<YenRange>& range)
{
    const QString yen = range ? YenText(range->Low) + QStringLiteral("～") + YenText(range->High) + u'円'
                              : QStringLiteral("-");
    return QString::fromUtf8(count) + QStringLiteral("点的中 ") + yen;
}

// Joins venue, race number and title with a full-width space. The last trimmed() removes the
// separator left over when the first or last caption is empty.
QString HeadingText(const RaceHeading& heading)
{
    const SheetCaptions captions = BuildSheetCaptions({}, heading);
    return QStringList{QString::fromStdString(captions.Venue), QString::fromStdString(captions.RaceNumber),
                       QString::fromStdString(captions.RaceTitle).trimmed()}
        .join(QStringLiteral("　"))
        .trimmed();
}

} // namespace

// The controls are created and given their first values before any signal is connected, so setting
// them up triggers nothing; the one Recompute() at the end fills the window.
BetsWindow::BetsWindow(const BetsRace& race, int budget, MessageBoxes& boxes, FileDialogs& files,
                       QWidget* parent)
    : QDialog(parent), m_boxes(boxes), m_files(files), m_forecast(race.Forecast), m_heading(race.Heading),
      m_odds(race.Odds), m_oddsTime(race.OddsTime)
{
    setObjectName(Name(BetsNames::Dialog));
    setWindowTitle(QStringLiteral("買い目"));
    // Computed once, since the chances depend on the card alone and not on odds, budget or split.
    m_chances = ComputePairChances(m_forecast.Card);

    auto* heading = new QLabel(HeadingText(race.Heading), this);
    heading->setObjectName(Name(BetsNames::Heading));
    QFont big = heading->font();
    big.setBold(true);
    heading->setFont(big);
    m_time = new QLabel(this);
    m_time->setObjectName(Name(BetsNames::OddsTime));

    m_table = new QTableWidget(0, BetsColumnCount, this);
    m_table->setObjectName(Name(BetsNames::Table));
    QStringList headings;
    for (int c = 0; c < BetsColumnCount; ++c)
        headings << BetsColumnHeading(static_cast<BetsColumn>(c));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_budget = new BudgetBox(this);
    m_budget->setObjectName(Name(BetsNames::Budget));
    // A budget that is not valid is replaced by the default here, whereas StartBudgetAt() moves it
    // to the nearest limit.
    m_budget->setValue(IsBudget(budget) ? budget : DefaultBudget);
    m_budgetSource = new QLabel(this);
    m_budgetSource->setObjectName(Name(BetsNames::BudgetSource));
    m_budgetSource->hide();
    m_split = new QComboBox(this);
    m_split->setObjectName(Name(BetsNames::Split));
    // The index in the box is cast straight to StakeSplit later, so the names have to stand in the
    // order of that enum.
    for (const char* split : StakeSplitNames)
        m_split->addItem(QString::fromUtf8(split));

    m_total = new QLabel(this);
    m_total->setObjectName(Name(BetsNames::Total));
    m_note = new QLabel(this);
    m_note->setObjectName(Name(BetsNames::Note));
    auto* deadHeat = new QLabel(QString::fromUtf8(DeadHeatText), this);
    deadHeat->setObjectName(Name(BetsNames::DeadHeat));
    m_trigami = new QLabel(this);
    m_trigami->setObjectName(Name(BetsNames::Trigami));
    SetTextColour(m_trigami, QColor(Qt::red));
    m_bought = new QLabel(this);
    m_bought->setObjectName(Name(BetsNames::Bought));
    m_bought->setWordWrap(true);
    m_bought->hide();
    // These lines keep their place while empty, so the controls around them stay where they are.
    m_trigami->setText(QStringLiteral("トリガミ"));
    // The sample text is there to measure the height of a filled line; Show() replaces it before
    // the constructor ends.
    m_trigami->setFixedHeight(m_trigami->sizeHint().height());
    m_note->setText(QStringLiteral("期待値"));
    m_note->setFixedHeight(m_note->sizeHint().height());

    auto* paste = new QPushButton(QStringLiteral("貼り付け"), this);
    paste->setObjectName(Name(BetsNames::Paste));
    auto* pages = new QPushButton(QStringLiteral("Webページから読込…"), this);
    pages->setObjectName(Name(BetsNames::Pages));
    m_record = new QPushButton(QStringLiteral("記録"), this);
    m_record->setObjectName(Name(BetsNames::Record));
    m_record->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(Name(BetsNames::Close));

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("予算"), this));
    choices->addWidget(m_budget);
    choices->addSpacing(12);
    choices->addWidget(new QLabel(QStringLiteral("分け方"), this));
    choices->addWidget(m_split);
    choices->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(paste);
    buttons->addWidget(pages);
    buttons->addStretch();
    buttons->addWidget(m_record);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_bought);
    layout->addWidget(m_time);
    layout->addWidget(m_table, 1);
    layout->addLayout(choices);
    layout->addWidget(m_budgetSource);
    layout->addWidget(m_total);
    layout->addWidget(m_note);
    layout->addWidget(deadHeat);
    layout->addWidget(m_trigami);
    layout->addLayout(buttons);

    // Only the check boxes matter here. ShowBetLines blocks the table's signals, so its own
    // filling does not arrive as a user's tick.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != static_cast<int>(BetsColumn::Buy))
            return;
        // m_leftOut is indexed by the pair's own Row, not by the table's, so the table row is
        // first looked up in the plan on show. This has to happen before Recompute() replaces that
        // plan.
        const auto row = static_cast<std::size_t>(m_plan.Lines[static_cast<std::size_t>(item->row())].Pair.Row);
        m_leftOut[row] = item->checkState() != Qt::Checked;
        Recompute();
    });
    // The plan is made first, so whoever receives BudgetChosen already finds the new one in
    // Plan().
    connect(m_budget, &QSpinBox::valueChanged, this, [this](int yen) {
        Recompute();
        emit BudgetChosen(yen);
    });
    // Only tells the user what was refused; the plan is not made again here.
    connect(m_budget, &BudgetBox::Refused, this, [this](const QString& typed) {
        m_boxes.Warning(this, QString::fromStdString(BudgetRefusalText(typed.toStdString())), AppTitle());
    });
    connect(m_split, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
    connect(paste, &QPushButton::clicked, this,
            [this] { TakeWideOddsText(QGuiApplication::clipboard()->text()); });
    // The paste shortcut clicks the button, so key and button share one path.
    auto* pasteKey = new QAction(this);
    pasteKey->setShortcut(QKeySequence::Paste);
    addAction(pasteKey);
    connect(pasteKey, &QAction::triggered, paste, &QPushButton::click);
    connect(pages, &QPushButton::clicked, this, [this] {
        // An empty list means no file was chosen. Passing it on would bring up the message that no
        // file holds wide odds.
        const QStringList paths = m_files.OpenPagePaths(this);
        if (!paths.isEmpty())
            TakeWideOddsFiles(paths);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    new FileDrop(*this, [this](const QStringList& paths) { TakeWideOddsFiles(paths); });

    // Nobody outside can be connected to PlanChanged yet, so the first plan has to be read through
    // Plan().
    Recompute();
    resize(660, 640);
}

// Reads into a local table, so a refusal leaves the odds on show untouched. Pasted text brings no
// time, and the empty one passed on is shown as 時刻なし.
bool BetsWindow::TakeWideOddsText(const QString& text)
{
    WideOddsTable odds;
    if (auto refused = ReadWideOddsText(text, m_forecast.Card.RunnerCount, odds)) {
        m_boxes.Warning(this, refused->Message, AppTitle());
        return false;
    }
    TakeOdds(odds, QString());
    return true;
}

// Goes through the paths in order and returns at the first file that reads as wide odds, whether
// it is then taken or refused for this race; paths after it are not read. The members change only
// in TakeOdds(), after both checks have passed.
bool BetsWindow::TakeWideOddsFiles(const QStringList& paths)
{
    // The last file that holds wide odds wins; the pages of a race hold them in one file only.
    for (const QString& path : paths) {
        QByteArray bytes;
        WideOddsTable odds;
        QString time;
        MaybeRefusal refused = ReadCardBytes(path, bytes);
        // The contents are examined only if the file could be read; otherwise the reading error
        // stays as the refusal.
        if (!refused)
            refused = ReadWideOddsFile(bytes, m_forecast.Card.RunnerCount, odds, time);
        // A single file is refused with its own reason and name. Among several, a file without
        // wide odds is simply passed over, as the others may hold them.
        if (refused && paths.size() == 1) {
            m_boxes.Warning(this, refused->At(QFileInfo(path).fileName()).Message, AppTitle());
            return false;
        }
        if (!refused) {
            // The file that holds them is the race's or is refused, whatever other files say.
            if (auto other = ReadWideOddsForRace(bytes, m_heading, m_forecast.Card.RunnerCount, odds, time)) {
                m_boxes.Warning(this, other->At(QFileInfo(path).fileName()).Message, AppTitle());
                return false;
            }
            TakeOdds(odds, time);
            return true;
        }
    }
    // Reached when none of several files held wide odds, or when the list was empty.
    m_boxes.Warning(this, QStringLiteral("ワイドのオッズがあるファイルがありません。"), AppTitle());
    return false;
}

// Odds and time are set together before Recompute(), because Show() displays both. PlanChanged
// therefore goes out before WideOddsTaken.
void BetsWindow::TakeOdds(const WideOddsTable& odds, const QString& time)
{
    m_odds = odds;
    m_oddsTime = time;
    Recompute();
    emit WideOddsTaken(m_odds, m_oddsTime);
}

void BetsWindow::StartBudgetAt(int yen, const QString& source)
{
    m_budgetSource->setText(source);
    m_budgetSource->setVisible(!source.isEmpty());
    {
        // Without the blocker valueChanged would emit BudgetChosen, and this amount would be kept
        // as the user's setting. It also keeps Recompute() from running, hence the call below.
        const QSignalBlocker quiet(m_budget);
        // Amounts outside the range move to its ends: 0 becomes StakeUnit, and anything above
        // MaxBudget becomes MaxBudget.
        m_budget->setValue(std::clamp(yen, StakeUnit, MaxBudget));
    }
    Recompute();
}

QString BetsWindow::BudgetSource() const { return m_budgetSource->text(); }

// First sets the controls silently, then makes a plan to get the sheet's lines, and finally
// replaces each line's choice and stake by what was recorded. The totals are counted after that,
// and the window is redrawn last.
void BetsWindow::ShowBought(const BetsBought& bought)
{
    // Sums every recorded pair, including those the sheet does not have, so it can exceed the
    // plan's own total.
    long long total = 0;
    for (const BoughtPair& pair : bought.Pairs)
        total += pair.Stake;
    {
        // A signal from either control would run Recompute(), which makes a plan of its own in
        // place of the purchase.
        const QSignalBlocker quietBudget(m_budget);
        const QSignalBlocker quietSplit(m_split);
        // An unknown budget is replaced by the sum spent: budget 0 with stakes of 500 and 300
        // gives 800. Clamping comes before the cast, so a large sum cannot overflow the int.
        m_budget->setValue(static_cast<int>(
            std::clamp<long long>(bought.Budget > 0 ? bought.Budget : total, StakeUnit, MaxBudget)));
        m_split->setCurrentIndex(static_cast<int>(bought.Split.value_or(StakeSplit::Even)));
    }
    m_oddsTime = bought.OddsTime;
    // currentIndex() is -1 when nothing is selected, and max() turns that into the first split.
    m_plan = PlanBets(m_forecast.Result, m_chances, m_odds, m_budget->value(),
                      static_cast<StakeSplit>(std::max(0, m_split->currentIndex())));
    m_leftOut = {};
    std::size_t shown = 0;
    for (BetLine& line : m_plan.Lines) {
        const auto pair = std::find_if(bought.Pairs.begin(), bought.Pairs.end(), [&](const BoughtPair& p) {
            return (p.A == line.Pair.A && p.B == line.Pair.B) || (p.A == line.Pair.B && p.B == line.Pair.A);
        });
        const bool was = pair != bought.Pairs.end();
        line.Chosen = was;
        line.Stake = was ? static_cast<int>(pair->Stake) : 0;
        // Recorded odds are decimals and the plan's are whole tenths, so 5.1 becomes 51; lround()
        // avoids losing a tenth when the product falls just below a whole number. Without recorded
        // odds the line keeps those from m_odds.
        if (was && pair->WideLow > 0)
            line.Odds = WideRange{static_cast<int>(std::lround(pair->WideLow * 10)),
                                  static_cast<int>(std::lround(pair->WideHigh * 10))};
        // Remembers the choice by row, so a later change of budget or split starts from the pairs
        // that were bought.
        m_leftOut[static_cast<std::size_t>(line.Pair.Row)] = !was;
        shown += was ? 1 : 0;
    }
    // The totals from PlanBets belong to the stakes just overwritten, so they are counted again
    // from the lines.
    CountTotals(m_plan);
    // Set before PlanChanged goes out, so that its receivers already get true from ShowsBought().
    m_asBought = true;
    QString note = QStringLiteral("記録した購入です（%1点 %2円").arg(bought.Pairs.size()).arg(YenText(total));
    if (!bought.Split || bought.Budget <= 0)
        note += QStringLiteral("、分け方と予算は記録されていません");
    // With three pairs recorded and two found on the sheet, the note mentions one that is not
    // there.
    if (shown < bought.Pairs.size())
        note += QStringLiteral("、%1点はシートにない組です").arg(bought.Pairs.size() - shown);
    m_bought->setText(note + QStringLiteral("）。変えて記録すると置き換えます。"));
    m_bought->show();
    Show();
    emit PlanChanged();
}

// Any change after ShowBought() passes through here, so this is where the purchase stops being
// shown as bought. The label stays visible but then says that the plan differs from the record.
void BetsWindow::Recompute()
{
    if (m_asBought) {
        m_asBought = false;
        m_bought->setText(QStringLiteral("記録した購入から変えています（記録すると置き換えます）。"));
    }
    // Passes m_leftOut along, so pairs the user unticked stay out when budget, split or odds
    // change.
    m_plan = PlanBets(m_forecast.Result, m_chances, m_odds, m_budget->value(),
                      static_cast<StakeSplit>(std::max(0, m_split->currentIndex())), m_leftOut);
    Show();
    emit PlanChanged();
}

// Only displays m_plan, m_odds and m_oddsTime and computes nothing, so these must be up to date
// before the call.
void BetsWindow::Show()
{
    ShowBetLines(*m_table, m_plan);
    m_time->setText(m_odds.Empty() ? QStringLiteral(
                        "ワイドオッズ: なし（貼り付け、ファイルのドロップ、Webページから読込）")
                                   : QStringLiteral("ワイドオッズ: %1")
                                         .arg(m_oddsTime.isEmpty() ? QStringLiteral("時刻なし") : m_oddsTime));
    // Hits[0] to Hits[2] are the payout ranges for one, two and three pairs hitting.
    m_total->setText(QStringLiteral("合計 %1円　").arg(YenText(m_plan.Total))
                     + QStringList{HitsText("1", m_plan.Hits[0]), HitsText("2", m_plan.Hits[1]),
                                   HitsText("3", m_plan.Hits[2])}
                           .join(QStringLiteral("　")));
    m_note->setText(QString::fromStdString(m_plan.Note));
    m_trigami->setText(m_plan.Trigami
                           ? QStringLiteral("トリガミ: 的中しても払戻が合計 %1円 に届かない買い目があります")
                                 .arg(YenText(m_plan.Total))
                           : QString());
}

} // namespace perumoa
