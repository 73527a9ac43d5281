#pragma once
// The result sheet Form2 "大予想結果発表！！！": the marks, the nine wide pairs, the long shots and
// their pairs with ◎, under the heading of the last imported race. Built once, when it is made.
#include <QDialog>

namespace perumoa {

struct PredictionResult;
struct RaceHeading;

class ResultSheet final : public QDialog {
public:
    ResultSheet(const PredictionResult& result, const RaceHeading& heading, QWidget* parent = nullptr);
};

} // namespace perumoa
