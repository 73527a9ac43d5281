#pragma once
// The menu 記録 of the main window: 結果入力 and 成績, shown before ヘルプ.
#include <QObject>
#include <QStringList>

#include "ui/record/StatsDialog.h"

class QAction;
class QMenuBar;
class QWidget;

namespace perumoa {

class DialogRunner;
class FileDialogs;
class MessageBoxes;
class RecordStore;

class RecordMenu final : public QObject {
    Q_OBJECT
public:
    RecordMenu(QWidget& window, QMenuBar& bar, RecordStore& store, MessageBoxes& boxes, DialogRunner& runner,
               SheetOpener openSheet);

    QAction* ResultEntryAction() const { return m_resultEntry; }
    QAction* StatsAction() const { return m_stats; }

    // 結果入力, with saved results pages read first as it reads them dropped on it (the race of a
    // single page chosen); false when the record is not open.
    bool OpenResultEntry(const QStringList& pages);
    // The file dialogs 結果入力 uses from now on (the program's, sharing the page folder); by
    // default its own.
    void SetFileDialogs(FileDialogs& dialogs) { m_dialogs = &dialogs; }

private:
    bool RecordOpen();

    QWidget& m_window;
    RecordStore& m_store;
    MessageBoxes& m_boxes;
    DialogRunner& m_runner;
    SheetOpener m_openSheet;
    FileDialogs* m_dialogs = nullptr;
    QAction* m_resultEntry = nullptr;
    QAction* m_stats = nullptr;
};

} // namespace perumoa
