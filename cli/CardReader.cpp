/*
 * Brings in the bytes of a card and passes them to the parser, from standard input or from a file.
 * When saved pages are allowed too, the content of each file decides, and a single file that is no
 * page is read a second time as a card.
 */
#include "cli/CardReader.h"

#include "formats/PageFiles.h"

#include <QByteArray>

#include "cli/Console.h"
#include "cli/PageInput.h"
#include "formats/CardFile.h"

namespace perumoa::cli {
namespace {

MaybeRefusal ReadStandardInput(QIODevice& input, QByteArray& bytes)
{
    if (!input.isReadable())
        return Refusal(QStringLiteral("標準入力: 開けません（%1）").arg(input.errorString()));
    // One byte more than the limit is asked for, so a card of exactly MaxCardBytes passes and a
    // longer one shows itself without being read whole.
    bytes = input.read(MaxCardBytes + 1);
    if (ReadFailed(input))
        return Refusal(QStringLiteral("標準入力: 読めません（%1）").arg(input.errorString()));
    if (bytes.size() > MaxCardBytes)
        return Refusal(QStringLiteral("標準入力: %1バイトを超えるのでカードではありません").arg(MaxCardBytes));
    return std::nullopt;
}

} // namespace

MaybeRefusal LoadCard(const QString& path, QIODevice& standardInput, CardInput& card)
{
    QByteArray bytes;
    if (auto refused = path == QLatin1StringView("-") ? ReadStandardInput(standardInput, bytes)
                                                      : ReadCardBytes(path, bytes))
        return refused;
    if (auto refused = ParseCard(bytes, CardFormatFor(path, bytes), card))
        return path == QLatin1StringView("-") ? refused : refused->At(path);
    return std::nullopt;
}

MaybeRefusal LoadCardOrPages(const QStringList& paths, FigureKind kind, QIODevice& standardInput,
                             CardInput& card)
{
    // Settled before the loop, which reads its paths as files and may read one twice; standard
    // input can be consumed only once.
    if (paths.size() == 1 && paths.first() == QLatin1StringView("-"))
        return LoadCard(paths.first(), standardInput, card);
    for (const QString& path : paths) {
        QByteArray bytes;
        // With one path a failure here is not final: LoadCard tries the file again and its answer
        // counts. With several, the first unreadable one ends the load.
        if (auto refused = ReadPageBytes(path, bytes))
            return paths.size() > 1 ? refused : LoadCard(path, standardInput, card);
        if (!IsPageBytes(bytes))
            return paths.size() > 1
                       ? Refusal(QStringLiteral("カードは1つだけ指定して下さい（Webページなら何枚でも）"))
                       : LoadCard(path, standardInput, card);
    }
    return LoadPageCard(paths, kind, card);
}

} // namespace perumoa::cli
