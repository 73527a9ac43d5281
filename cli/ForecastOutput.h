#pragma once
// One forecast of a command-line card and its two renderings: the result sheet as plain text,
// and every working value as JSON.
#include <QByteArray>
#include <QString>

#include "cli/CardInput.h"
#include "engine/Forecast.h"
#include "engine/SheetCaptions.h"

namespace perumoa::cli {

// The forecast (its Result as the pick selection leaves it, before the sheet drops any) and its sheet.
struct ForecastReport : RaceForecast {
    SheetCaptions Sheet;
};

// From the cell texts to the captions, on a fresh state.
ForecastReport RunCardForecast(const CardInput& input);

// The forecast as every command makes it, refused where the window would stop or ask: a horse
// whose low place odds are above its high (naming the horses), and a forecast that marks no horse,
// which bets nothing (saying why).
MaybeRefusal ForecastCard(const CardInput& input, ForecastReport& report);

// The result sheet laid out in lines of UTF-8 text.
QByteArray ForecastText(const ForecastReport& report);

// RunnerCount, Runners (per horse 1..N its numbers and working values), Placing (places 1 to 18),
// RunLength, MarkedHorses, LongShots (the four × slots as the picks leave them), SheetLongShots
// (the × horses as the sheet shows them) and Sheet (the captions). Doubles read back exactly.
QByteArray ForecastJson(const ForecastReport& report);

// The sheet as CSV: a heading line "date,venue,race,title,◎,…" and a line per race, as
// `day --csv` and `forecast --csv` write them (a race without a number leaves "race" empty).
QByteArray ForecastCsvHeader();
QByteArray ForecastCsvLine(const QString& date, const RaceHeading& heading, const ForecastReport& report);

} // namespace perumoa::cli
