// A saved past-performance page of some 300 KB (18 horses with five runs each, wrapped in the
// scripts, styles and side blocks a real page carries) read into a card: target 10 ms.
#include <benchmark/benchmark.h>
#include <cstddef>

#include <string>

#include "formats/PageCard.h"

namespace {

using namespace perumoa;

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
        page += "<tr class=\"HorseList\"><td class=\"Waku\">" + std::to_string((h + 1) / 2)
                + "</td><td class=\"Waku Txt_C\">" + std::to_string(h)
                + "</td><td class=\"CheckMark\"></td><td class=\"Horse_Info\"><a href=\"/horse/"
                + std::to_string(h) + "\">ベンチマークホース</a></td>";
        for (int r = 0; r < 5; ++r)
            page += Run(h, r);
        page += "</tr>";
    }
    page += "</tbody></table>";
    while (page.size() < std::size_t{300} * 1024)
        page += Filler(static_cast<int>(page.size()));
    return page + "</body></html>";
}

void BM_PastPerformancePageToCard(benchmark::State& state)
{
    const std::string bytes = LargePage();
    for (auto _ : state) {
        formats::RacePage page;
        if (formats::ReadRacePage(bytes, page))
            state.SkipWithError("the page was refused");
        CardDocument card;
        if (formats::CardFromPages({std::move(page)}, FigureKind::FinishingPosition, card))
            state.SkipWithError("no card");
        benchmark::DoNotOptimize(card);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["KB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_PastPerformancePageToCard)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
