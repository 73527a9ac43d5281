// perumoa-cli forecast: load the card, apply the options' changes to it, forecast, write.
#include <vector>

#include <QDate>
#include <QFileInfo>
#include <QString>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/CardReader.h"
#include "cli/Commands.h"
#include "cli/OddsOption.h"
#include "cli/PageInput.h"
#include "engine/SheetCaptions.h"
#include "formats/BetsOutput.h"
#include "formats/CardRules.h"
#include "formats/DayText.h"
#include "formats/ForecastOutput.h"

namespace perumoa::cli {
namespace {

// The limits and defaults in this text (7～18 runners, 100～1000000 yen, 1000 yen by default) are
// typed by hand, while the checks below use MinImportedRunners, MaxRunners, BudgetOfText and
// DefaultBudget. A change of those has to be repeated here.
const char* const ForecastUsage =
    "usage: perumoa-cli forecast [--json|--csv] [--runners N] [--odds FILE] CARD\n"
    "       perumoa-cli forecast [--json|--csv] --wide-odds FILE [--budget YEN] [--split "
    "均等|払戻均等|期待値] CARD\n"
    "       perumoa-cli forecast [--json|--csv] [--figures 着順|人気] PAGE...\n"
    "CARD は JSON か CSV のカード（名前が .csv なら CSV、ほかは中身で見分けます）、- は標準入力です。\n"
    "PAGE はそのレースの保存したWebページ（5走の出馬表、複勝オッズ）で、perumoa-cli card と同じです。\n"
    "  --json        結果表の代わりに予想のすべての値を JSON で書きます\n"
    "  --csv         結果表を CSV の1行で書きます（day --csv と同じ列）\n"
    "  --runners N   出走頭数（7～18）\n"
    "  --odds FILE   PAT98 のファイルから複勝オッズ、出走頭数、レース名を取り込みます\n"
    "  --figures K   Webページから: 着順 か 人気（既定）\n"
    "  --wide-odds FILE  ワイドのオッズ（「1-4 5.1-5.6」の行、表計算の列）で買い目を書きます\n"
    "  --budget YEN  買い目の予算（100～1000000円、100円単位、既定 1000）\n"
    "  --split S     予算の分け方: 均等（既定）、払戻均等、期待値\n"
    "  買い目はカードにワイドのオッズがあれば --budget か --split だけでも書きます。\n"
    "オプションはカードを読んだ後、指定した順に適用されます。\n";

constexpr Output Outputs[] = {Output::Text, Output::Json, Output::Csv};
// A new option needs a branch of its own in Transforms as well, since the loop there reads each
// name it does not test for as --runners.
constexpr OptionSpec Options[] = {{"--runners", true},   {"--odds", true},   {"--figures", true},
                                  {"--wide-odds", true}, {"--budget", true}, {"--split", true}};
// One card, or any number of pages of one race.
constexpr CommandSyntax Syntax{"forecast", Outputs, Options, 1, 64, "CARD（ファイル、または標準入力の -）"};

// The changes the options make to the loaded card, in the order they were given.
MaybeRefusal Transforms(const ParsedArguments& parsed, std::vector<CardTransform>& transforms)
{
    // The order decides which value stays: "--odds F --runners 15" with a file of 16 runners
    // forecasts 15, and "--runners 15 --odds F" forecasts 16, because each transform overwrites
    // the count left by the one before.
    for (const auto& [name, value] : parsed.ValuesInOrder) {
        if (name == QLatin1StringView("--figures") || name == QLatin1StringView("--budget")
            || name == QLatin1StringView("--split"))
            continue; // how pages are read and stakes split, not a change of the card
        if (name == QLatin1StringView("--wide-odds")) {
            // The file is opened only when the transform runs. Its odds are then read against the
            // runner count the card has at that moment, so a --runners or --odds that should count
            // for them has to be given before --wide-odds.
            transforms.push_back([path = value](CardInput& card) { return ApplyWideOddsFile(path, card); });
            continue;
        }
        if (name == QLatin1StringView("--odds")) {
            transforms.push_back([path = value](CardInput& card) { return ApplyOddsFile(path, card); });
            continue;
        }
        bool ok = false;
        const int runners = value.toInt(&ok);
        // Text that is no integer leaves ok false; 6 and 19 parse but fall outside 7～18. Both are
        // refused here, before a card is read.
        if (!ok || runners < MinImportedRunners || runners > MaxRunners)
            return Refusal(QStringLiteral("--runners: %1～%2 の整数で指定して下さい（%3）")
                               .arg(MinImportedRunners)
                               .arg(MaxRunners)
                               .arg(value));
        // Only the count changes. The cells of horses above the new count keep the texts they were
        // loaded with.
        transforms.push_back([runners](CardInput& card) -> MaybeRefusal {
            card.RunnerCount = runners;
            return std::nullopt;
        });
    }
    return std::nullopt;
}

// Called after the transforms, so that a card without a usable runner count can still get one from
// --runners or --odds. The text passed on tells the user of that option.
MaybeRefusal CheckRunnerCount(const CardInput& card)
{
    return CardRunnerCountRefusal(card, QStringLiteral("--runners N で指定できます"));
}

// The day of the race as the CSV line gives it: the card's own; for a card without one, that of
// its odds; for one with neither, the card file's, or today for standard input.
QString CardDate(const QString& path, const CardInput& card)
{
    const QDate file = path == QLatin1StringView("-") ? QDate::currentDate()
                                                      : QFileInfo(path).lastModified().date();
    return CardRaceDay(card.Heading, card.OddsFileTime, file).toString(Qt::ISODate);
}

// The 買い目 of the forecast: the card's wide odds (those of --wide-odds when given), the budget
// and the split.
MaybeRefusal PlanCardBets(const ParsedArguments& parsed, const CardInput& card, const ForecastReport& report,
                          BetsReport& bets)
{
    // Stays in force when only --split or --wide-odds is given; a typed budget replaces it only
    // once BudgetOfText has accepted it.
    int budget = DefaultBudget;
    if (parsed.HasValue("--budget")) {
        const std::string typed = parsed.Value("--budget").toStdString();
        const std::optional<int> yen = BudgetOfText(typed);
        if (!yen)
            return Refusal("--budget: " + BudgetRefusalText(typed));
        budget = *yen;
    }
    StakeSplit split = StakeSplit::Even;
    if (parsed.HasValue("--split")) {
        const std::optional<StakeSplit> named = StakeSplitNamed(parsed.Value("--split").toStdString());
        if (!named)
            return Refusal(
                QStringLiteral("--split: 均等、払戻均等、期待値 のどれかを指定して下さい（%1 は使えません）")
                    .arg(parsed.Value("--split")));
        split = *named;
    }
    // Tested on the card rather than on the option: --budget or --split alone is enough for a card
    // that carries its own wide odds, and is refused for one that has none.
    if (card.WideOdds.Empty())
        return Refusal(QStringLiteral("ワイドのオッズがありません（--wide-odds FILE で指定して下さい）"));
    // The chances come first because PlanBets weighs the picks of the forecast with them; both
    // stay in the report for the output.
    bets.Chances = ComputePairChances(report.Card);
    bets.Plan = PlanBets(report.Result, bets.Chances, card.WideOdds, budget, split);
    bets.OddsTime = card.WideOddsTime;
    return std::nullopt;
}

} // namespace

// Makes the forecast without the refusals of ForecastCard. The cast assigns just the RaceForecast
// part of the report, and the captions follow because they are built from the Result that this
// assignment fills.
ForecastReport RunCardForecast(const CardInput& input)
{
    ForecastReport report;
    static_cast<RaceForecast&>(report) = ForecastRace(input.Cells, input.RunnerCount);
    report.Sheet = BuildSheetCaptions(report.Result, input.Heading);
    return report;
}

// Reversed odds are looked for before the forecast, so that refusal leaves `report` as it was.
// Whether a horse is marked is known only afterwards, so that refusal comes with `report` already
// filled; callers must go by the return value.
MaybeRefusal ForecastCard(const CardInput& input, ForecastReport& report)
{
    if (const std::string reversed = ReversedOddsText(input.Cells, input.RunnerCount); !reversed.empty())
        return Refusal(QString::fromStdString(reversed) + QStringLiteral("下限と上限を確かめて下さい"));
    report = RunCardForecast(input);
    if (const std::string none = NoMarkReason(report); !none.empty())
        return Refusal(QString::fromStdString(none) + QStringLiteral("。印の付く馬がいないので予想しません"));
    return std::nullopt;
}

std::vector<CommandSyntax> ForecastSyntaxes() { return {Syntax}; }

int RunForecastCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    // A value here is the exit status of a command that is already over; `parsed` is used only
    // when there is none.
    if (const auto ended = ReadArguments(args, Syntax, ForecastUsage, console, parsed))
        return *ended;
    // Built before the card is loaded, so a wrong --runners ends the command without reading
    // standard input or a file.
    std::vector<CardTransform> transforms;
    if (auto refused = Transforms(parsed, transforms))
        return console.Fail(refused->Message + QStringLiteral("（使い方は perumoa-cli forecast --help）"));

