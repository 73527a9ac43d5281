#pragma once
// The method's figures over recorded races with results, and the running balance for the chart.
#include <vector>

#include "engine/Judging.h"
#include "record/RecordStore.h"

namespace perumoa {

struct RecordFigures {
    MethodFigures Totals;
    std::vector<std::int64_t> Balance; // return − stake after each race, in date order
};

RecordFigures FiguresOf(const std::vector<JudgedRow>& rows);

} // namespace perumoa
