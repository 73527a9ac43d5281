#pragma once
// What every page reader must keep, whatever the bytes: a page read makes a card (or a result)
// that the card file writes and reads back, every number in range.
#include "formats/CardJson.h"
#include "formats/PageCard.h"
#include "formats/WideOddsText.h"
#include "fuzz/FuzzCheck.h"

namespace perumoa::fuzz {

inline void CheckCardOfPage(RacePage page)
{
    CardDocument card;
    card.RunnerCount = 12;
    if (CardFromPages({std::move(page)}, FigureKind::FinishingPosition, card)) {
        Check(card.RunnerCount == 12); // the card is left as it was
        return;
    }
    Check(card.RunnerCount >= 1 && card.RunnerCount <= MaxRunners);
    CardDocument back;
    Check(!ParseJsonCard(CardJson(card), back).has_value());
    Check(back.RunnerCount == card.RunnerCount);
}

// Odds put onto a typed card of a race: refused with the card as it was, or the card of the odds'
// field (wide odds alone: the card's own) that the card file takes back, its figures kept and the
// reply's wide odds its own.
inline void CheckOddsOntoCard(const PlaceOddsPage& odds)
{
    CardDocument card;
    card.RunnerCount = 12;
    card.Heading = {"中山", 11, "ペルモア記念", "2026-12-13"};
    card.Cells[1].Figure1 = "3";
    if (OddsOntoCard(odds, card)) {
        Check(card.RunnerCount == 12);
        return;
    }
    // A reply of the wide odds alone keeps the card's field; its pairs are within it.
    const int field = odds.HasPlaceOdds() ? odds.RunnerCount : 12;
    Check(card.RunnerCount == field && card.Cells[1].Figure1 == "3");
    Check(odds.Wide.empty() || card.WideOdds == WideOddsOfPage(odds));
    for (const WideOddsEntry& pair : odds.Wide)
        Check(pair.B <= field);
    CardDocument back;
    Check(!ParseJsonCard(CardJson(card), back).has_value());
}

inline void CheckHeading(const PageHeading& heading)
{
    Check(heading.Venue >= 0 && heading.Venue <= 10);
    Check(heading.Race >= 0 && heading.Race <= 12);
    Check(heading.Date.empty() || heading.Date.size() == 10);
    (void)HeadingName(heading);
}

} // namespace perumoa::fuzz
