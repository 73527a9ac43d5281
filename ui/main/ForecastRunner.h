#pragma once
// The forecast command behind Command1: the progress animation, the reading of the grid, the
// scoring and the picks, the bar back to 0, then the result sheet shown modally.
#include "engine/RaceCard.h"

class QProgressBar;
class QWidget;

namespace perumoa {

struct SharedState;
class DialogRunner;

// The bar's range; the animation steps through every position of it.
inline constexpr int ProgressSteps = 7230;

struct SheetOutputs;

// With `outputs`, the sheet can be copied, saved and printed (SheetExport.h).
void RunForecast(SharedState& state, const CardCells& cells, QProgressBar& bar, DialogRunner& runner,
                 QWidget* parent, const SheetOutputs* outputs = nullptr);

} // namespace perumoa
