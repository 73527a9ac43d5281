#pragma once
// Nothing typed is lost: while the user works, the card is kept in a recovery file in the user's
// data folder, written atomically within a second of a change. A normal end removes it; the next
// start after a crash or power loss offers it back.
#include <QObject>
#include <QString>
#include <QTimer>

namespace perumoa {

class MainWindow;
class MessageBoxes;

class RecoveryKeeper final : public QObject {
public:
    // The recovery file: "recovery.json" in QStandardPaths::AppDataLocation.
    static QString DefaultPath();

    RecoveryKeeper(MainWindow& window, MessageBoxes& boxes, QString path = DefaultPath());

    // Once the main window is up: when a recovery file is there, asks "前回の入力を復元しますか？"
    // (title "入力の復元"); OK puts the card back exactly, Cancel drops the file. A file that is no
    // longer a card is dropped without a word. Then keeps the card from here on.
    void OfferAndStart();

    // Keeps the card from now on, without asking.
    void Start();

    // The normal end: no more writes, the file removed. Also done when the application quits.
    void Discard();

    QString Path() const { return m_path; }

private:
    void Write();

    MainWindow& m_window;
    MessageBoxes& m_boxes;
    QString m_path;
    QTimer m_timer;
    bool m_keeping = false;
};

} // namespace perumoa
