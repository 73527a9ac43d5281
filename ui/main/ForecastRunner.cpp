#include "ui/main/ForecastRunner.h"

#include <QProgressBar>

#include "engine/Forecast.h"
#include "patdata/SharedState.h"
#include "ui/common/DialogRunner.h"
#include "ui/main/ResultSheet.h"
#include "ui/main/SheetExport.h"

namespace perumoa {

void RunForecast(SharedState& state, const CardCells& cells, QProgressBar& bar, DialogRunner& runner,
                 QWidget* parent, const SheetOutputs* outputs)
{
    // The bar takes every position in turn; setValue repaints at once whenever the drawn bar moves.
    // No events are processed meanwhile, so the window takes no input until the sheet is closed.
    bar.setRange(0, ProgressSteps);
    for (int position = 1; position <= ProgressSteps; ++position)
        bar.setValue(position);

    RunForecastCore(cells, state.Card, state.Score, state.Result);
    bar.setValue(0);

    ResultSheet sheet(state.Result, state.Heading, parent);
    if (outputs)
        AttachSheetExport(sheet, BuildSheetCaptions(state.Result, state.Heading), *outputs);
    runner.Run(sheet);
}

} // namespace perumoa
