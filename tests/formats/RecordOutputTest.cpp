// The record's list written a part at a time: every format byte for byte the list written whole,
// over several parts, one, and none.
#include <gtest/gtest.h>

#include <algorithm>

#include "formats/RecordOutput.h"

namespace perumoa {
namespace {

// The values depend only on i, so two calls with the same count give equal rows. The cycles have
// different lengths, which mixes rows with and without an outcome or a bought pair.
std::vector<RecordSummary> Rows(int count)
{
    std::vector<RecordSummary> rows;
    for (int i = 0; i < count; ++i) {
        RecordSummary row;
        row.Id = i + 1;
        // The day moves on after 36 rows, the venue alternates and the race runs from 1 to 12.
        // Rows 0 and 12 have the same key, so only Id tells them apart.
        row.Key = RaceKey{QDate(2026, 1, 1).addDays(i / 36),
                          i % 2 ? QStringLiteral("東京") : QStringLiteral("中山"), i % 12 + 1, 0};
        // The comma and the quotes make CSV and JSON escape the title.
        row.Title = QStringLiteral("レース, \"%1\"").arg(i);
        row.RunnerCount = 8 + i % 10;
        row.Marks = {1, 4, 2, static_cast<std::int16_t>(i % 7), 5};
        row.HasOutcome = i % 3 == 0;
        if (i % 5 == 0)
            row.Bought = {BoughtPair{1, 4, 300, 0, 0}};
        rows.push_back(row);
    }
    return rows;
}

TEST(RecordListParts, EachFormatWrittenInPartsIsTheWholeByteForByte)
{
    // The counts lie around the part size of 1000: none, one, one short of full, exactly full, and
    // two full parts with a half.
    for (const int count : {0, 1, 999, 1000, 2500}) {
        const std::vector<RecordSummary> rows = Rows(count);
        const struct {
            RecordListFormat format;
            QByteArray whole;
        } formats[] = {{RecordListFormat::Text, RecordListText(rows)},
                       {RecordListFormat::Json, RecordListJson(rows)},
                       {RecordListFormat::Csv, RecordListCsv(rows)}};
        for (const auto& f : formats) {
            SCOPED_TRACE(std::to_string(count) + " rows, format " + std::to_string(static_cast<int>(f.format)));
            QByteArray written;
            int parts = 0;
            EXPECT_TRUE(WriteRecordList(rows, f.format, [&](const QByteArray& part) {
                written += part;
                ++parts;
                return true;
            }));
            EXPECT_EQ(written, f.whole);
            // Rounded up, 1000 rows make one part and 2500 make three. An empty list would give 0,
            // but it is still written as one part.
            EXPECT_EQ(parts, std::max(1, (count + 999) / 1000));
        }
    }
}

TEST(RecordListParts, AWriteThatFailsStopsTheList)
{
    int parts = 0;
    EXPECT_FALSE(WriteRecordList(Rows(2500), RecordListFormat::Text, [&](const QByteArray&) {
        ++parts;
        // Returning false reports a failed write. The 2500 rows would need three parts, so a count
        // of 1 shows that no further part was tried.
        return false;
    }));
    EXPECT_EQ(parts, 1);
}

TEST(RecordExportParts, TheExportInPartsIsTheWholeByteForByte)
{
    std::vector<RecordedRace> races;
    for (const RecordSummary& row : Rows(7)) {
        RecordedRace race;
        race.Id = row.Id;
        race.Key = row.Key;
        race.Title = row.Title;
        race.RunnerCount = 8;
        race.Picks.MarkedHorses = row.Marks;
        race.Pairs = QStringList{QStringLiteral("1 - 4")};
        if (row.HasOutcome)
            race.Outcome = RaceOutcome{{1, 4, 2}, {{1, 4, 230}, {1, 2, 450}, {2, 4, 800}}, {}};
        races.push_back(race);
    }
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "JSON" : "CSV");
        const QByteArray whole = json ? RecordExportJson(races) : RecordExportCsv(races);
        QByteArray written;
        // Seven races in steps of three give parts of 3, 3 and 1. The first is marked by from == 0
        // and the last by 6 + 3 >= 7; std::min keeps its end within the list.
        for (std::size_t from = 0; from < races.size(); from += 3) {
            const std::vector<RecordedRace> part(
                races.begin() + static_cast<std::ptrdiff_t>(from),
                races.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(races.size(), from + 3)));
            written += RecordExportPart(part, json, from == 0, from + 3 >= races.size());
        }
        EXPECT_EQ(written, whole);
        // With no races, a single part that is both first and last must equal the whole empty
        // export.
        EXPECT_EQ(RecordExportPart({}, json, true, true), json ? RecordExportJson({}) : RecordExportCsv({}));
    }
}

} // namespace
} // namespace perumoa
