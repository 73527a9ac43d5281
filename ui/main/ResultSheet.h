#pragma once
// The result sheet "大予想結果発表！！！": the marks, the nine wide pairs, the long shots and
// their pairs with ◎, under the heading of the last imported race. Built once, when it is made.
#include <array>

#include <QDialog>

class QLabel;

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

class ResultSheet final : public QDialog {
public:
    ResultSheet(const PredictionResult& result, const RaceHeading& heading, QWidget* parent = nullptr);

    // Shows which pairs hit, when the sheet is opened again from the record: rows 0 to 8 are the
    // nine pairs, 9 to 12 the ◎× rows. A hit row is drawn in yellow with red text.
    void MarkHits(const std::array<bool, 13>& rows);

private:
    std::array<QLabel*, 13> m_pairLabels{};
};

} // namespace perumoa
