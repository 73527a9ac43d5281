#include "cli/CardReader.h"

#include <QByteArray>
#include <QFile>

#include "cli/PageInput.h"

namespace perumoa::cli {
namespace {

MaybeRefusal ReadStandardInput(QByteArray& bytes)
{
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly))
        return QStringLiteral("標準入力: 開けません（%1）").arg(file.errorString());
    bytes = file.read(MaxCardBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("標準入力: 読めません（%1）").arg(file.errorString());
    if (bytes.size() > MaxCardBytes)
        return QStringLiteral("標準入力: %1バイトを超えるのでカードではありません").arg(MaxCardBytes);
    return std::nullopt;
}

} // namespace

MaybeRefusal LoadCard(const QString& path, CardInput& card)
{
    QByteArray bytes;
    if (auto refused = path == QLatin1StringView("-") ? ReadStandardInput(bytes) : ReadCardBytes(path, bytes))
        return refused;
    return ParseCard(bytes, CardFormatFor(path, bytes), card);
}

MaybeRefusal LoadCardOrPages(const QStringList& paths, FigureKind kind, CardInput& card)
{
    if (paths.size() == 1 && paths.first() == QLatin1StringView("-"))
        return LoadCard(paths.first(), card);
    for (const QString& path : paths) {
        QByteArray bytes;
        if (auto refused = ReadPageBytes(path, bytes))
            return paths.size() > 1 ? refused : LoadCard(path, card);
        if (!IsPageBytes(bytes))
            return paths.size() > 1
                       ? Refusal(QStringLiteral("カードは1つだけ指定して下さい（Webページなら何枚でも）"))
                       : LoadCard(path, card);
    }
    return LoadPageCard(paths, kind, card);
}

} // namespace perumoa::cli
