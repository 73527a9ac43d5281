#include "ui/main/RecoveryKeeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "ui/common/MessageBoxes.h"
#include "ui/main/CardCommands.h"
#include "ui/main/MainWindow.h"

namespace perumoa {
namespace {

constexpr int WriteDelayMs = 1000;
// More windows than anyone runs at once; past them the card is not kept.
constexpr int MaxFiles = 64;

QString FileName(int number)
{
    return number == 1 ? QStringLiteral("recovery.json") : QStringLiteral("recovery-%1.json").arg(number);
}

std::unique_ptr<QLockFile> LockBeside(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Held for as long as the window runs, however long that is: only a lock whose process is gone
    // counts as stale.
    lock->setStaleLockTime(0);
    return lock;
}

QJsonObject CardObject(const CardDocument& card) { return QJsonDocument::fromJson(CardJson(card)).object(); }

MaybeRefusal CardFromObject(const QJsonValue& value, CardDocument& card)
{
    if (!value.isObject())
        return QStringLiteral("カード: JSON のオブジェクト { … } ではありません");
    return ParseJsonCard(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact), card);
}

} // namespace

QByteArray RecoveryJson(const RecoveredCard& kept)
{
    QJsonObject top;
    top[QStringLiteral("Card")] = CardObject(kept.Card);
    top[QStringLiteral("Path")] = kept.Path;
    top[QStringLiteral("Saved")] = kept.Saved ? QJsonValue(CardObject(*kept.Saved)) : QJsonValue();
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

MaybeRefusal ParseRecovery(QByteArrayView bytes, RecoveredCard& kept)
{
    const QJsonObject top = QJsonDocument::fromJson(bytes.toByteArray()).object();
    if (!top.contains(QStringLiteral("Card"))) {
        RecoveredCard bare;
        if (auto refused = ParseJsonCard(bytes, bare.Card))
            return refused;
        kept = std::move(bare);
        return std::nullopt;
    }
    RecoveredCard read;
    if (auto refused = CardFromObject(top[QStringLiteral("Card")], read.Card))
        return refused;
    read.Path = top[QStringLiteral("Path")].toString();
    if (top[QStringLiteral("Saved")].isObject()) {
        read.Saved.emplace();
        if (auto refused = CardFromObject(top[QStringLiteral("Saved")], *read.Saved))
            return refused;
    }
    kept = std::move(read);
    return std::nullopt;
}

QString RecoveryKeeper::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

RecoveryKeeper::RecoveryKeeper(MainWindow& window, MessageBoxes& boxes, QString folder)
    : QObject(&window), m_window(window), m_boxes(boxes), m_folder(std::move(folder))
{
    // A change starts the clock unless it runs already, so the last change of a burst of typing is
    // on disk at most a second later; the write itself is a few hundred bytes.
    m_timer.setSingleShot(true);
    m_timer.setInterval(WriteDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::Write);
    auto changed = [this] {
        if (m_keeping && !m_timer.isActive())
            m_timer.start();
    };
    connect(&window, &MainWindow::CardEdited, this, changed);
    // A save changes the file the card belongs to and what counts as saved.
    connect(&window.CardFiles(), &CardCommands::PathChanged, this, changed);
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RecoveryKeeper::Discard);
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::Claim()
{
    if (!m_lock && !ClaimLeftFile())
        ClaimFreeFile();
}

void RecoveryKeeper::OfferAndStart()
{
    Claim();
    if (m_lock && QFileInfo::exists(m_path)) {
        QByteArray bytes;
        RecoveredCard kept;
        if (!ReadCardBytes(m_path, bytes) && !ParseRecovery(bytes, kept)
            && !RunnerCountRefusal(kept.Card.RunnerCount)
            && m_boxes.Question(&m_window, QStringLiteral("前回の入力を復元しますか？"),
                                QStringLiteral("入力の復元"))
                   == MessageBoxes::Answer::Ok)
            m_window.CardFiles().Restore(kept.Card, kept.Path, kept.Saved);
        else
            QFile::remove(m_path);
    }
    Start();
}

void RecoveryKeeper::Start()
{
    Claim();
    m_keeping = m_lock != nullptr;
}

// Takes the lock of `path`; true when this window now holds it.
bool RecoveryKeeper::Claim(int number, const QString& path)
{
    std::unique_ptr<QLockFile> lock = LockBeside(path);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    m_path = path;
    m_number = number;
    return true;
}

// A file whose window is gone: its lock free, or held by a process that no longer runs.
bool RecoveryKeeper::ClaimLeftFile()
{
    for (int number = 1; number <= MaxFiles; ++number) {
        const QString path = QDir(m_folder).filePath(FileName(number));
        if (!QFileInfo::exists(path) || !Claim(number, path))
            continue;
        if (QFileInfo::exists(path))
            return true;
        Release(); // its window ended normally after the folder was listed
    }
    return false;
}

void RecoveryKeeper::ClaimFreeFile()
{
    QDir().mkpath(m_folder);
    for (int number = 1; number <= MaxFiles; ++number) {
        const QString path = QDir(m_folder).filePath(FileName(number));
        if (!Claim(number, path))
            continue;
        if (!QFileInfo::exists(path))
            return;
        // Left by another window that is gone: kept for the next start to offer.
        Release();
    }
}

void RecoveryKeeper::Discard()
{
    m_keeping = false;
    m_timer.stop();
    if (!m_lock)
        return;
    // The file goes before its lock, so a window starting now never finds it unheld.
    QFile::remove(m_path);
    Release();
}

void RecoveryKeeper::Release()
{
    m_lock.reset();
    m_path.clear();
    m_number = 0;
}

void RecoveryKeeper::Write()
{
    if (!m_keeping)
        return;
    const CardCommands& files = m_window.CardFiles();
    RecoveredCard kept{m_window.CurrentCard(), files.CurrentPath(), std::nullopt};
    if (!files.SavedJson().isEmpty()) {
        kept.Saved.emplace();
        (void)ParseJsonCard(files.SavedJson(), *kept.Saved);
    }
    // A failed write is tried again at the next change; typing goes on undisturbed.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(RecoveryJson(kept));
        (void)file.commit();
    }
}

} // namespace perumoa
