#pragma once
// What every card a reader takes must be: one the grid can hold, and one the JSON writer and
// reader carry unchanged. Its runner count is checked where a card is used (7 to 18 runners).
#include <QList>
#include <QString>

#include "formats/CardJson.h"
#include "formats/CardRules.h"
#include "fuzz/FuzzCheck.h"

namespace perumoa::fuzz {

inline void CheckTakenCard(const CardDocument& card)
{
    Check(card.RaceDepth >= 1 && card.RaceDepth <= 3);
    const auto length = [](const std::string& text) {
        return static_cast<std::size_t>(QString::fromStdString(text).toUcs4().size());
    };
    for (const RunnerCells& row : card.Cells)
        for (int column = 0; column < CellsPerRow; ++column)
            Check(length(CellOf(row, column)) <= CellLength(column));
    Check(length(card.Heading.Title) <= TitleLength);
    const QByteArray written = CardJson(card);
    CardDocument back;
    Check(!ParseJsonCard(written, back));
    Check(CardJson(back) == written);
}

} // namespace perumoa::fuzz
