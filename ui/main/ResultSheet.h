#pragma once
// The result sheet Form2 "大予想結果発表！！！": the marks, the nine wide pairs, the long shots and
// their pairs with ◎, under the heading of the last imported race. Built once, when it is made.
#include <array>

#include <QDialog>

class QLabel;

namespace perumoa {

struct PredictionResult;
struct RaceHeading;

class ResultSheet final : public QDialog {
public:
    ResultSheet(const PredictionResult& result, const RaceHeading& heading, QWidget* parent = nullptr);

    // Shows which pairs hit, when the sheet is opened again from the record: rows 0 to 8 are the
    // nine pairs, 9 to 12 the ◎× rows. A hit row is drawn in yellow with red text.
    void MarkHits(const std::array<bool, 13>& rows);

private:
    std::array<QLabel*, 13> m_pairLabels{};
};

} // namespace perumoa
