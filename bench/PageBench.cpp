// A saved past-performance page of some 300 KB (18 horses with five runs each, wrapped in the
// scripts, styles and side blocks a real page carries) read into a card, and a results page of
// the same size in each layout read: target 10 ms each.
#include <benchmark/benchmark.h>
#include <cstddef>

#include <string>

#include "formats/PageCard.h"

namespace {

using namespace perumoa;

// One past run as a table cell. The place stands both in the cell's class and in the Num span, and
// the two must agree. The remainders keep places within 1 to 16 and popularity within 1 to 14:
// horse 1 in run 0 is 8th and 6th favourite. The date has a fixed 0 before the day, so run must
// stay below 9.
std::string Run(int horse, int run)
{
    const int place = (horse * 7 + run * 3) % 16 + 1;
    const int popularity = (horse * 5 + run) % 14 + 1;
    return "<td class=\"Past Ranking_" + std::to_string(place)
           + "\"><div class=\"Data_Item\"><div class=\"Data01\"><span>2026.10.0" + std::to_string(run + 1)
           + " 東京</span><span class=\"Num\">" + std::to_string(place)
           + "</span></div><div class=\"Data02\"><a href=\"/race/20260505081" + std::to_string(run)
           + "\">ベンチマーク特別</a></div><div class=\"Data05\">芝1800 1:47.3 <b>(34.5)</b></div>"
             "<div class=\"Data03\">16頭 "
           + std::to_string(horse) + "番 " + std::to_string(popularity)
           + "人 仮騎手 55.0</div><div class=\"Data06\">3-3-2 (36.1) 480(+4)</div></div></td>";
}

// About 8 KB of matter that holds no race data: a script whose strings contain tags, which a
// reader must not take for elements of the page, and a side list of links. The number only makes
// the script's variable name differ.
std::string Filler(int n)
{
    std::string filler = "<script type=\"text/javascript\">var data" + std::to_string(n) + " = [";
    for (int i = 0; i < 120; ++i)
        filler += "{\"id\": " + std::to_string(i) + ", \"name\": \"<span class='x'>項目</span>\"},";
    filler += "];</script><div class=\"SideBlock\"><ul>";
    for (int i = 0; i < 40; ++i)
        filler += "<li><a href=\"/news/" + std::to_string(i) + "\">お知らせ " + std::to_string(i) + "</a></li>";
    return filler + "</ul></div>";
}

// The title and canonical link come first, then six filler blocks, so the reader has to get past
// some 50 KB before it meets the table of horses. More filler follows the table.
std::string LargePage()
{
    std::string page =
        "<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"UTF-8\">"
        "<title>ベンチマーク記念 馬柱 | 2026年12月13日 東京11R</title>"
        "<link rel=\"canonical\" href=\"https://race.example/race/shutuba_past.html?race_id=202605050811\">"
        "<style>.HorseList td { padding: 2px; }</style></head><body>"
        "<div class=\"RaceList_NameBox\"><span class=\"RaceNum\">11R</span>"
        "<h1 class=\"RaceName\">ベンチマーク記念</h1></div>";
    for (int n = 0; n < 6; ++n)
        page += Filler(n);
    page += "<table id=\"sort_table\" class=\"Shutuba_Table Shutuba_Past5_Table\"><tbody>";
    for (int h = 1; h <= MaxRunners; ++h) {
        // Two horses share each first-column number: 1 and 2 get 1, 17 and 18 get 9. The second
        // column is the horse number itself.
        page += "<tr class=\"HorseList\"><td class=\"Waku\">" + std::to_string((h + 1) / 2)
                + "</td><td class=\"Waku Txt_C\">" + std::to_string(h)
                + "</td><td class=\"CheckMark\"></td><td class=\"Horse_Info\"><a href=\"/horse/"
                + std::to_string(h) + "\">ベンチマークホース</a></td>";
        for (int r = 0; r < 5; ++r)
            page += Run(h, r);
        page += "</tr>";
    }
    page += "</tbody></table>";
    // Whole blocks are added, so the page ends up to one block above 300 KB. The growing size
    // serves as a fresh number for each block.
    while (page.size() < std::size_t{300} * 1024)
        page += Filler(static_cast<int>(page.size()));
    return page + "</body></html>";
}

// Times both steps together, bytes to page and page to card. The page text is made once, outside
// the loop.
void BM_PastPerformancePageToCard(benchmark::State& state)
{
    const std::string bytes = LargePage();
    for (auto _ : state) {
        RacePage page;
        // A true value from either call means refusal, so the error is set when the call returns
        // something.
        if (ReadRacePage(bytes, page))
            state.SkipWithError("the page was refused");
        // Page and card are both new on each pass, since the page is given away with std::move.
        CardDocument card;
        if (CardFromPages({std::move(page)}, FigureKind::FinishingPosition, card))
            state.SkipWithError("no card");
        benchmark::DoNotOptimize(card);
    }
    // Total bytes over all passes, from which the library reports a rate per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["KB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_PastPerformancePageToCard)->Unit(benchmark::kMillisecond);

// The results page of each layout, its finishing table after some tables of other rows (lap
// times of class HorseList among them) and the page padded with filler to some 300 KB.
enum class ResultsLayout { Pc, Phone, Authority, PastRaces };

// The layouts share the head, the lap tables and the order of finish. They differ in how the
// finishing table is marked and in how the wide payouts are written. Phone and PastRaces have the
// same finishing table and differ only in the payouts.
std::string ResultsPage(ResultsLayout layout)
{
    std::string page =
        "<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"UTF-8\">"
        "<title>ベンチマーク記念 結果 | 2026年12月13日 東京11R</title>"
        "<link rel=\"canonical\" href=\"https://race.example/race/result.html?race_id=202605050811\">"
        "</head><body><div class=\"race_header\">2026年12月13日 5回東京4日 11レース</div>";
    for (int n = 0; n < 3; ++n) {
        page += Filler(n) + "<table class=\"HaronTime\"><tr><th>区間</th><th>タイム</th></tr>";
        // Lap rows start with a number from 1 to 12 and carry the row class that the Pc layout
        // gives its horses, so neither the class nor a leading number is enough to pick out the
        // finishing table.
        for (int i = 1; i <= 12; ++i)
            page += "<tr class=\"HorseList\"><td>" + std::to_string(i) + "</td><td>12.0</td><td>3</td></tr>";
        page += "</table>";
    }
    // Only Authority marks its place and horse number cells by class; in the others the column
    // headings tell which is which.
    const bool byClass = layout == ResultsLayout::Authority;
    page += std::string("<table class=\"RaceTable01 race_table_01\"><tr><th")
            + (byClass ? " class=\"place\"" : "") + ">着順</th><th>枠</th><th"
            + (byClass ? " class=\"num\"" : "") + ">馬番</th><th>馬名</th></tr>";
    // The order of finish is the horse numbers reversed: place 1 is horse 18, place 2 horse 17,
    // place 3 horse 16. The wide pairs below, 17-18, 16-18 and 16-17, are the pairs of these three
    // and must change along with this rule.
    for (int h = 1; h <= MaxRunners; ++h)
        page += std::string("<tr") + (layout == ResultsLayout::Pc ? " class=\"HorseList\"" : "") + "><td"
                + (byClass ? " class=\"place\"" : "") + "><div class=\"Rank\">" + std::to_string(h)
                + "</div></td><td>" + std::to_string((h + 1) / 2) + "</td><td"
                + (byClass ? " class=\"num\"" : "") + ">" + std::to_string(MaxRunners + 1 - h)
                + "</td><td>ベンチマークホース</td></tr>";
    page += "</table>";
    switch (layout) {
    case ResultsLayout::Pc:
    // Each pair is a list of its own, while the three payouts share one cell, parted by line
    // breaks and matched to the pairs by order.
    case ResultsLayout::Phone:
        page += "<table class=\"Payout_Detail_Table\"><tr class=\"Wide\"><th>ワイド</th><td class=\"Result\">"
                "<ul><li>17</li><li>18</li></ul><ul><li>16</li><li>18</li></ul><ul><li>16</li><li>17</li></"
                "ul></td>"
                "<td class=\"Payout\">250円<br />380円<br />1,990円</td></tr></table>";
        break;
    case ResultsLayout::Authority:
        // Here each pair stands beside its own payout, with the two numbers joined by a hyphen.
        page +=
            "<ul><li class=\"wide\"><dl><dt>ワイド</dt><dd><div class=\"line\"><div class=\"num\">17-18</div>"
            "<div class=\"yen\">250円</div></div><div class=\"line\"><div class=\"num\">16-18</div><div "
            "class=\"yen\">380円</div></div><div class=\"line\"><div class=\"num\">16-17</div><div "
            "class=\"yen\">1,990円</div></div></dd></dl></li></ul>";
        break;
    case ResultsLayout::PastRaces:
        // Pairs and payouts are two cells split by line breaks, with spaces around the hyphen and
        // no yen sign after the amounts.
        page += "<table class=\"pay_table_01\"><tr><th class=\"wide\">ワイド</th><td>17 - 18<br />16 - 18<br "
                "/>16 "
                "- 17</td><td>250<br />380<br />1,990</td></tr></table>";
        break;
    }
    while (page.size() < std::size_t{300} * 1024)
        page += Filler(static_cast<int>(page.size()));
    return page + "</body></html>";
}

void BM_ResultsPage(benchmark::State& state)
{
    const std::string bytes = ResultsPage(static_cast<ResultsLayout>(state.range(0)));
    for (auto _ : state) {
        RacePage page;
        // Index 2 is the kind of page expected here; a page read without refusal but as another
        // kind is an error too.
        if (ReadRacePage(bytes, page) || page.index() != 2)
            state.SkipWithError("the page was refused");
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["KB"] = static_cast<double>(bytes.size()) / 1024.0;
}
// The arguments 0 to 3 are cast to ResultsLayout, so a layout added to the enum needs a wider
// range here.
BENCHMARK(BM_ResultsPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
