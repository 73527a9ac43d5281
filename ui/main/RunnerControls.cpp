/*
 * Builds the runner-count list and the three depth buttons on the given form and turns choices in
 * them into the signals RunnerCountChosen and RaceDepthChosen. It holds no count or depth of its
 * own: the widgets are the state, read back through Combo and RaceDepth. The free functions at the
 * end find and word a higher runner count when rows below the current one are filled.
 */
#include "ui/main/RunnerControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "engine/RaceCard.h"
#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

namespace perumoa {

RunnerControls::RunnerControls(QWidget& form) : QObject(&form)
{
    QGroupBox* count = MakeFrame(&form, QStringLiteral("FrameRunners"), QStringLiteral("出走馬数"),
                                 Colors::Red, TwRect(6060, 60, 1080, 1140));
    m_combo = new QComboBox(count);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setGeometry(TwRect(150, 480, 780, 330));
    m_combo->setFont(PGothic(9));
    m_combo->setEditable(false);
    m_combo->setToolTip(QStringLiteral("出走馬数"));
    // Entry 0 stands for MinListedRunners, so index and count differ by that offset throughout. Qt
    // makes the first entry added to an empty list current by itself.
    for (int n = MinListedRunners; n <= MaxRunners; ++n)
        m_combo->addItem(QString::number(n));
    // Connected after filling, so building the list chooses nothing.
    auto chosen = [this](int index) {
        // Index -1 means no entry is selected.
        if (index >= 0)
            emit RunnerCountChosen(index + MinListedRunners);
    };
    connect(m_combo, &QComboBox::currentIndexChanged, this, chosen);
    // Picking the entry already current fires only this signal; picking another fires both, so
    // receivers may get the same count twice.
    connect(m_combo, &QComboBox::activated, this, chosen);

    QGroupBox* depth = MakeFrame(&form, QStringLiteral("FrameDepth"), QStringLiteral("順位入力指定"),
                                 Colors::BrightGreen, TwRect(7200, 60, 1440, 1140));
    depth->setToolTip(QStringLiteral("前走データの最大数を選んで下さい"));
    m_depths = new QButtonGroup(this);
    m_depths->setExclusive(true);
    static const char* captions[3] = {"前3走", "前2走", "前1走"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = MakeOptionButton(depth, QStringLiteral("Option%1").arg(13 + i),
                                          QString::fromUtf8(captions[i]),
                                          TwRect(150, 240 + 285 * i, 1140, 270));
        // The button's id is its depth: i = 0 gives 3, i = 2 gives 1.
        m_depths->addButton(b, 3 - i);
        connect(b, &QPushButton::clicked, this, [this, depth = 3 - i] { emit RaceDepthChosen(depth); });
    }
    // Does not emit clicked, so the default depth is set without a RaceDepthChosen.
    m_depths->button(3)->setChecked(true);
}

void RunnerControls::SelectRunnerEntry(int index)
{
    m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? index : -1);
    // Emitted here as well because setCurrentIndex signals nothing when the entry is already
    // current.
    if (m_combo->currentIndex() >= 0)
        emit RunnerCountChosen(m_combo->currentIndex() + MinListedRunners);
}

int RunnerControls::RaceDepth() const
{
    const int id = m_depths->checkedId();
    // checkedId is -1 when no button is down; the depth is then 3.
    return id > 0 ? id : 3;
}

void RunnerControls::ShowRaceDepth(int depth)
{
    // An unknown depth finds no button and leaves the choice as it was.
    if (QAbstractButton* b = m_depths->button(depth))
        b->setChecked(true);
}

int RunnerCountAskedFor(const CardCells& cells, int runnerCount)
{
    const std::vector<int> below = FilledRowsBelow(cells, runnerCount);
    // Relies on the last row being the highest: for rows 12 and 14 below a count of 10, the answer
    // is 14.
    return below.empty() ? 0 : below.back();
}

QString RunnerCountRaisedText(int from, int to)
{
    // Each arg fills the lowest-numbered marker left, so `from` must come first.
    return QStringLiteral("出走頭数（%1頭）より下の行にも入力があるので、出走頭数を%2頭にしました。")
        .arg(from)
        .arg(to);
}

QString RunnerCountQuestionText(int from, int to)
{
    return QStringLiteral("出走頭数（%1頭）より下の行にも入力があります。出走頭数を%2頭にして予想しますか？")
        .arg(from)
        .arg(to);
}

} // namespace perumoa
