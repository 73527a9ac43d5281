#pragma once
// Loads a race card for the command line from a card file (JSON or CSV) or from standard input.
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "cli/CardInput.h"

namespace perumoa::cli {

// Reads and parses ("-" is `standardInput`) in the format its name or content says; refusals as
// the card file gives them, in Japanese, rows and horses counted from 1.
MaybeRefusal LoadCard(const QString& path, QIODevice& standardInput, CardInput& card);

// One card as LoadCard reads it, or the saved pages of a race (one or more, told by what they
// hold) made into a card with figures of the given kind. Two files that are not both pages are
// refused: one card is taken.
MaybeRefusal LoadCardOrPages(const QStringList& paths, FigureKind kind, QIODevice& standardInput,
                             CardInput& card);

} // namespace perumoa::cli
