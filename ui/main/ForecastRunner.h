#pragma once
// The forecast command behind the forecast button: the progress animation, the reading of the
// grid, the scoring and the picks, the bar back to 0, then the result sheet shown modally.
#include <functional>

#include "engine/Forecast.h"
#include "engine/RaceHeading.h"

class QProgressBar;
class QWidget;

namespace perumoa {

class DialogRunner;
class MessageBoxes;

// The bar's range; the animation steps through every position of it.
inline constexpr int ProgressSteps = 7230;

struct SheetOutputs;

// Forecasts the race from the grid's cells on the window's card and shows its sheet under the
// heading. sheetOpening, when given, takes the forecast once the picks are made, just before the
// sheet is shown. With `outputs`, the sheet can be copied, saved and printed (SheetExport.h). A
// forecast that marks no horse bets nothing: a box says why, and there is neither sheet nor
// sheetOpening.
void RunForecast(const RaceCard& card, const RaceHeading& heading, const CardCells& cells, QProgressBar& bar,
                 DialogRunner& runner, MessageBoxes& boxes, QWidget* parent,
                 const SheetOutputs* outputs = nullptr,
                 const std::function<void(const RaceForecast&)>& sheetOpening = {});

} // namespace perumoa
