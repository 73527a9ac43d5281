#pragma once
// The frames "出走馬数" (Combo1) and "順位入力指定" (Option13..Option15) of Form1.
#include <functional>

#include <QObject>

class QButtonGroup;
class QComboBox;
class QWidget;

namespace perumoa {

struct RaceCard;

class RunnerControls final : public QObject {
public:
    // `depthChosen` runs on every click of a depth button, also of the one already down.
    RunnerControls(QWidget& form, RaceCard& card, const std::function<void(int depth)>& depthChosen);

    // Selects Combo1's entry at `index` as the user would, which sets RunnerCount to index + 8;
    // an index outside the list leaves no entry selected and RunnerCount as it is.
    void SelectRunnerEntry(int index);

    // The depth of the button that is down: 3, 2 or 1.
    int RaceDepth() const;
    // Puts the button of `depth` down without running its click (the cells are set by the caller).
    void ShowRaceDepth(int depth);

    QComboBox* Combo() const { return m_combo; }

private:
    RaceCard& m_card;
    QComboBox* m_combo = nullptr;
    QButtonGroup* m_depths = nullptr;
};

} // namespace perumoa
