/*
 * Lists the recorded races and lets the result of one be typed, filled from a page, stored or
 * cleared, or the race deleted. Selecting a row runs ShowSelected, which loads that race from the
 * store and refills the fields; StoreResult goes the other way, from the fields through the text
 * readers into the store. A single race page only fills the fields, while several pages or a day's
 * page write to the store themselves. Row numbers are positions in the list, so a race is carried
 * across a reload by its id. After a change in the store the model is updated or reloaded, or the
 * list would show the old state.
 */
#include "ui/record/ResultEntryDialog.h"
#include "engine/SheetCaptions.h"
#include "formats/ResultColumns.h"

#include <algorithm>

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/Venues.h"
#include "formats/PageFiles.h"
#include "formats/ResultText.h"
#include "record/RecordDayResults.h"
#include "record/RecordStore.h"
#include "ui/common/AppIcon.h"
#include "ui/common/FileDrop.h"
#include "ui/common/MessageBoxes.h"
#include "ui/record/RecordMending.h"

namespace perumoa {
namespace {

QString Title() { return QStringLiteral("結果入力"); }

using Column = RaceListModel::Column;
constexpr int ColumnCount = RaceListModel::ColumnCount;

} // namespace

// The store and the message boxes are kept as references, so both must outlive the dialog. Reload
// comes last because it works on the list, its model and the race label, which must exist by then.
ResultEntryDialog::ResultEntryDialog(RecordStore& store, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), m_store(store), m_boxes(boxes)
{
    setObjectName(QStringLiteral("ResultEntry"));
    setWindowTitle(Title());
    setWindowIcon(AppIcon());
    resize(820, 560);

    // A model over the record's rows: a hundred thousand races are listed without an item each,
    // the columns as wide as their longest texts can be (measured, not read from every row).
    m_model = new RaceListModel(this);
    m_list = new QTableView(this);
    m_list->setModel(m_model);
    {
        const QFontMetrics metrics(m_list->font());
        const auto width = [&metrics](const char* text) {
            return metrics.horizontalAdvance(QString::fromUtf8(text)) + 16;
        };
        // The widths stand in the order of the model's columns and the loop below reads one for
        // each of ColumnCount, so a new column needs its entry here. A zero sets no width and
        // leaves that column to the header.
        const int widths[] = {width("0000/00/00"),          width("見出しなし"), width("(000)"), 0,
                              width("◎18 ○18 ▲18 △18 △18"), width("結果")};
        for (int column = 0; column < ColumnCount; ++column)
            if (widths[column] > 0)
                m_list->setColumnWidth(column, widths[column]);
        // One fixed height for all rows spares the view from measuring them one by one, which
        // would tell in a long record.
        m_list->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
        m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    // CurrentRow asks for selectedRows, which returns only rows selected in full, so selecting
    // single cells would look like no selection at all.
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(Column::TitleColumn, QHeaderView::Stretch);

    m_selected = new QLabel(this);
    m_selected->setWordWrap(true); // a long message of a stored result that cannot be read
    m_placed = new QLineEdit(this);
    m_placed->setPlaceholderText(QStringLiteral("例: 3,7,12（空ならワイドの組から）"));
    m_wide = new QPlainTextEdit(this);
    m_wide->setPlaceholderText(
        QStringLiteral("ワイド 3-7 230円\nワイド 3-12 450円\nワイド 7-12 1,020円\n"
                       "（結果のページから貼り付けても、保存した結果のページをドロップしても読めます）"));
    // Tab moves on to the next field instead of typing a tab character into the payouts.
    m_wide->setTabChangesFocus(true);
    m_scratched = new QLineEdit(this);
    m_scratched->setPlaceholderText(QStringLiteral("例: 4,9（出走しなかった馬。その馬を含む組は返還）"));
    m_storeButton = new QPushButton(QStringLiteral("登録"), this);
    // The buttons that act on a race start disabled; ShowSelected turns them on once a row is
    // selected.
    m_storeButton->setEnabled(false);
    m_clearButton = new QPushButton(QStringLiteral("結果を消す"), this);
    m_clearButton->setEnabled(false);
    m_deleteButton = new QPushButton(QStringLiteral("レースを削除"), this);
    m_deleteButton->setEnabled(false);
    m_pageButton = new QPushButton(QStringLiteral("結果のページから読込…"), this);
    m_pageButton->setObjectName(QStringLiteral("resultPage"));
    m_pageButton->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("レース"), m_selected);
    form->addRow(QStringLiteral("着順（1〜3着の馬番）"), m_placed);
    form->addRow(QStringLiteral("ワイド（組番と払戻金）"), m_wide);
    form->addRow(QStringLiteral("取消・除外（馬番）"), m_scratched);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_clearButton);
    buttons->addStretch();
    buttons->addWidget(m_pageButton);
    buttons->addWidget(m_storeButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 3);
    layout->addLayout(form, 2);
    layout->addLayout(buttons);

