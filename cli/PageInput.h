#pragma once
// Saved web pages of a race as the command line takes them: the card they make and the result a
// results page holds.
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "engine/Judging.h"
#include "formats/ResultsPage.h"

namespace perumoa::cli {

// Whether the bytes are a page (markup or the odds JSON) rather than a card.
bool IsPageBytes(const QByteArray& bytes);

// "着順" or "人気" (and the card's words "着順位", "人気順位"); std::nullopt for anything else.
std::optional<FigureKind> FigureKindOption(const QString& text);

// "--figures 着順|人気" when given (forecast, card): `kind` set, or refused for another value.
MaybeRefusal ReadFiguresOption(const ParsedArguments& parsed, FigureKind& kind);

// The card of the pages (see formats/PageCard.h). Refusals name the file that was refused.
MaybeRefusal LoadPageCard(const QStringList& paths, FigureKind kind, CardInput& card);

// The results page: its race, its runner count and its result.
MaybeRefusal LoadResultPage(const QString& path, ResultsPage& page);

// Refused when the page names a race other than the one given (date "2026-12-13", venue name,
// race number), naming both.
MaybeRefusal CheckPageRace(const PageHeading& heading, const QString& date, const QString& venue, int race);

// {"Placed": [3, 9, 1], "Wide": [{"Pair": [3, 9], "Yen": 250}, ...]}, the Result of a backtest line.

} // namespace perumoa::cli
