#pragma once
// Nothing typed is lost: while the user works, the card is kept in a recovery file in the user's
// data folder, written atomically within a second of a change. A normal end removes it; the next
// start after a crash or power loss offers it back.
//
// Each running window keeps a file of its own ("recovery.json", "recovery-2.json", …) and holds a
// lock beside it ("recovery.json.lock") for as long as it runs. A starting window offers only a
// file whose lock nobody holds: one left by a window that ended without tidying up. The lock of a
// process that no longer runs is taken over, and so is one that names this very process but no
// window of it (a new process can be handed the number of a killed one); a live window's file is
// never offered or removed.
#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "formats/CardDocument.h"
#include "formats/Refusal.h"

namespace perumoa {

class MainWindow;
class MessageBoxes;

// What a recovery file holds: the card as typed, the file it belongs to (empty for a new card) and
// that file's card as it was last opened or saved (none for a new card).
struct RecoveredCard {
    CardDocument Card;
    QString Path;
    std::optional<CardDocument> Saved;
};

// {"Card": {…a JSON card…}, "Path": "/home/…/東京11R.perumoa.json", "Saved": {…} or null}; a bare
// JSON card, as earlier versions kept it, is read as a card without a file.
QByteArray RecoveryJson(const RecoveredCard& kept);
MaybeRefusal ParseRecovery(QByteArrayView bytes, RecoveredCard& kept);

class RecoveryKeeper final : public QObject {
public:
    // The folder of the recovery files: QStandardPaths::AppDataLocation.
    static QString DefaultFolder();

    RecoveryKeeper(MainWindow& window, MessageBoxes& boxes, QString folder = DefaultFolder());
    ~RecoveryKeeper() override;

    // Takes this window's file before the window shows: one a window that is gone left, else a free
    // one. Once is enough; OfferAndStart and Start take it when this was not called.
    void Claim();

    // Once the main window is up: when a window that is gone left a recovery file, asks
    // "前回の入力を復元しますか？" naming the card (its heading or its file), title "入力の復元", OK
    // the default; OK puts the card back exactly, still belonging to its file, and keeps the card
    // from here on in that file. キャンセル leaves the file as it is, held by this window until its
    // normal end (offered again at the next start should this window not end normally), and keeps
    // the card in a free file. A file that is no longer a card is dropped without a word.
    void OfferAndStart();

    // Keeps the card from now on in a file of its own, without asking.
    void Start();

    // The normal end: no more writes, the window's file and the one it was declined removed, their
    // locks let go. Also done when the application quits.
    void Discard();

    // The file this window keeps; empty until it holds one.
    QString Path() const { return m_path; }
    // Which of the windows running at once this one is, from 1 ("recovery.json" 1,
    // "recovery-2.json" 2, …); 0 while it holds no file.
    int Number() const { return m_number; }

private:
    class HeldLock;
    bool Claim(int number, const QString& path);
    bool Offer(const RecoveredCard& kept);
    void SetAside();
    bool ClaimLeftFile();
    void ClaimFreeFile();
    void Release();
    void Write();

    MainWindow& m_window;
    MessageBoxes& m_boxes;
    QString m_folder;
    QString m_path;
    int m_number = 0;
    std::unique_ptr<HeldLock> m_lock;
    std::unique_ptr<HeldLock> m_declined; // the file left by a gone window whose card was declined
    QTimer m_timer;
    bool m_keeping = false;
};

} // namespace perumoa
