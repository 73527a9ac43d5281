#include "ui/main/RecoveryKeeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "patdata/CardFile.h"
#include "ui/common/MessageBoxes.h"
#include "ui/main/MainWindow.h"

namespace perumoa {
namespace {

constexpr int WriteDelayMs = 1000;

} // namespace

QString RecoveryKeeper::DefaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery.json"));
}

RecoveryKeeper::RecoveryKeeper(MainWindow& window, MessageBoxes& boxes, QString path)
    : QObject(&window), m_window(window), m_boxes(boxes), m_path(std::move(path))
{
    // A change starts the clock unless it runs already, so the last change of a burst of typing is
    // on disk at most a second later; the write itself is a few hundred bytes.
    m_timer.setSingleShot(true);
    m_timer.setInterval(WriteDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::Write);
    connect(&window, &MainWindow::CardEdited, this, [this] {
        if (m_keeping && !m_timer.isActive())
            m_timer.start();
    });
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RecoveryKeeper::Discard);
}

void RecoveryKeeper::OfferAndStart()
{
    if (QFileInfo::exists(m_path)) {
        CardDocument card;
        if (!ReadCardFile(m_path, card) && card.RunnerCount >= MinImportedRunners
            && card.RunnerCount <= MaxRunners
            && m_boxes.Question(&m_window, QStringLiteral("前回の入力を復元しますか？"),
                                QStringLiteral("入力の復元"))
                   == MessageBoxes::Answer::Ok)
            m_window.ShowCard(card);
        else
            QFile::remove(m_path);
    }
    Start();
}

void RecoveryKeeper::Start() { m_keeping = true; }

void RecoveryKeeper::Discard()
{
    m_keeping = false;
    m_timer.stop();
    QFile::remove(m_path);
}

void RecoveryKeeper::Write()
{
    if (!m_keeping)
        return;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A failed write is tried again at the next change; typing goes on undisturbed.
    (void)WriteCardFile(m_path, m_window.CurrentCard());
}

} // namespace perumoa
