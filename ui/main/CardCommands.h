#pragma once
// The card-file items of the ファイル menu: 新規, 開く, 上書き保存, 名前を付けて保存 and Webページから読込…,
// the opening of a file given on the command line or dropped on the window, the save question
// before the end, and the one step back from a change that replaced the card.
#include <functional>
#include <optional>

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>

#include "formats/CardDocument.h"
#include "formats/PlaceOddsPage.h"

class QWidget;

namespace perumoa {

class FileDialogs;
class FileFolders;
class MessageBoxes;

// The name a new card is offered under: "2026-02-08_京都11R" and the ending, the day the heading's
// own or `otherwise` (as the sheet's picture is named), "レースカード" for a card of no race.
QString SuggestedCardFileName(const RaceHeading& heading, const QDate& otherwise);

class CardCommands final : public QObject {
    Q_OBJECT
public:
    struct View {
        std::function<CardDocument()> Take;            // the card as the window holds it
        std::function<void(const CardDocument&)> Show; // the window as the card says
    };
    // The dialogs start in the folders of `folders`, which must outlive the commands.
    CardCommands(QWidget& window, MessageBoxes& boxes, std::function<FileDialogs&()> dialogs,
                 FileFolders& folders, View view);

    // An empty card in place of this one: no cell text, no odds, no heading, the runner count and
    // the depth as at start, no file. Input not yet saved is replaced only after OK to
    // "入力中のカードは保存されていません。破棄して新規作成しますか？". True when made.
    bool New();
    // Asks for a file, in the folder of the last card opened or saved (Documents before any), and
    // opens it.
    void Open();
    // Opens a card file; when it is no card, says why and changes nothing. Input not yet saved is
    // replaced only after OK to "破棄して開きますか？"; Cancel changes nothing. True when opened.
    bool OpenPath(const QString& path);
    // Asks for saved web pages of a race and fills the card from them.
    void OpenPages();
    // Fills the card from saved web pages of one race (see formats/PageCard.h), figures of the
    // window's figure kind: a new card without a file. A page that cannot be read, or pages that
    // make no one card (two races, two pages of a kind, a results page), are refused with the
    // reader's message and nothing changes. Input not yet saved is replaced only after OK to
    // "…破棄して読み込みますか？". Ctrl+Z takes the whole fill back. True when filled.
    // A place-odds page (or the odds JSON) alone fills the odds of the card in front instead, as
    // an odds import does (see OddsOntoCard): no question, the card keeps its file, and
    // odds of another race are refused naming both. Results pages alone go to whoever takes them
    // (OnResultsPages); without one they are refused.
    bool OpenPagePaths(const QStringList& paths);
    // Reads the odds file last put onto the card again, as OpenPagePaths does; false when there is none.
    bool RefreshOdds();
    // The odds file last put onto the card, or empty.
    QString OddsPath() const { return m_oddsPath; }
    // What takes saved results pages given as pages of a race; true when taken.
    void OnResultsPages(std::function<bool(const QStringList&)> take) { m_resultsPages = std::move(take); }
    // The day a card without one of its own is named under (the race day chosen at start-up).
    void OnRaceDay(std::function<QDate()> day) { m_raceDay = std::move(day); }
    // Saves to the card's own file, or asks for one as SaveAs does when it has none.
    bool Save();
    // Asks for a file (the card's own, or one named after the race in the folder of the last card
    // opened or saved) and saves there; a name typed without an ending gets ".perumoa".
    bool SaveAs();
    // Before the program ends: when input is not saved, 保存 (as Save does), 保存しない or キャンセル.
    // True when the end may go on; false on キャンセル and when the save was cancelled or failed.
    bool SaveBeforeEnd();

    // The file the card was last opened from or saved to; empty for a new card.
    QString CurrentPath() const { return m_path; }
    // The card as that file holds it (as CardJson writes it); empty for a new card.
    QByteArray SavedJson() const { return m_kept; }
    // Puts back a card kept against a crash: shown as it was typed, still belonging to its file
    // (`path`, empty for a new card) whose card is `saved`, so 上書き保存 writes there and what was
    // not yet saved still counts as unsaved.
    void Restore(const CardDocument& card, const QString& path, const std::optional<CardDocument>& saved);
    // The card differs from the file it was opened from or saved to; a new card, once a cell or the
    // heading holds something.
    bool Unsaved() const;

    // Runs a change that replaces much of the card at once (pages read, odds imported). When it
    // changed the card, the card, its file and what that file holds as they were before become the
    // one step that TakeBack puts back. True when kept.
    bool Undoable(const std::function<void()>& change);
    // Puts back the card before the last such change; false when there is none.
    bool TakeBack();
    bool CanTakeBack() const { return m_stepBack.has_value(); }
    // Any other change of the card: the step back would throw it away, so it is forgotten.
    void ForgetStepBack() { m_stepBack.reset(); }

signals:
    void PathChanged(const QString& path);
    // Odds from a file were put onto the card (OddsPath is the file).
    void OddsRead();
    // A change kept as the step back has replaced the card.
    void Replaced();

private:
    struct Kept {
        CardDocument Card;
        QString Path;
        QByteArray Json;
    };

    // True when nothing unsaved is at stake or the user agrees to let it go for `what`.
    bool MayDiscard(const QString& what);
    bool TakeOdds(const PlaceOddsPage& odds, const QString& path);
    bool SaveTo(const QString& path);
    void SetPath(const QString& path);

    QWidget& m_window;
    MessageBoxes& m_boxes;
    std::function<FileDialogs&()> m_dialogs;
    FileFolders& m_folders;
    View m_view;
    QString m_path;
    QByteArray m_kept; // the card as last opened or saved, as its file holds it; empty for a new card
    std::optional<Kept> m_stepBack;
    QString m_oddsPath;
    std::function<bool(const QStringList&)> m_resultsPages;
    std::function<QDate()> m_raceDay;
};

} // namespace perumoa
