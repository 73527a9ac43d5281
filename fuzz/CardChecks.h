#pragma once
// What every card a reader takes must be: one the grid can hold, and one the JSON writer and
// reader carry unchanged. Its runner count is checked where a card is used (7 to 18 runners).
#include <QList>
#include <QString>

#include "formats/CardFile.h"
#include "fuzz/FuzzCheck.h"

namespace perumoa::fuzz {

inline void CheckTakenCard(const CardDocument& card)
{
    Check(card.RaceDepth >= 1 && card.RaceDepth <= 3);
    const auto length = [](const std::string& text) { return QString::fromStdString(text).toUcs4().size(); };
    for (const RunnerCells& row : card.Cells) {
        Check(length(row.Figure3) <= 2 && length(row.Figure2) <= 2 && length(row.Figure1) <= 2);
        Check(length(row.OddsLow) <= 5 && length(row.OddsHigh) <= 5);
    }
    const QByteArray written = CardJson(card);
    CardDocument back;
    Check(!ParseJsonCard(written, back));
    Check(CardJson(back) == written);
}

} // namespace perumoa::fuzz
