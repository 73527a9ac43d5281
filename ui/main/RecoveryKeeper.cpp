#include "ui/main/RecoveryKeeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>

#include "formats/CardFile.h"
#include "formats/CardJson.h"
#include "formats/CardRules.h"
#include "ui/common/MessageBoxes.h"
#include "ui/main/CardCommands.h"
#include "ui/main/CardView.h"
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

// The lock files the windows of this process hold.
QSet<QString>& HeldHere()
{
    static QSet<QString> held;
    return held;
}

// Whether a lock file's host is this machine. Host names are the same whatever their case, and on
// Windows a lock names %COMPUTERNAME% (upper case), not the host name QSysInfo gives.
bool ThisMachine(const QString& host)
{
    if (host.isEmpty())
        return true;
    for (const QString& name : {QSysInfo::machineHostName(), qEnvironmentVariable("COMPUTERNAME")})
        if (!name.isEmpty() && host.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A lock file naming this process, on this machine, that no window of it holds: a killed process
// left it, and this one was given its number (Windows after a reboot, Wine after a restart).
bool LeftUnderOurNumber(const QLockFile& lock, const QString& lockPath)
{
    qint64 pid = 0;
    QString host;
    return !HeldHere().contains(lockPath) && lock.getLockInfo(&pid, &host, nullptr)
           && pid == QCoreApplication::applicationPid() && ThisMachine(host);
}

QJsonObject CardObject(const CardDocument& card) { return QJsonDocument::fromJson(CardJson(card)).object(); }

MaybeRefusal CardFromObject(const QJsonValue& value, CardDocument& card)
{
    if (!value.isObject())
        return Refusal(QStringLiteral("カード: JSON のオブジェクト { … } ではありません"));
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

// The lock of one recovery file, held for as long as the window runs, however long that is: only a
// lock whose process is gone counts as stale. Letting it go removes the lock file.
class RecoveryKeeper::HeldLock {
public:
    static std::unique_ptr<HeldLock> Take(const QString& file)
    {
        auto held = std::unique_ptr<HeldLock>(new HeldLock(file));
        QLockFile& lock = held->m_lock;
        lock.setStaleLockTime(0);
        const bool taken = !HeldHere().contains(held->m_lockPath)
                           && (lock.tryLock(0)
                               || (LeftUnderOurNumber(lock, held->m_lockPath) && lock.removeStaleLockFile()
                                   && lock.tryLock(0)));
        if (!taken)
            return nullptr;
        HeldHere().insert(held->m_lockPath);
        return held;
    }
    ~HeldLock()
    {
        if (m_lock.isLocked())
            HeldHere().remove(m_lockPath);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    const QString& File() const { return m_file; }

private:
    explicit HeldLock(const QString& file)
        : m_file(file), m_lockPath(file + QStringLiteral(".lock")), m_lock(m_lockPath)
    {
    }

    QString m_file;
    QString m_lockPath;
    QLockFile m_lock;
};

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
        if (ReadCardBytes(m_path, bytes) || ParseRecovery(bytes, kept)
            || RunnerCountRefusal(kept.Card.RunnerCount))
            QFile::remove(m_path);
        else if (Offer(kept))
            m_window.CardFiles().Restore(kept.Card, kept.Path, kept.Saved);
        else
            SetAside();
    }
    Start();
}

bool RecoveryKeeper::Offer(const RecoveredCard& kept)
{
    QString text = QStringLiteral("前回の入力を復元しますか？");
    const QString name = CardTitle(kept.Card.Heading, kept.Path);
    if (!name.isEmpty())
        text += QStringLiteral("\n\n") + name;
    return m_boxes.Question(&m_window, text, QStringLiteral("入力の復元"), MessageBoxes::Answer::Ok)
           == MessageBoxes::Answer::Ok;
}

// The declined file stays as it is, held against other windows, and the card goes into a free file.
void RecoveryKeeper::SetAside()
{
    m_declined = std::move(m_lock);
    Release();
    ClaimFreeFile();
}

void RecoveryKeeper::Start()
{
    Claim();
    m_keeping = m_lock != nullptr;
}

// Takes the lock of `path`; true when this window now holds it.
bool RecoveryKeeper::Claim(int number, const QString& path)
{
    std::unique_ptr<HeldLock> lock = HeldLock::Take(path);
    if (!lock)
        return false;
    m_lock = std::move(lock);
    m_path = path;
    m_number = number;
    return true;
}

// A file whose window is gone: its lock free, or held by a process that no longer runs (or by this
// one's number, left by a killed process).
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
    // A file goes before its lock, so a window starting now never finds it unheld.
    if (m_declined) {
        QFile::remove(m_declined->File());
        m_declined.reset();
    }
    if (m_lock)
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
