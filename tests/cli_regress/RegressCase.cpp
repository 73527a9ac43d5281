/*
 * Turns the text of a .test file into a list of cases in one forward pass. A case line opens an
 * entry, and the lines after it fill that entry until the next case line. The main loop, the block
 * reader and the error maker share one line index, so a block carries the loop past its own lines
 * and an error names the line being read. The first bad line ends the reading and drops the cases
 * gathered so far.
 */
#include "tests/cli_regress/RegressCase.h"

namespace perumoa::test {

// `error` is written only on a refusal and is not cleared on success, so callers pass an empty
// string and test it afterwards.
QList<RegressCase> ReadRegressCases(const QByteArray& text, QString& error)
{
    const QList<QByteArray> lines = text.split('\n');
    QList<RegressCase> cases;
    int i = 0;
    const auto fail = [&](const QString& why) {
        error = QStringLiteral("%1行目: %2").arg(i + 1).arg(why);
        return QList<RegressCase>();
    };
    // The lines after the current one up to "end", each with its line feed.
    const auto block = [&](QByteArray& out) {
        // On success i is left on the "end" line, and the main loop's own step moves past it.
        const int start = i;
        out.clear();
        for (++i; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            if (line == "end")
                return true;
            out += line + '\n';
        }
        // With no "end", i returns to the opening line so that the error points there and not at
        // the end of the text.
        i = start;
        return false;
    };
    for (; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1));
        if (word == "case") {
            RegressCase c;
            c.What = rest;
            c.Line = i + 1;
            cases.append(c);
            continue;
        }
        if (cases.isEmpty())
            return fail(QStringLiteral("case の前に %1 があります").arg(QString::fromUtf8(word)));
        RegressCase& c = cases.last();
        bool ok = true;
        if (word == "run") {
            c.Command = rest.split(u' ', Qt::SkipEmptyParts);
        } else if (word == "file") {
            RegressFile file{rest, {}};
            ok = !rest.isEmpty() && block(file.Bytes);
            c.Files.append(file);
        } else if (word == "folder") {
            c.Folders.append(rest);
            ok = !rest.isEmpty();
        } else if (word == "stdin") {
            ok = rest.isEmpty() && block(c.Stdin);
        } else if (word == "exit") {
            c.Exit = rest.toInt(&ok);
        } else if (word == "stdout" && rest == QLatin1StringView("full")) {
            // Tested before the plain stdout branch, which would refuse "full" as a stray value.
            c.StdoutFull = true;
        } else if (word == "process") {
            c.Process = true;
            ok = rest.isEmpty();
        } else if (word == "stdout") {
            if (rest.startsWith(QStringLiteral("starts "))) {
                c.StdoutExact = false;
                c.Stdout = rest.mid(7).toUtf8();
            } else {
                ok = rest.isEmpty() && block(c.Stdout);
            }
        } else if (word == "refused") {
            c.Refused = rest;
            // A later exit line in the same case would replace this 2.
            c.Exit = 2;
            ok = !rest.isEmpty();
        } else if (word == "stderr" && rest.startsWith(QStringLiteral("has "))) {
            c.StderrHas = rest.mid(4);
        } else {
            return fail(QStringLiteral("%1 は知らない行です").arg(QString::fromUtf8(line)));
        }
        if (!ok)
            return fail(
                QStringLiteral("%1 が読めません（end がないか、値がありません）").arg(QString::fromUtf8(word)));
    }
    // Checked last because run may stand anywhere in its case; i is past the text by now, so the
    // number comes from the case.
    for (const RegressCase& c : cases)
        if (c.Command.isEmpty()) {
            error = QStringLiteral("%1行目: case に run がありません").arg(c.Line);
            return {};
        }
    return cases;
}

} // namespace perumoa::test
