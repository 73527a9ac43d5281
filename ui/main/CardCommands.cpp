/*
 * Moves the race card between the window, its card file and saved web pages, and answers whether
 * unsaved work would be lost. The card itself is read with m_view.Take and put back with
 * m_view.Show; what is kept here is the file's path, the JSON of the card as last opened or saved
 * (m_kept) and one step back. Files and pages are read and checked before the question about
 * unsaved work, so a refused one leaves the window's card as it was. Each replacement then shows
 * the card, sets m_kept and last calls SetPath, which tells the listeners.
 */
#include "ui/main/CardCommands.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "formats/CardFile.h"
#include "formats/CardJson.h"
#include "formats/CardRules.h"
#include "formats/DayText.h"
#include "formats/PageFiles.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/CardView.h"
#include "ui/main/FileFolders.h"
#include "ui/main/RunnerControls.h"
#include "ui/main/SheetExport.h"

namespace perumoa {

// The window is the QObject parent and deletes this object with itself; the message boxes are only
// borrowed and must outlive it. The file dialogs come from a function called at each use.
CardCommands::CardCommands(QWidget& window, MessageBoxes& boxes, std::function<FileDialogs&()> dialogs,
                           FileFolders& folders, View view)
    : QObject(&window), m_window(window), m_boxes(boxes), m_dialogs(std::move(dialogs)), m_folders(folders),
      m_view(std::move(view))
{
}

bool CardCommands::New()
{
    if (!MayDiscard(QStringLiteral("新規作成の前に保存しますか？")))
        return false;
    CardDocument empty;
    empty.Kind = m_view.Take().Kind; // the figure wording is the settings', not the card's
    empty.Identity = NewCardIdentity();
    m_view.Show(empty);
    // With m_kept empty, Unsaved judges by content, so a new card with nothing typed in raises no
    // question.
    m_kept.clear();
    SetPath(QString());
    return true;
}

// True means the caller may replace the card. Choosing to save is not enough: a file dialog
// cancelled or a write refused makes Save return false, and the card stays.
bool CardCommands::MayDiscard(const QString& what)
{
    if (!Unsaved())
        return true;
    switch (m_boxes.SaveQuestion(&m_window, QStringLiteral("入力中のカードは保存されていません。") + what,
                                 AppTitle())) {
    case MessageBoxes::SaveAnswer::Save:
        return Save();
    case MessageBoxes::SaveAnswer::Discard:
        return true;
    case MessageBoxes::SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool CardCommands::SaveBeforeEnd()
{
    if (!Unsaved())
        return true;
    switch (m_boxes.SaveQuestion(
        &m_window, QStringLiteral("入力中のカードは保存されていません。保存しますか？"), ConfirmTitle())) {
    case MessageBoxes::SaveAnswer::Save:
        return Save();
    case MessageBoxes::SaveAnswer::Discard:
        return true;
    case MessageBoxes::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void CardCommands::Open()
{
    const QString path = m_dialogs().OpenCardPath(&m_window, m_folders.Folder(FileFolders::Kind::Card));
    if (path.isEmpty())
        return;
    if (OpenPath(path)) // a folder whose card could not be opened is not remembered
        m_folders.Used(FileFolders::Kind::Card, path);
}

bool CardCommands::OpenPath(const QString& path)
{
    CardDocument card;
    if (const MaybeRefusal refused = ReadCardFile(path, card)) {
        m_boxes.Warning(&m_window, QStringLiteral("レースカードとして開けませんでした。\n") + refused->Message,
                        AppTitle());
        return false;
    }
    if (const MaybeRefusal refused = RunnerCountRefusal(card.RunnerCount)) {
        m_boxes.Warning(&m_window, QStringLiteral("レースカードとして開けませんでした。\n") + refused->Message,
                        AppTitle());
        return false;
    }
    if (!MayDiscard(QStringLiteral("開く前に保存しますか？")))
        return false;
    // Rows filled below the card's runner count are horses of the race: the count takes them in.
    const int from = card.RunnerCount;
    // Zero means the count stands; any other value is the new count, set before Show so that the
    // window gets card and count together.
    const int raised = RunnerCountAskedFor(card.Cells, from);
    if (raised != 0)
        card.RunnerCount = raised;
    m_view.Show(card);
    // As the window holds it, which is what a later look compares with.
    m_kept = CardJson(m_view.Take());
    SetPath(QFileInfo(path).absoluteFilePath());
    if (raised != 0)
        m_boxes.Plain(&m_window, RunnerCountRaisedText(from, raised), AppTitle());
    return true;
}

void CardCommands::OpenPages()
{
    const QStringList paths = m_dialogs().OpenPagePaths(&m_window);
    if (!paths.isEmpty())
        OpenPagePaths(paths);
}

// Sorts the pages by what they hold: results go to m_resultsPages, a single odds page goes onto
// the present card, and the rest become a new card. False also comes back when the new card
// changes nothing.
bool CardCommands::OpenPagePaths(const QStringList& paths)
{
    auto refuse = [this](const QString& why) {
        m_boxes.Warning(&m_window, QStringLiteral("Webページから読み込めませんでした。\n") + why, AppTitle());
        return false;
    };
    std::vector<RacePage> pages;
    if (const MaybeRefusal refused = ReadRacePages(paths, pages)) {
        // A day's 払戻一覧 is no race's page, but 結果入力 reads it whole.
        const bool allResults = std::all_of(paths.begin(), paths.end(), [](const QString& path) {
            // Parsed only as a test and dropped, since m_resultsPages is given the paths. An empty
            // refusal means the file could be read.
            ResultsOfFile results;
            return !ReadResultsOfFile(path, results);
        });
        if (allResults && m_resultsPages)
            return m_resultsPages(paths);
        return refuse(refused->Message);
    }
    const auto results = std::count_if(
        pages.begin(), pages.end(), [](const RacePage& p) { return std::holds_alternative<ResultsPage>(p); });
    // With three pages, three of results are handed on, while one or two are refused below.
    // Without a handler even three of three are refused.
    if (results == static_cast<std::ptrdiff_t>(pages.size()) && m_resultsPages)
        return m_resultsPages(paths);
    if (results > 0)
        return refuse(QStringLiteral(
            "レース結果のページからはカードを作れません（結果は 記録 → 結果入力 で読み込みます）"));
    if (pages.size() == 1)
        if (const auto* odds = std::get_if<PlaceOddsPage>(&pages.front()))
            return TakeOdds(*odds, paths.front());
    CardDocument card;
    const FigureKind kind = m_view.Take().Kind.value_or(FigureKind::PopularityRank);
    if (const MaybeRefusal refused = CardFromPages(pages, kind, card))
        return refuse(refused->Message);
    if (!MayDiscard(QStringLiteral("読み込む前に保存しますか？")))
        return false;
    // Path and m_kept are cleared inside the change, so that Undoable compares them too and
    // TakeBack can restore them with the card.
    return Undoable([this, &card] {
        m_view.Show(card);
        m_kept.clear();
        SetPath(QString());
    });
}

// Works on a copy, so refused odds leave the window alone. Nothing is asked about unsaved work
// because the card stays; path and m_kept stay too, so new odds count as an unsaved change.
bool CardCommands::TakeOdds(const PlaceOddsPage& odds, const QString& path)
{
    CardDocument card = m_view.Take();
    if (const MaybeRefusal refused = OddsOntoCard(odds, card)) {
        m_boxes.Warning(&m_window, QStringLiteral("オッズを読み込めませんでした。\n") + refused->Message,
                        AppTitle());
        return false;
    }
    // The result is ignored on purpose: reading the same odds again changes nothing but is still a
    // success, and OddsRead is still sent.
    Undoable([this, &card] { m_view.Show(card); });
    m_oddsPath = QFileInfo(path).absoluteFilePath();
    emit OddsRead();
    return true;
}

// Reads the remembered file afresh by the ordinary route, so a file that now holds another kind of
// page is treated as that kind.
bool CardCommands::RefreshOdds() { return !m_oddsPath.isEmpty() && OpenPagePaths({m_oddsPath}); }

// Keeps card, path and m_kept from before the change as the single step back. When all three come
// out the same, the earlier step is left in place and Replaced is not sent.
bool CardCommands::Undoable(const std::function<void()>& change)
{
    Kept before{m_view.Take(), m_path, m_kept};
    change();
    if (CardJson(m_view.Take()) == CardJson(before.Card) && m_path == before.Path && m_kept == before.Json)
        return false;
    m_stepBack = std::move(before);
    emit Replaced();
    return true;
}

bool CardCommands::TakeBack()
{
    if (!m_stepBack)
        return false;
    // Moved out and cleared first, so a step is used once and a second call returns false.
    const Kept before = std::move(*m_stepBack);
    m_stepBack.reset();
    m_view.Show(before.Card);
    m_kept = before.Json;
    SetPath(before.Path);
    return true;
}

// Where `saved` differs from `card`, the restored card counts as unsaved; without `saved`, its
// content decides.
void CardCommands::Restore(const CardDocument& card, const QString& path,
                           const std::optional<CardDocument>& saved)
{
    m_view.Show(card);
    m_kept = saved ? CardJson(*saved) : QByteArray();
    SetPath(path);
}

bool CardCommands::Unsaved() const
{
    const CardDocument card = m_view.Take();
    // Compares content, not edits: a figure changed and then changed back counts as saved.
    if (!m_kept.isEmpty())
        return CardJson(card) != m_kept;
    if (!card.Heading.Venue.empty() || card.Heading.RaceNumber != 0 || !card.Heading.Title.empty())
        return true;
    // One filled cell in any row is enough. A changed runner count alone is not unsaved work here.
    return std::any_of(card.Cells.begin(), card.Cells.end(), [](const RunnerCells& row) {
        return !(row.Figure3.empty() && row.Figure2.empty() && row.Figure1.empty() && row.OddsLow.empty()
                 && row.OddsHigh.empty());
    });
}

bool CardCommands::Save()
{
    // A CSV card is saved as a JSON card beside it, never over the spreadsheet's file.
    return m_path.isEmpty() || CardFormatFor(m_path) == CardFormat::Csv ? SaveAs() : SaveTo(m_path);
}

// New cards are named *.perumoa (formats/CardFile.h): JSON for perumoa-cli, and the program's own
// file type for the desktop and Windows, so a double click opens them here. A card opened under
// another name (an earlier version's *.perumoa.json) is saved under that name.
QString SuggestedCardFileName(const RaceHeading& heading, const QDate& otherwise)
{
    const QString race = RaceShortName(heading);
    return SheetFileName(RaceDay(heading, otherwise), race.isEmpty() ? QStringLiteral("レースカード") : race)
           + CardFileEnding();
}

bool CardCommands::SaveAs()
{
    QString suggested = m_path;
    // Only the last suffix is replaced: "a.b.csv" is suggested as "a.b" with the card ending, in
    // the same folder.
    if (CardFormatFor(suggested) == CardFormat::Csv)
        suggested = QFileInfo(suggested).dir().filePath(QFileInfo(suggested).completeBaseName()
                                                        + CardFileEnding());
    if (suggested.isEmpty())
        suggested = QDir(m_folders.Folder(FileFolders::Kind::Card))
                        .filePath(
                            SuggestedCardFileName(m_view.Take().Heading, m_raceDay ? m_raceDay() : QDate()));
    QString path = m_dialogs().SaveCardPath(&m_window, suggested);
    if (path.isEmpty())
        return false;
    // A name typed as "card" gets the card ending; "card.json" keeps its own.
    if (QFileInfo(path).suffix().isEmpty())
        path += CardFileEnding();
    return SaveTo(path);
}

bool CardCommands::SaveTo(const QString& path)
{
    // One copy serves both the file and m_kept, so the two agree. After a refused write m_kept and
    // the path are untouched and the card still counts as unsaved.
    const CardDocument card = m_view.Take();
    if (const MaybeRefusal refused = WriteCardFile(path, card)) {
        m_boxes.Warning(&m_window, QStringLiteral("保存できませんでした。\n") + refused->Message, AppTitle());
        return false;
    }
    m_kept = CardJson(card);
    SetPath(QFileInfo(path).absoluteFilePath());
    // Only a folder that took the card is where the next card dialog starts.
    m_folders.Used(FileFolders::Kind::Card, path);
    return true;
}

// Callers set m_kept first, so a listener that asks Unsaved on PathChanged gets the new answer.
// The signal is sent even when the path is the same.
void CardCommands::SetPath(const QString& path)
{
    m_path = path;
    emit PathChanged(path);
}

} // namespace perumoa
