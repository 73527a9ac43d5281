// perumoa-cli card and result: a race taken from the pages saved from the race sites.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/PageInput.h"
#include "formats/CardJson.h"

namespace perumoa::cli {
namespace {

const char* const CardUsage =
    "usage: perumoa-cli card [--figures 着順|人気] PAGE...\n"
    "保存したWebページ（5走の出馬表、複勝オッズのページか JSON）からカードを作り、JSON で書きます。\n"
    "  --figures K   前3走の数字: 着順 か 人気（既定）\n";

const char* const ResultUsage = "usage: perumoa-cli result PAGE\n"
                                "保存した結果のページから、3着までの馬とワイドの払戻金を JSON で書きます。\n";

constexpr Output JsonOnly[] = {Output::Json};
// The flag after an option's name says whether it takes a value; --figures does.
constexpr OptionSpec CardOptions[] = {{"--figures", true}};
// From 1 to 64 pages may be named, since one card can be put together from several saved pages.
constexpr CommandSyntax CardSyntax{"card", JsonOnly, CardOptions, 1, 64, "PAGE（保存したWebページ）"};
constexpr CommandSyntax ResultSyntax{"result", JsonOnly, {}, 1, 1, "PAGE（保存した結果のページ）"};

} // namespace

std::vector<CommandSyntax> CardSyntaxes() { return {CardSyntax}; }
std::vector<CommandSyntax> ResultSyntaxes() { return {ResultSyntax}; }

// An absent option is no refusal and leaves `kind` alone, so the caller must set its default
// beforehand. A refused value leaves it alone too.
MaybeRefusal ReadFiguresOption(const ParsedArguments& parsed, FigureKind& kind)
{
    if (!parsed.HasValue("--figures"))
        return std::nullopt;
    const std::optional<FigureKind> chosen = FigureKindOption(parsed.Value("--figures"));
    if (!chosen)
        return Refusal(QStringLiteral("--figures: 着順 か 人気 を指定して下さい（%1 は使えません）")
                           .arg(parsed.Value("--figures")));
    kind = *chosen;
    return std::nullopt;
}

int RunCardCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, CardSyntax, CardUsage, console, parsed))
        return *ended;
    // Set before the option is read; this is what makes 人気 the default promised in the usage text.
    FigureKind kind = FigureKind::PopularityRank;
    if (auto refused = ReadFiguresOption(parsed, kind))
        return console.Fail(refused->Message);
    CardInput card;
    // Refusals from loading pass through ExitStatusOf, so a race without wide sale ends with its
    // own status, unlike a bad --figures value.
    if (auto refused = LoadPageCard(parsed.Words, kind, card))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    return console.Write(CardJson(card));
}

int RunResultCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, ResultSyntax, ResultUsage, console, parsed))
        return *ended;
    formats::ResultsPage page;
    // Taking the first word relies on ResultSyntax, which asks for exactly one; ReadArguments has
    // to run before this.
    if (auto refused = LoadResultPage(parsed.Words.first(), page))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    // The outcome's JSON gets its closing newline here.
    return console.Write(OutcomeJson(page.Outcome) + '\n');
}

} // namespace perumoa::cli
