/*
 * Builds the whole result sheet in the constructor: BuildSheetCaptions turns the result and
 * heading into texts, which fill fixed-position labels in a heading strip and three coloured
 * frames. The constructor also keeps pointers to the parts that change later. SetLook recolours
 * the ground, frame captions, marks and dotted line and shows or hides the close button, while
 * MarkHits recolours single pair labels. Neither of them touches the texts or moves anything.
 */
#include "ui/main/ResultSheetWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "engine/SheetCaptions.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

namespace perumoa {
namespace {

// A mark is 375 high, so this pitch leaves a gap of 45 between rows. Row 8 starts at 270 + 420 * 8
// = 3630 and ends at 4005, inside the 4140 of the tall frames.
constexpr int RowPitch = 420;
constexpr int FirstRow = 270;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A fixed mark or mark pair on the frame's ground.
QLabel* Mark(QWidget* frame, const QString& text, int row, int width)
{
    // The object name stays empty, since only labels that show a value of the result are given
    // one.
    return MakeLabel(frame, {}, text, TwRect(120, FirstRow + RowPitch * row, width, 375),
                     PGothic(14.25, true), Colors::White, Qt::AlignLeft | Qt::AlignVCenter);
}

// A bordered value label with centred 12-point text.
QLabel* PairValue(QWidget* frame, const QString& name, const std::string& text, int row, int width)
{
    // The box sits 30 below the row's top and is lower than the mark beside it: for row 2 it runs
    // from 270 + 30 + 840 = 1140 to 1470.
    QLabel* label = MakeLabel(frame, name, Utf8(text), TwRect(1020, FirstRow + 30 + RowPitch * row, width, 330),
                              PGothic(12, true), Qt::black, Qt::AlignCenter, Colors::White);
    SetBorder(label);
    return label;
}

} // namespace

ResultSheetWindow::ResultSheetWindow(const PredictionResult& result, const RaceHeading& heading, QWidget* parent)
    : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("大予想結果発表！！！"));
    setWindowIcon(AppIcon());
    // The size is fixed because the controls stand at fixed rectangles, with no layout to move
    // them.
    setFixedSize(ClientSizeForOuter(7110, 5250));
    SetGround(this, Colors::DarkGreen);

    // A local is enough: Utf8 copies each text for its label, and the dialog keeps no reference to
    // the result or the heading.
    const SheetCaptions sheet = BuildSheetCaptions(result, heading);

    // Heading strip: venue, race number, race title.
    QLabel* venue = MakeLabel(this, QString::fromLatin1(SheetNames::Venue), Utf8(sheet.Venue),
                              TwRect(120, 120, 1215, 375), PGothic(9, true), Colors::Blue, Qt::AlignCenter,
                              Colors::White);
    QLabel* race = MakeLabel(this, QString::fromLatin1(SheetNames::RaceNumber), Utf8(sheet.RaceNumber),
                             TwRect(1395, 120, 1335, 375), PGothic(9), Qt::black, Qt::AlignCenter,
                             Colors::White);
    QLabel* title = MakeLabel(this, QString::fromLatin1(SheetNames::RaceTitle), Utf8(sheet.RaceTitle),
                              TwRect(2790, 120, 4110, 375), PGothic(9), Qt::black,
                              Qt::AlignLeft | Qt::AlignVCenter, Colors::White);
    for (QLabel* box : {venue, race, title})
        SetBorder(box);

    // The marks and the long shots as single horse numbers.
    QGroupBox* marks = MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("予想結果！！！"),
                                 Colors::BrightGreen, TwRect(120, 600, 1935, 4140));
    // One loop fills two groups: rows 0 to 4 are the marks and rows 5 to 8 the long shots, whose
    // arrays are indexed from row - 5. Row 6 thus shows LongShotRows[1] under the name "Label3".
    for (int row = 0; row < 9; ++row) {
        m_groundTexts.push_back(
            Mark(marks, QString::fromUtf8(row < 5 ? MarkSymbols[row] : LongShotSymbol), row, 420));
        const std::string& text = row < 5 ? sheet.Marks[row] : sheet.LongShotRows[row - 5];
        const char* name = row < 5 ? SheetNames::Marks[row] : SheetNames::LongShotRows[row - 5];
        // The first mark's number alone is red.
        MakeLabel(marks, QString::fromLatin1(name), Utf8(text),
                  TwRect(600, FirstRow + 45 + RowPitch * row, 1215, 300), PGothic(9.75, true),
                  row == 0 ? Colors::Red : QColor(Qt::black), Qt::AlignRight | Qt::AlignVCenter, Colors::White);
    }

    // The nine pairs of the marked horses.
    QGroupBox* pairs = MakeFrame(this, QStringLiteral("Frame3"), QStringLiteral("大予想！！！"), Colors::Cyan,
                                 TwRect(2115, 600, 2415, 4140));
    for (int row = 0; row < 9; ++row) {
        // Each entry of MarkedPairs holds two indexes into MarkSymbols, so the caption is the two
        // symbols side by side. The order must match that of sheet.Pairs, which is read with the
        // same row.
        const auto [first, second] = MarkedPairs[row];
        m_groundTexts.push_back(Mark(
            pairs, QString::fromUtf8(MarkSymbols[first]) + QString::fromUtf8(MarkSymbols[second]), row, 840));
        // Slots 0 to 8 follow the row numbering that MarkHits takes.
        m_pairLabels[static_cast<std::size_t>(row)] = PairValue(
            pairs, QString::fromLatin1(SheetNames::Pairs[row]), sheet.Pairs[row], row, 1275);
    }
    // Fills the gap between the third and fourth pairs: row 2's mark ends at 1110 + 375 = 1485,
    // where the line starts, and row 3 begins at 1530.
    m_line = new DottedLine(pairs, QStringLiteral("Line1"), Colors::White,
                            TwRect(60, FirstRow + RowPitch * 3 - 45, 2295, 45));

    // ◎ with each long shot.
    QGroupBox* longShots = MakeFrame(this, QStringLiteral("Frame2"), QStringLiteral("穴党大予想？？？"),
                                     Colors::Red, TwRect(4590, 600, 2310, 2100));
    for (int row = 0; row < 4; ++row) {
        m_groundTexts.push_back(
            Mark(longShots, QString::fromUtf8(MarkSymbols[0]) + QString::fromUtf8(LongShotSymbol), row, 840));
        // These follow the nine pairs in the same array, so row 2 here is slot 11, the index
        // MarkHits uses for it.
        m_pairLabels[9 + static_cast<std::size_t>(row)] = PairValue(
            longShots, QString::fromLatin1(SheetNames::HonmeiPairs[row]), sheet.HonmeiPairs[row], row, 1170);
    }

    MakeLabel(this, QStringLiteral("Label26"), QStringLiteral("Good Luck!!!"), TwRect(4590, 2880, 2310, 600),
              PGothic(15.75, true, true), Colors::Red, Qt::AlignCenter);

    // The window colours are kept beside the frames so that SetLook can work from them each time.
    m_frames = {{{marks, Colors::BrightGreen}, {pairs, Colors::Cyan}, {longShots, Colors::Red}}};

    m_close = MakeButton(this, QString::fromLatin1(SheetNames::CloseButton), QStringLiteral("閉じる"),
                         {.Geometry = TwRect(5640, 4200, 1260, 450), .Font = PGothic(9)});
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

