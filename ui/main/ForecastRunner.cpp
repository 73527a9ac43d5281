#include "ui/main/ForecastRunner.h"

#include <QProgressBar>

#include "ui/common/DialogRunner.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/ResultSheetWindow.h"
#include "ui/main/SheetExport.h"

namespace perumoa {

void RunForecast(const RaceCard& card, const RaceHeading& heading, const CardCells& cells, QProgressBar& bar,
                 DialogRunner& runner, MessageBoxes& boxes, QWidget* parent, const SheetOutputs* outputs,
                 const std::function<void(const RaceForecast&)>& sheetOpening)
{
    // The bar takes every position in turn; setValue repaints at once whenever the drawn bar moves.
    // No events are processed meanwhile, so the window takes no input until the sheet is closed.
    bar.setRange(0, ProgressSteps);
    for (int position = 1; position <= ProgressSteps; ++position)
        bar.setValue(position);

    const RaceForecast forecast = ForecastRace(cells, card);
    bar.setValue(0);
    if (const std::string none = NoMarkReason(forecast); !none.empty()) {
        boxes.Warning(parent,
                      QString::fromStdString(none)
                          + QStringLiteral("。印の付く馬がいないので、予想は記録しません。"),
                      AppTitle());
        return;
    }

    ResultSheetWindow sheet(forecast.Result, heading, parent);
    if (outputs)
        AttachSheetExport(sheet, BuildSheetCaptions(forecast.Result, heading), *outputs);
    if (sheetOpening)
        sheetOpening(forecast);
    runner.Run(sheet);
}

} // namespace perumoa
