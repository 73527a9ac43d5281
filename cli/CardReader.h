#pragma once
// Loads a race card for the command line from a card file (JSON or CSV) or from standard input.
#include <QString>

#include "cli/CardInput.h"

namespace perumoa::cli {

// Reads and parses ("-" is standard input) in the format its name or content says; refusals as
// the card file gives them, in Japanese, rows and horses counted from 1.
MaybeRefusal LoadCard(const QString& path, CardInput& card);

} // namespace perumoa::cli
