#pragma once
// 成績 opens a recorded race's sheet: the main window's result sheet, its hits marked, shown
// through the program's dialog runner.
#include "ui/record/StatsDialog.h"

namespace perumoa {

class DialogRunner;

SheetOpener RecordSheetOpener(DialogRunner& runner);

} // namespace perumoa
