// perumoa-cli card and result: a race taken from the pages saved from the race sites.
#include "cli/Commands.h"
#include "cli/PageInput.h"

namespace perumoa::cli {
namespace {

const char* const CardUsage =
    "usage: perumoa-cli card PAGE... [--figures 着順|人気]\n"
    "PAGE is a saved past-performance page (5走), a place-odds page (HTML or the odds JSON).\n"
    "  --figures 着順|人気   the figures of the last three runs: finishing positions or\n"
    "                        popularity ranks (人気, the default)\n";

const char* const ResultUsage =
    "usage: perumoa-cli result PAGE\n"
    "PAGE is a saved results page; prints the placed horses and the wide payouts.\n";

bool AskedForHelp(const QStringList& args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

} // namespace

MaybeRefusal TakeFiguresOption(QStringList& args, FigureKind& kind)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg != QStringLiteral("--figures") && !arg.startsWith(QStringLiteral("--figures=")))
            continue;
        QString value;
        if (arg.contains(u'=')) {
            value = arg.mid(arg.indexOf(u'=') + 1);
            args.remove(i);
        } else if (i + 1 < args.size()) {
            value = args[i + 1];
            args.remove(i, 2);
        } else {
            return Refusal(QStringLiteral("--figures: 着順 か 人気 を指定して下さい"));
        }
        const std::optional<FigureKind> chosen = FigureKindOption(value);
        if (!chosen)
            return Refusal(
                QStringLiteral("--figures: 着順 か 人気 を指定して下さい（%1 は使えません）").arg(value));
        kind = *chosen;
        --i;
    }
    return std::nullopt;
}

int RunCardCommand(const QStringList& arguments, Console& console)
{
    QStringList args = arguments;
    if (AskedForHelp(args))
        return console.Usage(CardUsage, true);
    FigureKind kind = FigureKind::PopularityRank;
    if (auto refused = TakeFiguresOption(args, kind))
        return console.Fail(refused->Message);
    for (const QString& arg : args)
        if (arg.startsWith(QStringLiteral("--")))
            return console.Fail(QStringLiteral("unknown option %1 (perumoa-cli card --help)").arg(arg));
    if (args.isEmpty())
        return console.Fail(QStringLiteral("card: PAGE needed (perumoa-cli card --help)"));
    CardInput card;
    if (auto refused = LoadPageCard(args, kind, card))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    return console.Write(CardJson(card));
}

int RunResultCommand(const QStringList& args, Console& console)
{
    if (AskedForHelp(args))
        return console.Usage(ResultUsage, true);
    if (args.size() != 1 || args.first().startsWith(QStringLiteral("--")))
        return console.Fail(QStringLiteral("result: one PAGE needed (perumoa-cli result --help)"));
    formats::ResultsPage page;
    if (auto refused = LoadResultPage(args.first(), page))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    return console.Write(OutcomeJson(page.Outcome) + '\n');
}

} // namespace perumoa::cli