// Can be called repeatedly and in any order: each colour set here comes from the stored or
// constant window colours, so going to Paper twice darkens nothing further and Window brings the
// bright ones back.
void ResultSheetWindow::SetLook(SheetLook look)
{
    const bool paper = look == SheetLook::Paper;
    m_close->setVisible(look == SheetLook::Window);
    SetGround(this, paper ? Colors::White : Colors::DarkGreen);
    // The bright captions turn to darker shades of their colours, readable on white. A new style
    // sheet puts back the palettes of the frame's labels, so their colours are set after it.
    for (const auto& [frame, colour] : m_frames)
        SetFrameColour(frame, paper ? colour.darker(200) : colour);
    // Covers the marks of all three frames, 9 + 9 + 4 labels.
    for (QLabel* label : m_groundTexts)
        SetTextColour(label, paper ? QColor(Qt::black) : Colors::White);
    m_line->SetColour(paper ? QColor(Qt::black) : Colors::White);
}

void ResultSheetWindow::MarkHits(const std::array<bool, 13>& rows)
{
    // Only adds highlights: a false row is skipped, so a row marked by an earlier call stays
    // marked.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i])
            continue;
        QLabel* label = m_pairLabels[i];
        SetGround(label, Colors::Yellow);
        SetTextColour(label, Colors::Red);
        label->setToolTip(QStringLiteral("的中"));
    }
}

} // namespace perumoa
