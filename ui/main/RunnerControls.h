#pragma once
// The main window's frames "出走馬数" (the runner-count list) and "順位入力指定" (the three depth
// buttons 前3走, 前2走, 前1走).
#include <QObject>
#include <QString>

#include "engine/RaceCard.h"

class QButtonGroup;
class QComboBox;
class QWidget;

namespace perumoa {

class RunnerControls final : public QObject {
    Q_OBJECT
public:
    explicit RunnerControls(QWidget& form);

    // Selects the runner-count list's entry at `index` as the user would, which chooses index + 8
    // runners; an index outside the list leaves no entry selected and chooses nothing.
    void SelectRunnerEntry(int index);

    // The depth of the button that is down: 3, 2 or 1.
    int RaceDepth() const;
    // Puts the button of `depth` down without running its click (the cells are set by the caller).
    void ShowRaceDepth(int depth);

    QComboBox* Combo() const { return m_combo; }

signals:
    // An entry of the runner-count list was chosen, by the user or through SelectRunnerEntry.
    void RunnerCountChosen(int runners);
    // A depth button was clicked, also the one already down.
    void RaceDepthChosen(int depth);

private:
    QComboBox* m_combo = nullptr;
    QButtonGroup* m_depths = nullptr;
};

// The runner count that rows filled below `runnerCount` ask for: the last of them (FilledRowsBelow),
// 0 when nothing stands below it.
int RunnerCountAskedFor(const CardCells& cells, int runnerCount);
// Said when a paste or an opened card filled rows below the runner count, which was raised.
QString RunnerCountRaisedText(int from, int to);
// Asked before a forecast that would leave filled rows out.
QString RunnerCountQuestionText(int from, int to);

} // namespace perumoa