    // The view gets its selection model from setModel, so this has to come after that call.
    // Setting another model later would leave this connection on the old selection model.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultEntryDialog::ShowSelected);
    connect(m_storeButton, &QPushButton::clicked, this, &ResultEntryDialog::StoreResult);
    connect(m_clearButton, &QPushButton::clicked, this, &ResultEntryDialog::ClearResult);
    connect(m_deleteButton, &QPushButton::clicked, this, &ResultEntryDialog::DeleteRace);
    // m_dialogs is read at the click and not captured here, so a later SetFileDialogs still takes
    // effect. An empty list means the choice was cancelled.
    connect(m_pageButton, &QPushButton::clicked, this, [this] {
        const QStringList paths = m_dialogs->OpenResultsPagePaths(this);
        if (!paths.isEmpty())
            TakeResultsPages(paths);
    });
    // Closing stores nothing: what was typed but not registered goes no further than the fields.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // A results page dropped anywhere on the window, the text boxes included.
    new FileDrop(*this, [this](const QStringList& paths) { TakeResultsPages(paths); });
    Reload();
}

void ResultEntryDialog::Reload()
{
    // The selected race is remembered by id, since its row may be another one after the reset. 0
    // stands for no selection.
    const int current = CurrentRow();
    const qint64 selected = current >= 0 ? RaceId(current) : 0;
    RecordFilter everyRace;
    everyRace.WithBought = false; // not shown here: the list reads without it
    RecordRead<std::vector<RecordSummary>> rows = m_store.List(everyRace);
    // Copied before the rows are moved into the model, because the refusal is still needed
    // afterwards.
    const MaybeRefusal failed = rows.Failed;
    m_model->Reset(std::move(rows));
    if (failed) {
        m_selected->setText(failed->Message);
        m_boxes.Warning(this, failed->Message, Title());
        return;
    }
    // A race that is no longer listed is not selected again.
    if (const int row = selected ? m_model->RowOf(selected) : -1; row >= 0)
        m_list->selectRow(row);
}

