#pragma once
// 結果入力: the recorded races, newest first, and for the selected one the horses placed first to
// third, the wide payouts and the horses that did not run (取消・除外), typed, pasted from a results page, or
// read from a saved results page opened (結果のページから読込…) or dropped on the window.
#include <QDialog>

#include <vector>

#include "engine/Judging.h"
#include "formats/DayResultsPage.h"
#include "formats/RaceTitleBlock.h"
#include "ui/common/FileDialogs.h"
#include "ui/record/RaceListModel.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace perumoa {

class FileDialogs;
class MessageBoxes;
class RecordStore;

class ResultEntryDialog final : public QDialog {
    Q_OBJECT
public:
    ResultEntryDialog(RecordStore& store, MessageBoxes& boxes, QWidget* parent = nullptr);

    QTableView* RaceList() const { return m_list; }
    QLineEdit* PlacedEdit() const { return m_placed; }
    QPlainTextEdit* WideEdit() const { return m_wide; }
    QLineEdit* ScratchedEdit() const { return m_scratched; }
    QPushButton* StoreButton() const { return m_storeButton; }
    QPushButton* ClearButton() const { return m_clearButton; }
    QPushButton* DeleteButton() const { return m_deleteButton; }
    QPushButton* PageButton() const { return m_pageButton; }

    // How 結果のページから読込… asks for the file; by default with QFileDialog. The dialogs must
    // outlive the window.
    void SetFileDialogs(FileDialogs& dialogs) { m_dialogs = &dialogs; }

    // Checks and stores what is typed for the selected race; false (with a message) if nothing was stored.
    bool StoreResult();
    // Mending: the selected race's result taken out, or the race deleted, each after a question.
    bool ClearResult();
    bool DeleteRace();
    void Reload();
    // Fills the placed horses and the wide payouts of the selected race from a saved results page;
    // not stored until 登録. With no race selected, the one recorded race the page is of (its day,
    // venue and race) is selected. Refused with a message, nothing changed, when the page cannot be
    // read, is of another race than the one selected, or of no race recorded (or of several: then
    // the race is to be chosen in the list). True when filled.
    bool TakeResultsPage(const QString& path);
    // One page as TakeResultsPage; several are stored at once, each for the one recorded race it
    // is of, after one question naming the races and the pages left out (not read, of no recorded
    // race or of several, a second page of one race). A day's 払戻一覧 among them enters every
    // recorded race of that day and venue it holds (a race whose result is in and differs asked
    // race by race, never overwritten silently), and says what it entered, found the same, kept
    // and found not recorded. True when filled or stored.
    bool TakeResultsPages(const QStringList& paths);

private:
    void ShowSelected();
    // The row selected in the list, or -1.
    int CurrentRow() const;
    void ShowOutcome(const RaceOutcome& outcome);
    qint64 RaceId(int row) const;
    // The race of a row as its record keeps it, and the rows a page's race can be.
    PageHeading RecordedHeading(int row) const;
    std::vector<int> RowsOf(const PageHeading& page) const;
    void Refuse(const QString& why);
    bool TakeDayPage(const DayResultsPage& day, const QString& fileName);

    RecordStore& m_store;
    MessageBoxes& m_boxes;
    QTableView* m_list = nullptr;
    RaceListModel* m_model = nullptr;
    QLabel* m_selected = nullptr;
    QLineEdit* m_placed = nullptr;
    QPlainTextEdit* m_wide = nullptr;
    QLineEdit* m_scratched = nullptr;
    QPushButton* m_storeButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_pageButton = nullptr;
    QtFileDialogs m_qtDialogs;
    FileDialogs* m_dialogs = &m_qtDialogs;
};

} // namespace perumoa
