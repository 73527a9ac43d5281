#pragma once
// 結果入力: the recorded races, newest first, and for the selected one the horses placed first to
// third and the wide payouts, typed or pasted from a results page.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace perumoa {

class MessageBoxes;
class RecordStore;

class ResultEntryDialog final : public QDialog {
    Q_OBJECT
public:
    ResultEntryDialog(RecordStore& store, MessageBoxes& boxes, QWidget* parent = nullptr);

    QTableWidget* RaceList() const { return m_list; }
    QLineEdit* PlacedEdit() const { return m_placed; }
    QPlainTextEdit* WideEdit() const { return m_wide; }
    QPushButton* StoreButton() const { return m_storeButton; }
    QPushButton* ClearButton() const { return m_clearButton; }
    QPushButton* DeleteButton() const { return m_deleteButton; }

    // Checks and stores what is typed for the selected race; false (with a message) if nothing was stored.
    bool StoreResult();
    // Mending: the selected race's result taken out, or the race deleted, each after a question.
    bool ClearResult();
    bool DeleteRace();
    void Reload();

private:
    void ShowSelected();
    qint64 RaceId(int row) const;

    RecordStore& m_store;
    MessageBoxes& m_boxes;
    QTableWidget* m_list = nullptr;
    QLabel* m_selected = nullptr;
    QLineEdit* m_placed = nullptr;
    QPlainTextEdit* m_wide = nullptr;
    QPushButton* m_storeButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
};

// "◎3 ○7 ▲12 △1 △5"
QString MarksCaption(const std::array<std::int16_t, 5>& marks);

} // namespace perumoa
