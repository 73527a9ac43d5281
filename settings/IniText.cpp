#include "settings/IniText.h"

#include <vector>

#include "formats/Cp932.h"

namespace perumoa::ini {
namespace {

enum class LineKind { Other, Section, Key };

struct Line {
    qsizetype Begin = 0;      // first byte of the line
    qsizetype ContentEnd = 0; // end of the text before the line break
    qsizetype End = 0;        // after the line break
    LineKind Kind = LineKind::Other;
    QString Name;             // section or key name, trimmed
    qsizetype NameEnd = 0;    // end of the trimmed key name
    bool HasValue = false;    // the key's line holds "=" (a bare name is a key without value)
    qsizetype ValueBegin = 0; // trimmed value (keys only)
    qsizetype ValueEnd = 0;
};

// What the Windows profile functions trim around names and values: blank, tab, vertical tab,
// form feed and the end-of-file mark 0x1A. None of them is the second byte of a character.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x1A; }

bool IsBlankByte(char c) { return IsBlank(static_cast<unsigned char>(c)); }

// A value enclosed in one matching pair of these reads without them.
bool IsQuote(char c) { return c == '"' || c == '\''; }

void Trim(QByteArrayView text, qsizetype& begin, qsizetype& end)
{
    while (begin < end && IsBlankByte(text[begin]))
        ++begin;
    while (end > begin && IsBlankByte(text[end - 1]))
        --end;
}

QString DecodeName(QByteArrayView text, qsizetype begin, qsizetype end)
{
    Trim(text, begin, end);
    return DecodeCp932(text.sliced(begin, end - begin));
}

// The last ']' of the line, stepping by characters since ']' can be the second byte of a
// double-byte character; -1 when there is none.
qsizetype LastClosingBracket(QByteArrayView text, qsizetype begin, qsizetype end)
{
    qsizetype last = -1;
    for (qsizetype at = begin; at < end; at += IsCp932LeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1)
        if (text[at] == ']')
            last = at;
    return last;
}

void Classify(QByteArrayView text, Line& line)
{
    qsizetype begin = line.Begin;
    qsizetype end = line.ContentEnd;
    Trim(text, begin, end);
    if (begin == end || text[begin] == ';')
        return;
    if (text[begin] == '[') {
        // The name runs to the last ']'; a line without one is no section header.
        if (const qsizetype close = LastClosingBracket(text, begin + 1, end); close >= 0) {
            line.Kind = LineKind::Section;
            line.Name = DecodeName(text, begin + 1, close);
            return;
        }
    }
    // '=' (0x3D) is never the second byte of a double-byte character.
    const qsizetype equals = text.sliced(begin, end - begin).indexOf('=');
    line.Kind = LineKind::Key;
    line.HasValue = equals >= 0;
    line.NameEnd = line.HasValue ? begin + equals : end;
    Trim(text, begin, line.NameEnd);
    line.Name = DecodeCp932(text.sliced(begin, line.NameEnd - begin));
    line.ValueBegin = line.ValueEnd = end;
    if (line.HasValue) {
        line.ValueBegin = begin + equals + 1;
        Trim(text, line.ValueBegin, line.ValueEnd);
    }
}

// A line ends at LF, at CR LF or at a CR alone (a file written with CRs alone reads as lines,
// and a stray CR ends the value before it).
std::vector<Line> Parse(QByteArrayView text)
{
    std::vector<Line> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        Line line;
        line.Begin = at;
        qsizetype stop = at;
        while (stop < text.size() && text[stop] != '\n' && text[stop] != '\r')
            ++stop;
        line.ContentEnd = stop;
        if (stop < text.size())
            stop += text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n' ? 2 : 1;
        line.End = stop;
        Classify(text, line);
        at = line.End;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Only the first section of a name counts, as for the Windows reader: a key that appears only in
// a later section of the same name is not found, and a new key goes to the first.
struct Location {
    int FirstSection = -1;    // header line of the first matching section
    int LastLineOfFirst = -1; // its last key line, or the header when it has no keys
    int KeyLine = -1;         // the key's line within it
};

Location Locate(const std::vector<Line>& lines, const QString& section, const QString& key)
{
    const QString wantedSection = TrimBlanks(section);
    const QString wantedKey = TrimBlanks(key);
    Location found;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        if (line.Kind == LineKind::Section) {
            if (found.FirstSection >= 0)
                break;
            if (SameName(line.Name, wantedSection))
                found.FirstSection = found.LastLineOfFirst = i;
        } else if (found.FirstSection >= 0 && line.Kind == LineKind::Key) {
            found.LastLineOfFirst = i;
            if (found.KeyLine < 0 && SameName(line.Name, wantedKey))
                found.KeyLine = i;
        }
    }
    return found;
}

// The text's own line break: that of its first line; CR LF for a text of one line.
QByteArrayView LineBreakOf(const std::vector<Line>& lines, QByteArrayView text)
{
    for (const Line& line : lines)
        if (line.End > line.ContentEnd)
            return text.sliced(line.ContentEnd, line.End - line.ContentEnd);
    return "\r\n";
}

// Ends the text's last line when it lacks its line break. A text cut between the CR and the LF
// of its last line gets the LF.
void EndLastLine(QByteArray& out, QByteArrayView lineBreak)
{
    if (out.isEmpty() || out.back() == '\n')
        return;
    if (out.back() == '\r') {
        if (lineBreak == "\r\n")
            out += '\n';
        return;
    }
    out += lineBreak;
}

} // namespace

QString TrimBlanks(const QString& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && IsBlank(name[begin].unicode()))
        ++begin;
    while (end > begin && IsBlank(name[end - 1].unicode()))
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
    if (end - begin >= 2 && IsQuote(text[begin]) && text[end - 1] == text[begin]) {
        ++begin;
        --end;
    }
    return text.sliced(begin, end - begin).toByteArray();
}

QByteArray SetValue(QByteArrayView text, const QString& section, const QString& key,
                    QByteArrayView sectionBytes, QByteArrayView keyBytes, QByteArrayView value)
{
    const bool blankAtEnds = !value.isEmpty() && (IsBlankByte(value.front()) || IsBlankByte(value.back()));
    const bool quoted = value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
    QByteArray valueText = value.toByteArray();
    if (blankAtEnds || quoted)
        valueText = '"' + valueText + '"';

    const std::vector<Line> lines = Parse(text);
    const Location at = Locate(lines, section, key);
    const QByteArrayView lineBreak = LineBreakOf(lines, text);
    QByteArray out;
    out.reserve(text.size() + valueText.size() + keyBytes.size() + sectionBytes.size() + 8);
    if (at.KeyLine >= 0) {
        // Only the value changes; a bare name gets its "=".
        const Line& old = lines[static_cast<std::size_t>(at.KeyLine)];
        if (old.HasValue) {
            out += text.first(old.ValueBegin);
        } else {
            out += text.first(old.NameEnd);
            out += '=';
        }
        out += valueText;
        out += text.sliced(old.ContentEnd);
        return out;
    }
    const QByteArray line = keyBytes.toByteArray() + '=' + valueText;
    if (at.FirstSection >= 0) {
        const Line& last = lines[static_cast<std::size_t>(at.LastLineOfFirst)];
        out += text.first(last.End);
        if (last.End == text.size())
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
    out += text.sliced(old.End);
    return out;
}

} // namespace perumoa::ini
