#pragma once
// A race card as the command line takes it, and how a command stops.
#include <functional>

#include <QString>

#include "formats/CardDocument.h"
#include "formats/Refusal.h"

namespace perumoa::cli {

// The card file's document: the window's cards and the command line's are one format.
using CardInput = CardDocument;

// Exit statuses of perumoa-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitUsage = 2; // refused input: bad card, bad arguments, unreadable file
// The result or the record could not be written: a refusal too, said in one line.
inline constexpr int ExitWriteFailed = 2;
inline constexpr int ExitNoWide = 3; // the imported race has fewer than nine runners

// A command stops on a refusal (formats/Refusal.h) with its message after "perumoa-cli: " and
// ExitUsage; a race without wide sale, which is no fault of the input, with ExitNoWide.
int ExitStatusOf(const Refusal& refusal);

// A change made to the loaded card before the forecast, such as odds taken from a file.
using CardTransform = std::function<MaybeRefusal(CardInput&)>;

} // namespace perumoa::cli