    FigureKind figures = FigureKind::PopularityRank;
    if (auto refused = ReadFiguresOption(parsed, figures))
        return console.Fail(refused->Message);

    // Serves only the date of the CSV line: with several pages, the first one named stands for the
    // card file.
    const QString path = parsed.Words.first();
    CardInput card;
    if (auto refused = LoadCardOrPages(parsed.Words, figures, console.Input(), card))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    // The first refusal ends the command, and later options are not applied. ExitStatusOf keeps a
    // race without wide betting (ExitNoWide) apart from the other refusals.
    for (const CardTransform& transform : transforms)
        if (auto refused = transform(card))
            return console.Fail(refused->Message, ExitStatusOf(*refused));
    if (auto refused = CheckRunnerCount(card))
        return console.Fail(refused->Message, ExitStatusOf(*refused));

    ForecastReport report;
    if (auto refused = ForecastCard(card, report))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    // Any one of these three options turns the output from the result sheet into the bets. The
    // forecast has been made and accepted by now, so a race that marks no horse never gets as far
    // as a plan.
    if (parsed.HasValue("--wide-odds") || parsed.HasValue("--budget") || parsed.HasValue("--split")) {
        BetsReport bets;
        if (auto refused = PlanCardBets(parsed, card, report, bets))
            return console.Fail(refused->Message + QStringLiteral("（使い方は perumoa-cli forecast --help）"),
                                ExitUsage);
        return console.Write(parsed.Format == Output::Json  ? BetsJson(bets)
                             : parsed.Format == Output::Csv ? BetsCsv(bets)
                                                            : BetsText(bets));
    }
    // The text case leaves the switch for the return below it, so that the function ends in a
    // return whatever the format.
    switch (parsed.Format) {
    case Output::Json:
        return console.Write(ForecastJson(report));
    case Output::Csv:
        return console.Write(ForecastCsvHeader() + ForecastCsvLine(CardDate(path, card), card.Heading, report));
    case Output::Text:
        break;
    }
    return console.Write(ForecastText(report));
}

} // namespace perumoa::cli
