#pragma once
#include <QStringList>

namespace perumoa::cli {

// Each takes the arguments after its own name and returns the exit status.
int RunForecastCommand(const QStringList& args);
int RunScanCommand(const QStringList& args);
int RunImportCommand(const QStringList& args);
int RunBacktestCommand(const QStringList& args);
int RunRecordCommand(const QStringList& args);

} // namespace perumoa::cli
