/*
 * Builds a function that makes a result sheet, marks its hits and runs it. It holds the runner by
 * reference, so the runner must outlive it.
 */
#include "app/RecordSheetLink.h"

#include "ui/common/DialogRunner.h"
#include "ui/main/ResultSheetWindow.h"

namespace perumoa {

SheetOpener RecordSheetOpener(DialogRunner& runner)
{
    return [&runner](QWidget* parent, const PredictionResult& picks, const RaceHeading& heading,
                     const std::array<bool, 13>& hitRows) {
        ResultSheetWindow sheet(picks, heading, parent);
        sheet.MarkHits(hitRows);
        runner.Run(sheet);
    };
}

} // namespace perumoa
