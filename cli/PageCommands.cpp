// perumoa-cli card and result: a race taken from the pages saved from the race sites.
#include <cstdio>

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

int Write(const QByteArray& bytes)
{
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout)
            != static_cast<std::size_t>(bytes.size())
        || std::fflush(stdout) != 0)
        return Fail(QStringLiteral("cannot write the result"), ExitWriteFailed);
    return ExitOk;
}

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

int RunCardCommand(const QStringList& arguments)
{
    QStringList args = arguments;
    if (AskedForHelp(args)) {
        std::fputs(CardUsage, stdout);
        return ExitOk;
    }
    FigureKind kind = FigureKind::PopularityRank;
    if (auto refused = TakeFiguresOption(args, kind))
        return Fail(refused->Message);
    for (const QString& arg : args)
        if (arg.startsWith(QStringLiteral("--")))
            return Fail(QStringLiteral("unknown option %1 (perumoa-cli card --help)").arg(arg));
    if (args.isEmpty())
        return Fail(QStringLiteral("card: PAGE needed (perumoa-cli card --help)"));
    CardInput card;
    if (auto refused = LoadPageCard(args, kind, card))
        return Fail(refused->Message, ExitStatusOf(*refused));
    return Write(CardJson(card));
}

int RunResultCommand(const QStringList& args)
{
    if (AskedForHelp(args)) {
        std::fputs(ResultUsage, stdout);
        return ExitOk;
    }
    if (args.size() != 1 || args.first().startsWith(QStringLiteral("--")))
        return Fail(QStringLiteral("result: one PAGE needed (perumoa-cli result --help)"));
    formats::ResultsPage page;
    if (auto refused = LoadResultPage(args.first(), page))
        return Fail(refused->Message, ExitStatusOf(*refused));
    return Write(OutcomeJson(page.Outcome) + '\n');
}

} // namespace perumoa::cli
