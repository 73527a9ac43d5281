#pragma once
// A forecast as perumoa-cli writes it: the result sheet as plain text, every working value as
// JSON, and the sheet as CSV columns, the same in every export (day --csv, forecast --csv, record
// export): the marks, the × rows and the pair rows, one column each, as the sheet shows them.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "engine/Forecast.h"
#include "engine/Picks.h"
#include "engine/SheetCaptions.h"

namespace perumoa {

// The forecast (its Result as the pick selection leaves it, before the sheet drops any) and its sheet.
struct ForecastReport : RaceForecast {
    SheetCaptions Sheet;
};

// The result sheet laid out in lines of UTF-8 text.
QByteArray ForecastText(const ForecastReport& report);

// RunnerCount, Runners (per horse 1..N its numbers and working values), Placing (places 1 to 18),
// RunLength, MarkedHorses, LongShots (the four × slots as the picks leave them), SheetLongShots
// (the × horses as the sheet shows them) and Sheet (the captions). Doubles read back exactly.
QByteArray ForecastJson(const ForecastReport& report);

// ◎ ○ ▲ △1 △2, ×1..×4, the nine pairs (◎○ ◎▲ ○▲ ◎△ ◎△ ○△ ○△ ▲△ ▲△) and ◎×1..◎×4.
QStringList SheetColumnNames();

// The horse numbers and pairs ("3 - 12") of the sheet's rows; a row the sheet shows as "-" is an
// empty field, and the × rows move up as on the sheet.
QStringList SheetColumns(const PredictionResult& result);

// The sheet as CSV: a heading line "date,venue,race,title,◎,…" and a line per race, as
// `day --csv` and `forecast --csv` write them (a race without a number leaves "race" empty).
QByteArray ForecastCsvHeader();
QByteArray ForecastCsvLine(const QString& date, const RaceHeading& heading, const ForecastReport& report);

} // namespace perumoa
