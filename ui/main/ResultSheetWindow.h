#pragma once
// The result sheet "大予想結果発表！！！": the marks, the nine wide pairs, the long shots and
// their pairs with ◎, under the heading of the last imported race. Built once, when it is made.
#include <array>
#include <utility>
#include <vector>

#include <QColor>

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace perumoa {

// The objectNames of the sheet's value labels (in the order of SheetCaptions) and its close button,
// named here once.
namespace SheetNames {
inline constexpr std::array<const char*, 5> Marks{"Label11", "Label12", "Label13", "Label27", "Label28"};
inline constexpr std::array<const char*, 9> Pairs{"Label20", "Label21", "Label29", "Label30", "Label31",
                                                  "Label32", "Label33", "Label34", "Label35"};
inline constexpr std::array<const char*, 4> LongShotRows{"Label1", "Label3", "Label5", "Label7"};
inline constexpr std::array<const char*, 4> HonmeiPairs{"Label14", "Label15", "Label16", "Label25"};
inline constexpr const char* Venue = "Label22";
inline constexpr const char* RaceNumber = "Label18";
inline constexpr const char* RaceTitle = "Label19";
inline constexpr const char* CloseButton = "Command1";
} // namespace SheetNames

struct PredictionResult;
struct RaceHeading;
class DottedLine;

// How the sheet is drawn: as the window shows it; as its picture (without the close button); or on
// paper (without the close button, on a white ground with the texts and lines on it dark).
enum class SheetLook { Window, Picture, Paper };

class ResultSheetWindow final : public QDialog {
public:
    ResultSheetWindow(const PredictionResult& result, const RaceHeading& heading, QWidget* parent = nullptr);

    // Shows which pairs hit, when the sheet is opened again from the record: rows 0 to 8 are the
    // nine pairs, 9 to 12 the ◎× rows. A hit row is drawn in yellow with red text.
    void MarkHits(const std::array<bool, 13>& rows);

    void SetLook(SheetLook look);

private:
    std::array<QLabel*, 13> m_pairLabels{};
    std::vector<QLabel*> m_groundTexts; // the marks, white on the green ground
    std::array<std::pair<QGroupBox*, QColor>, 3> m_frames{};
    DottedLine* m_line = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace perumoa
