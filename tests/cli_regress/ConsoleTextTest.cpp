// What a console window is given on Windows: the UTF-8 a command writes, as UTF-16 text, whatever
// the pieces it comes in.
#include <gtest/gtest.h>

#include "cli/Console.h"

namespace perumoa::cli {
namespace {

TEST(ConsoleText, CharactersCutBetweenWritesComeWholeWithTheNext)
{
    const QByteArray sheet = QStringLiteral("◎ 3 サクラ\n東京11R ジャパンカップ\n").toUtf8();
    // Every way of cutting the text in two, and a byte at a time.
    for (qsizetype cut = 0; cut <= sheet.size(); ++cut) {
        ConsoleText text;
        QString shown = text.Take(sheet.first(cut));
        shown += text.Take(sheet.sliced(cut));
        EXPECT_EQ(shown, QString::fromUtf8(sheet)) << "cut at " << cut;
    }
    ConsoleText text;
    QString shown;
    for (const char byte : sheet)
        shown += text.Take(QByteArrayView(&byte, 1));
    EXPECT_EQ(shown, QString::fromUtf8(sheet));
}

TEST(ConsoleText, BytesThatAreNoUtf8ShowAsReplacementCharacters)
{
    ConsoleText text;
    EXPECT_EQ(text.Take(QByteArrayLiteral("a\x82\xa0z")), QStringLiteral("a\uFFFD\uFFFDz"));
}

} // namespace
} // namespace perumoa::cli