int ResultEntryDialog::CurrentRow() const
{
    // With single selection there is at most one row here, so the first is the one.
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ResultEntryDialog::ShowSelected()
{
    const int row = CurrentRow();
    m_storeButton->setEnabled(row >= 0);
    m_deleteButton->setEnabled(row >= 0);
    m_pageButton->setEnabled(row >= 0);
    // A first answer from the list's own flag. It stands if the race cannot be loaded; otherwise
    // the loaded record decides below.
    m_clearButton->setEnabled(row >= 0 && m_model->Row(row).HasOutcome);
    // Nothing of the race selected before stays in the fields.
    m_placed->clear();
    m_wide->clear();
    m_scratched->clear();
    if (row < 0) {
        m_selected->clear();
        return;
    }
    // The fields are already empty here, so a race that fails to load cannot be shown with the
    // result of another.
    const RecordRead<std::optional<RaceToMend>> read = m_store.LoadToMend(RaceId(row));
    if (!read.Ok()) {
        m_selected->setText(read.Failed->Message);
        m_boxes.Warning(this, read.Failed->Message, Title());
        return;
    }
    const RecordedRace& race = read->Race;
    QString caption = QStringLiteral("%1 %2 %3（%4頭）")
                          .arg(race.Key.Date.toString(QStringLiteral("yyyy/MM/dd")), RaceName(race.Key),
                               race.Title.trimmed())
                          .arg(race.RunnerCount);
    // A stored result that cannot be read: said beside the race, to be cleared or entered again.
    if (!read->Unreadable.isEmpty())
        caption += u'\n' + read->Unreadable + QStringLiteral("\n結果を消すか、正しい結果を登録してください。");
    m_selected->setText(caption);
    // The record just read overrules the list's flag. This keeps the button usable for a stored
    // result that cannot be read, which is the one to be cleared.
    m_clearButton->setEnabled(read->HasOutcome());
    if (race.Outcome)
        ShowOutcome(*race.Outcome);
}

// Fills the three fields only and stores nothing. The texts are in the form that StoreResult reads
// back, so a shown result can be registered again unchanged or after a small correction.
void ResultEntryDialog::ShowOutcome(const RaceOutcome& outcome)
{
    m_placed->setText(PlacedText(outcome.Placed));
    QStringList lines;
    // A payout with A 3, B 7 and Yen 230 becomes "ワイド 3-7 230円", the form given as an example in
    // the empty field.
    for (const WidePayout& pay : outcome.Wide)
        lines << QStringLiteral("ワイド %1-%2 %3円").arg(pay.A).arg(pay.B).arg(pay.Yen);
    m_wide->setPlainText(lines.join(u'\n'));
    m_scratched->setText(PlacedText(outcome.Scratched));
}

void ResultEntryDialog::Refuse(const QString& why)
{
    m_boxes.Warning(this, QStringLiteral("結果のページを読み込めませんでした。\n") + why, Title());
}

bool ResultEntryDialog::TakeResultsPage(const QString& path)
{
    ResultsPage page;
    // The file is read before the list is looked at, so an unreadable page changes neither the
    // selection nor the fields.
    if (const MaybeRefusal refused = ReadResultsPageFile(path, page)) {
        Refuse(refused->Message);
        return false;
    }
    int row = CurrentRow();
    if (row >= 0) {
        // With a race selected the page must be of that race; the selection is never moved to fit
        // the page.
        if (const MaybeRefusal refused = OtherRaceRefusal(page.Heading, RecordedHeading(row))) {
            Refuse(refused->Message);
            return false;
        }
    } else {
        // With nothing selected the page's heading has to find exactly one row. None and several
        // are both refused, each with its own wording, because guessing could put the result on
        // the wrong race.
        const std::vector<int> rows = RowsOf(page.Heading);
        if (rows.size() != 1) {
            Refuse(QStringLiteral(
                       "このページのレース「%1」は記録に%2。結果を入れるレースを一覧から選んでください。")
                       .arg(QString::fromStdString(HeadingName(page.Heading)),
                            rows.empty() ? QStringLiteral("ありません") : QStringLiteral("いくつもあります")));
            return false;
        }
        row = rows.front();
        // Selecting the row runs ShowSelected at once, which clears the fields and loads the race.
        // It must therefore come before ShowOutcome, or the page's result would be wiped again.
        m_list->selectRow(row);
    }
    // The page keeps the scratched horses apart from its outcome, so they are joined here before
    // the fields are filled.
    RaceOutcome outcome = page.Outcome;
    outcome.Scratched = page.Scratched;
    ShowOutcome(outcome);
    return true;
}

namespace {

QString RaceNames(const std::vector<RaceKey>& races)
{
    QStringList names;
    for (const RaceKey& key : races)
        names << RaceName(key);
    return names.join(u'、');
}

} // namespace

bool ResultEntryDialog::TakeDayPage(const DayResultsPage& day, const QString& fileName)
{
    // The venue's name is handed over with its length, so nothing here relies on a terminating
    // zero.
    const QString page = QStringLiteral("%1（%2 %3）")
                             .arg(fileName, QString::fromStdString(day.Date),
                                  QString::fromUtf8(VenueNameOf(day.Venue).data(),
                                                    static_cast<qsizetype>(VenueNameOf(day.Venue).size())));
    // A race whose result is in and differs is asked, race by race; Cancel keeps what is recorded.
    const auto replace = [this](const DayEntry& entry) {
        const QString race = entry.Key.Date.toString(QStringLiteral("yyyy/MM/dd")) + u' ' + RaceName(entry.Key);
        return m_boxes.Question(this,
                                QStringLiteral("%1 には別の結果が入っています。\n記録: %2\nページ: %3\n"
                                               "ページの結果に置き換えますか？")
                                    .arg(race, OutcomeText(*entry.Before), OutcomeText(entry.Page)),
                                Title())
               == MessageBoxes::Answer::Ok;
    };
    // This writes to the store. The entries are gone through even if the read carries a failure,
    // so what was done before it is still reported, with the failure's message after it.
    const RecordRead<std::vector<DayEntry>> entries = EnterDayResults(m_store, day, replace);
    std::vector<RaceKey> entered, same, kept, absent;
    QStringList failed;
    for (const DayEntry& entry : entries) {
        switch (entry.Kind) {
        // A new result and a replaced one are told to the user as one group: both are now in the
        // record as the page has them.
        case DayEntryKind::Entered:
        case DayEntryKind::Replaced:
            entered.push_back(entry.Key);
            break;
        case DayEntryKind::Same:
            same.push_back(entry.Key);
            break;
        case DayEntryKind::Differs:
            kept.push_back(entry.Key);
            break;
        case DayEntryKind::NotRecorded:
            absent.push_back(entry.Key);
            break;
        case DayEntryKind::Failed:
            failed << RaceName(entry.Key) + QStringLiteral(": ") + entry.Failed;
            break;
        }
    }
    QStringList said{QStringLiteral("払戻一覧 %1 を読み込みました。").arg(page)};
    // A group without races adds no line, so the report names only what happened.
    const auto line = [&said](const QString& what, const std::vector<RaceKey>& races) {
        if (!races.empty())
            said << what + RaceNames(races);
    };
    line(QStringLiteral("結果を登録したレース: "), entered);
    line(QStringLiteral("同じ結果が入っていたレース: "), same);
    line(QStringLiteral("別の結果のまま残したレース: "), kept);
    line(QStringLiteral("記録にないレース: "), absent);
    said << failed;
    if (!entries.Ok())
        said << entries.Failed->Message;
    // The store was changed behind the list, so the list is read again before a row is looked up
    // in it.
    Reload();
    // The race entered last is selected, so that the user sees one of the new results.
    if (!entered.empty()) {
        const RecordRead<std::optional<qint64>> last = m_store.Find(entered.back());
        if (last.Ok() && last.has_value())
            if (const int row = m_model->RowOf(*last); row >= 0)
                m_list->selectRow(row);
    }
    // Called directly because selecting a row that is already selected signals no change, and the
    // fields would keep the result from before the page was read.
    ShowSelected();
    m_boxes.Warning(this, said.join(u'\n'), Title());
    // A day whose races all had the same result already gives false: nothing was stored.
    return !entered.empty();
}

bool ResultEntryDialog::TakeResultsPages(const QStringList& paths)
{
    // A day's 払戻一覧 enters every recorded race it holds; the other pages go as before.
    QStringList racePages;
    bool took = false;
    for (const QString& path : paths) {
        // Only a file that reads as a day's page is handled here. One that fails to read goes on
        // with the race pages, where reading it again gives the message to show.
        ResultsOfFile results;
        if (!ReadResultsOfFile(path, results))
            if (const auto* day = std::get_if<DayResultsPage>(&results)) {
                // The call stands before "|| took" so that a second day's page is still processed
                // after a first one succeeded.
                took = TakeDayPage(*day, QFileInfo(path).fileName()) || took;
                continue;
            }
        racePages << path;
    }
    if (racePages.isEmpty())
        return took;
    // Some files were day pages and are done, so the rest are taken as if they alone had been
    // given. Of three files with one day page, two go round again; with two files and one day
    // page, the other is handled as a single page.
    if (racePages.size() != paths.size())
        return TakeResultsPages(racePages) || took;
    // A single page respects the selected race and only fills the fields. The several pages below
    // ignore the selection and find each race by its heading.
    if (paths.size() == 1)
        return TakeResultsPage(paths.front());
    // A result matched to its row and held back until the question is answered.
    struct Taken {
        int Row;
        RaceOutcome Outcome;
    };
    std::vector<Taken> taken;
    QStringList races;
    QStringList left;
    for (const QString& path : paths) {
        ResultsPage page;
        if (const MaybeRefusal refused = ReadResultsPageFile(path, page)) {
            left << refused->Message;
            continue;
        }
        const QString said = QStringLiteral("%1: 「%2」")
                                 .arg(QFileInfo(path).fileName(),
                                      QString::fromStdString(HeadingName(page.Heading)));
        const std::vector<int> rows = RowsOf(page.Heading);
        if (rows.size() != 1) {
            left << said
                        + (rows.empty() ? QStringLiteral("は記録にありません")
                                        : QStringLiteral("は記録にいくつもあります"));
            continue;
        }
        const int row = rows.front();
        // The first page of a race wins. A second one is left out and named, since two results for
        // one row would overwrite each other.
        if (std::any_of(taken.begin(), taken.end(), [row](const Taken& t) { return t.Row == row; })) {
            left << said + QStringLiteral("は2つ目のページです");
            continue;
        }
        RaceOutcome outcome = page.Outcome;
        outcome.Scratched = page.Scratched;
        taken.push_back({row, std::move(outcome)});
        QStringList texts;
        // The race is named by the texts of its own list row, so the question reads like the list
        // behind it.
        for (const int column :
             {Column::DateColumn, Column::VenueColumn, Column::RaceColumn, Column::TitleColumn})
            texts << m_model->index(row, column).data().toString();
        races << texts.join(u' ')
                     + (m_model->Row(row).HasOutcome ? QStringLiteral("（結果を置き換えます）") : QString());
    }
    // With no usable page there is nothing to ask about, so the reasons are shown instead of the
    // question.
    if (taken.empty()) {
        Refuse(left.join(u'\n'));
        return false;
    }
    QString question = QStringLiteral("次のレースの結果を登録します。よろしいですか？\n") + races.join(u'\n');
    if (!left.isEmpty())
        question += QStringLiteral("\n\n読み込まないページ:\n") + left.join(u'\n');
    if (m_boxes.Question(this, question, Title()) != MessageBoxes::Answer::Ok)
        return false;
    // The rows found before the question are still good, as nothing here reloads the list in
    // between. Each flag is set right after its own write, so the list agrees with the store even
    // if a later write is refused.
    for (const Taken& t : taken) {
        if (const MaybeRefusal refused = m_store.SetOutcome(RaceId(t.Row), t.Outcome)) {
            m_boxes.Warning(this, refused->Message, Title());
            return false;
        }
        m_model->SetHasOutcome(t.Row, true);
    }
    m_list->selectRow(taken.back().Row);
    // As after a day's page, the last row may have been selected already, and then only this call
    // refreshes the fields.
    ShowSelected();
    return true;
}

bool ResultEntryDialog::StoreResult()
{
    const int row = CurrentRow();
    if (row < 0) {
        m_boxes.Warning(this, QStringLiteral("結果を入れるレースを一覧から選んでください。"), Title());
        return false;
    }
    RaceOutcome outcome;
    // Everything is read into a fresh outcome and the store is touched only when all three fields
    // are accepted. The payouts come first because the placed horses may be taken from them.
    if (const MaybeRefusal refused = ReadWideText(m_wide->toPlainText(), outcome.Wide)) {
        m_boxes.Warning(this, refused->Message, Title());
        return false;
    }
    if (m_placed->text().trimmed().isEmpty()) {
        // With the pairs 3-7, 3-12 and 7-12 the horses are 3, 7 and 12, so the first field can
        // stay empty.
        outcome.Placed = HorsesOfPairs(outcome.Wide);
    } else if (const MaybeRefusal refused = ReadPlacedText(m_placed->text(), outcome.Placed)) {
        m_boxes.Warning(this, refused->Message, Title());
        return false;
    }
    if (const MaybeRefusal refused = ReadScratchedText(m_scratched->text(), outcome.Scratched)) {
        m_boxes.Warning(this, refused->Message, Title());
        return false;
    }
    if (const MaybeRefusal refused = m_store.SetOutcome(RaceId(row), outcome)) {
        m_boxes.Warning(this, refused->Message, Title());
        return false;
    }
    // Only this race's flag changed, so the list is not read again and the typed text stays as it
    // is.
    m_model->SetHasOutcome(row, true);
    m_clearButton->setEnabled(true);
    return true;
}

bool ResultEntryDialog::ClearResult()
{
    const int row = CurrentRow();
    // Without a selection the store is not asked. A false from the helper means nothing was
    // cleared, and list and fields stay as they are.
    if (row < 0 || !ClearRecordedResult(this, m_store, m_boxes, RaceId(row), Title()))
        return false;
    m_model->SetHasOutcome(row, false);
    // The selection did not change, so no signal would empty the fields of the cleared result.
    ShowSelected();
    return true;
}

bool ResultEntryDialog::DeleteRace()
{
    const int row = CurrentRow();
    if (row < 0 || !DeleteRecordedRace(this, m_store, m_boxes, RaceId(row), Title()))
        return false;
    // The id was needed for the store, so the row is taken from the list only after the race is
    // gone from the record. ShowSelected then follows whatever is selected now.
    m_model->RemoveRace(row);
    ShowSelected();
    return true;
}

// The row must exist in the list; the callers check for -1 first.
qint64 ResultEntryDialog::RaceId(int row) const { return m_model->Row(row).Id; }

PageHeading ResultEntryDialog::RecordedHeading(int row) const
{
    // The heading is built from the values the model keeps under its user roles and not from the
    // displayed texts. The date's value sits one role further than those of the venue and the
    // race, so these roles must change together with the model.
    const auto cell = [this, row](int column, int role) { return m_model->index(row, column).data(role); };
    return RecordedRaceHeading(cell(Column::DateColumn, Qt::UserRole + 1).toString(),
                               cell(Column::VenueColumn, Qt::UserRole).toString(),
                               cell(Column::RaceColumn, Qt::UserRole).toInt());
}

// Goes through the whole list, because one heading may fit several recorded races and the callers
// accept exactly one. A heading that is not known matches nothing and is then treated like a race
// not recorded.
std::vector<int> ResultEntryDialog::RowsOf(const PageHeading& page) const
{
    std::vector<int> rows;
    if (!page.Known())
        return rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const PageHeading recorded = RecordedHeading(row);
        if (recorded.Known() && SameRace(page, recorded))
            rows.push_back(row);
    }
    return rows;
}

} // namespace perumoa
