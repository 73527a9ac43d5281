/*
 * Works on raw bytes without keeping anything between calls. FindValue, SetValue and RemoveKey
 * each run Parse over the whole text, which yields one Line of byte offsets per text line, and
 * then Locate, which picks the lines that matter for a section and key. Results are cut from the
 * original bytes around those offsets, so the offsets must be used with the same text they were
 * parsed from. Section and key names are decoded to QString for comparison, while values stay
 * undecoded bytes.
 */
#include "patdata/IniText.h"

#include <algorithm>
#include <vector>

#include "patdata/Cp932.h"

namespace perumoa::ini {
namespace {

// Other covers blank lines, lines starting with ';' and lines without '='. Locate passes over
// them, so they are never matched or edited.
enum class LineKind { Other, Section, Key };

// Offsets into the parsed text, with Begin <= ContentEnd <= End. A line's End is the next line's
// Begin, so cutting at these offsets loses no byte.
struct Line {
    qsizetype Begin = 0;        // first byte of the line
    qsizetype ContentEnd = 0;   // end of the text before the line break
    qsizetype End = 0;          // after the line break
    LineKind Kind = LineKind::Other;
    QString Name;               // section or key name, trimmed
    qsizetype ValueBegin = 0;   // trimmed value (keys only)
    qsizetype ValueEnd = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Moves the two offsets inward and leaves the text alone. An all-blank range ends with begin ==
// end. Going byte by byte is fine in CP932 because neither a blank nor a tab can be the second
// byte of a character.
void Trim(QByteArrayView text, qsizetype& begin, qsizetype& end)
{
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
}

QString DecodeName(QByteArrayView text, qsizetype begin, qsizetype end)
{
    Trim(text, begin, end);
    return cp932::Decode(text.sliced(begin, end - begin));
}

void Classify(QByteArrayView text, Line& line)
{
    qsizetype begin = line.Begin;
    qsizetype end = line.ContentEnd;
    Trim(text, begin, end);
    // These lines keep the kind Other, so "; a=b" does not count as a key.
    if (begin == end || text[begin] == ';')
        return;
    if (text[begin] == '[') {
        // ']' can be the second byte of a double-byte character, so step by characters.
        qsizetype close = begin + 1;
        while (close < end && text[close] != ']')
            close += cp932::IsLeadByte(static_cast<unsigned char>(text[close])) ? 2 : 1;
        line.Kind = LineKind::Section;
        // Without a ']' the rest of the line is the name: "[ab" gives "ab". The min is needed
        // because a lead byte in last place makes the step of 2 land one past end. Text after the
        // ']' is ignored.
        line.Name = DecodeName(text, begin + 1, std::min(close, end));
        return;
    }
    // '=' (0x3D) is never the second byte of a double-byte character.
    const qsizetype equals = text.sliced(begin, end - begin).indexOf('=');
    // The first '=' splits the line, so "a=b=c" has the name "a" and the value "b=c".
    if (equals < 0)
        return;
    line.Kind = LineKind::Key;
    line.Name = DecodeName(text, begin, begin + equals);
    // For "k = v" at offset 0, equals is 2, so the value starts at 3 and is trimmed to the range 4
    // to 5. With nothing after the '=', both ends sit right behind it, which is where SetValue
    // then inserts.
    line.ValueBegin = begin + equals + 1;
    line.ValueEnd = end;
    Trim(text, line.ValueBegin, line.ValueEnd);
}

std::vector<Line> Parse(QByteArrayView text)
{
    std::vector<Line> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        Line line;
        line.Begin = at;
        const qsizetype lf = text.indexOf('\n', at);
        line.End = lf < 0 ? text.size() : lf + 1;
        line.ContentEnd = lf < 0 ? text.size() : lf;
        // For "a=1\r\n" the line feed is at 4, so ContentEnd goes from 4 to 3 while End is 5. The
        // CR thus never becomes part of a value.
        if (line.ContentEnd > line.Begin && text[line.ContentEnd - 1] == '\r')
            --line.ContentEnd;
        Classify(text, line);
        at = line.End;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Location {
    int FirstSection = -1;         // header line of the first matching section
    int LastLineOfFirst = -1;      // its last key line, or the header when it has no keys
    int KeyLine = -1;              // the key's line
};

// Sections of the same name count as one when looking for the key, but a new key goes into the
// first of them. For the lines [A], x=1, [B], [A], y=2 and the key y in A, the result is
// FirstSection 0, LastLineOfFirst 1 and KeyLine 4.
Location Locate(const std::vector<Line>& lines, const QString& section, const QString& key)
{
    const QString wantedSection = TrimBlanks(section);
    const QString wantedKey = TrimBlanks(key);
    Location found;
    bool inSection = false;   // within any section of the wanted name
    bool inFirst = false;     // within the first of them
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        if (line.Kind == LineKind::Section) {
            inSection = SameName(line.Name, wantedSection);
            inFirst = inSection && found.FirstSection < 0;
            if (inFirst)
                found.FirstSection = found.LastLineOfFirst = i;
        } else if (inSection && line.Kind == LineKind::Key) {
            if (inFirst)
                found.LastLineOfFirst = i;
            // The first match wins, and later lines with the same key are left as they are.
            if (found.KeyLine < 0 && SameName(line.Name, wantedKey))
                found.KeyLine = i;
        }
    }
    return found;
}

// Ends the text's last line when it lacks its line feed (a lone CR at the end gets its LF).
void EndLastLine(QByteArray& out, QByteArrayView lineBreak)
{
    if (out.isEmpty() || out.back() == '\n')
        return;
    // Adding a full CR LF behind a lone CR would leave CR CR LF.
    out += out.back() == '\r' ? QByteArrayView("\n") : lineBreak;
}

// The first line break decides for the whole text, even when later ones differ.
QByteArrayView LineBreakOf(QByteArrayView text)
{
    const qsizetype lf = text.indexOf('\n');
    if (lf > 0 && text[lf - 1] == '\r')
        return "\r\n";
    if (lf >= 0)
        return "\n";
    return "\r\n";
}

} // namespace

// Strips the same two characters from a wanted name that DecodeName strips from a stored one, so
// SameName compares like with like.
QString TrimBlanks(const QString& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && (name[begin] == u' ' || name[begin] == u'\t'))
        ++begin;
    while (end > begin && (name[end - 1] == u' ' || name[end - 1] == u'\t'))
        --end;
    return name.sliced(begin, end - begin);
}

std::optional<QByteArray> FindValue(QByteArrayView text, const QString& section, const QString& key)
{
    const std::vector<Line> lines = Parse(text);
    const Location at = Locate(lines, section, key);
    if (at.KeyLine < 0)
        return std::nullopt;
    const Line& line = lines[static_cast<std::size_t>(at.KeyLine)];
    qsizetype begin = line.ValueBegin;
    qsizetype end = line.ValueEnd;
    // The size test keeps a value that is one single quote character from counting as both the
    // opening and the closing quote.
    if (end - begin >= 2 && text[begin] == '"' && text[end - 1] == '"') {
        ++begin;
        --end;
    }
    return text.sliced(begin, end - begin).toByteArray();
}

QByteArray SetValue(QByteArrayView text, const QString& section, const QString& key,
                    QByteArrayView sectionBytes, QByteArrayView keyBytes, QByteArrayView value)
{
    const bool blankAtEnds = !value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()));
    // FindValue takes off one pair of quotes, so a value "a" with its own quotes is stored as
    // ""a"" to come back whole.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    QByteArray valueText = value.toByteArray();
    if (blankAtEnds || quoted)
        valueText = '"' + valueText + '"';

    const std::vector<Line> lines = Parse(text);
    const Location at = Locate(lines, section, key);
    const QByteArrayView lineBreak = LineBreakOf(text);
    QByteArray out;
    out.reserve(text.size() + valueText.size() + keyBytes.size() + sectionBytes.size() + 8);
    if (at.KeyLine >= 0) {
        const Line& old = lines[static_cast<std::size_t>(at.KeyLine)];
        out += text.first(old.ValueBegin);
        out += valueText;
        // Resuming at ContentEnd keeps the old line break but drops blanks that followed the old
        // value: "k = 1 " set to 22 becomes "k = 22".
        out += text.sliced(old.ContentEnd);
        return out;
    }
    const QByteArray line = keyBytes.toByteArray() + '=' + valueText;
    if (at.FirstSection >= 0) {
        const Line& last = lines[static_cast<std::size_t>(at.LastLineOfFirst)];
        // The new line goes right behind the section's last key, so blank lines and comments that
        // follow it stay below, next to the following section.
        out += text.first(last.End);
        EndLastLine(out, lineBreak);
        out += line;
        out += lineBreak;
        out += text.sliced(last.End);
        return out;
    }
    out += text;
    EndLastLine(out, lineBreak);
    out += '[';
    out += sectionBytes;
    out += ']';
    out += lineBreak;
    out += line;
    out += lineBreak;
    return out;
}

std::optional<QByteArray> RemoveKey(QByteArrayView text, const QString& section, const QString& key)
{
    const std::vector<Line> lines = Parse(text);
    const Location at = Locate(lines, section, key);
    if (at.KeyLine < 0)
        return std::nullopt;
    const Line& old = lines[static_cast<std::size_t>(at.KeyLine)];
    QByteArray out = text.first(old.Begin).toByteArray();
    // Resuming at End takes the line break out together with the line, so no blank line is left
    // behind.
    out += text.sliced(old.End);
    return out;
}

} // namespace perumoa::ini
