// perumoa-cli card: a race's card made from the pages saved from the race sites.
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

constexpr Output JsonOnly[] = {Output::Json};
constexpr OptionSpec CardOptions[] = {{"--figures", true}};
// One to 64 pages. JSON is the only output, so it is the default: --json changes nothing and --csv
// is refused.
constexpr CommandSyntax CardSyntax{"card", JsonOnly, CardOptions, 1, 64, "PAGE（保存したWebページ）"};

} // namespace

std::vector<CommandSyntax> CardSyntaxes() { return {CardSyntax}; }

int RunCardCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, CardSyntax, CardUsage, console, parsed))
        return *ended;
    // Popularity is the default that the usage text promises when --figures is not given.
    FigureKind kind = FigureKind::PopularityRank;
    if (auto refused = ReadFiguresOption(parsed, kind))
        return console.Fail(refused->Message);
    CardInput card;
    // The status comes from the refusal itself, so a race without wide sale ends with ExitNoWide;
    // Fail alone would return ExitUsage.
    if (auto refused = LoadPageCard(parsed.Words, kind, card))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    return console.Write(CardJson(card));
}

} // namespace perumoa::cli
