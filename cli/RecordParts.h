#pragma once
// The parts of `perumoa-cli record` kept apart from its table of subcommands (RecordCommands.cpp):
// what was bought, and the export. Not for use outside cli/.
#include <QString>

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "record/RecordStore.h"

namespace perumoa::cli::record {

using Arguments = ParsedArguments;

// DATE VENUE RACE, the first three words of `command`, into the recorded race they name; refused
// when none is recorded there or the record cannot be read.
MaybeRefusal FindRace(const RecordStore& store, const QString& command, const Arguments& a, RaceKey& key,
                      qint64& id);

// "1-4 300円 1-2 200円"
QString BoughtCaption(const std::vector<BoughtPair>& pairs);

// record bought DATE VENUE RACE PAIRS [--replace] | --clear [--replace]
int Bought(RecordStore& store, const Arguments& a, Console& console);
// record export [--csv|--json]
int Export(RecordStore& store, const Arguments& a, Console& console);

} // namespace perumoa::cli::record
