#include "cli/Commands.h"

#include <cstdio>

namespace perumoa::cli {

int Fail(const QString& message, int status)
{
    std::fprintf(stderr, "perumoa-cli: %s\n", message.toUtf8().constData());
    return status;
}

namespace {

const char* const ForecastForms[] = {"forecast [--json] [--csv] [--runners N] [--odds FILE] CARD",
                                     "forecast [--json] [--figures 着順|人気] PAGE..."};
const char* const ScanForms[] = {"scan FOLDER"};
const char* const ImportForms[] = {"import FOLDER VENUE RACE", "import FILE"};
const char* const BacktestForms[] = {"backtest [--json] FILE"};
const char* const RecordForms[] = {"record [--db FILE] list|result|stats|export ... (record --help)"};
const char* const CardForms[] = {"card PAGE... [--figures 着順|人気]"};
const char* const ResultForms[] = {"result PAGE"};
const char* const DayForms[] = {"day FOLDER [--odds PAT98_FOLDER] [--json|--csv]"};

const Command Table[] = {
    {"forecast", ForecastForms, "CARD is a JSON (or CSV) file, or - for standard input.", RunForecastCommand},
    {"scan", ScanForms, nullptr, RunScanCommand},
    {"import", ImportForms, nullptr, RunImportCommand},
    {"backtest", BacktestForms, nullptr, RunBacktestCommand},
    {"record", RecordForms, nullptr, RunRecordCommand},
    {"card", CardForms,
     "PAGE is a saved web page of the race: past performances (5走), place odds or results.", RunCardCommand},
    {"result", ResultForms, nullptr, RunResultCommand},
    {"day", DayForms, "day forecasts every card (*.json, *.csv) in FOLDER in race order.", RunDayCommand},
};

} // namespace

std::span<const Command> AllCommands() { return Table; }

const Command* FindCommand(const QString& name)
{
    for (const Command& command : Table)
        if (name == QLatin1String(command.Name))
            return &command;
    return nullptr;
}

std::string UsageText()
{
    std::string text;
    std::string notes;
    for (const Command& command : Table) {
        for (const char* form : command.Forms)
            text += std::string(text.empty() ? "usage: " : "       ") + "perumoa-cli " + form + "\n";
        if (command.Note)
            notes += std::string(command.Note) + "\n";
    }
    return text + notes;
}

} // namespace perumoa::cli
