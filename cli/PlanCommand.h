#pragma once
// perumoa-cli record's subcommands of a race day (cli/PlanCommand.cpp): the day's races and
// totals, its slips, a race's plan set from the command line, and the day's plans recorded as
// bought (bought --planned). The rest of record is cli/RecordCommand.cpp, which holds the table of subcommands.
#include "cli/Arguments.h"
#include "record/RecordStore.h"

namespace perumoa::cli {

// DATE VENUE RACE, the first three words, into the recorded race they name (RecordCommand.cpp).
MaybeRefusal FindRace(const RecordStore& store, const QString& command, const ParsedArguments& a,
                      RaceKey& key, qint64& id);

int RecordDay(RecordStore& store, const ParsedArguments& a, Console& console);
int RecordSlip(RecordStore& store, const ParsedArguments& a, Console& console);
int RecordPlan(RecordStore& store, const ParsedArguments& a, Console& console);
int RecordBoughtAsPlanned(RecordStore& store, const ParsedArguments& a, Console& console);

} // namespace perumoa::cli
