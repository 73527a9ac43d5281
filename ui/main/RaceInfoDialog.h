#pragma once
// The dialog "レース情報": the heading of a race typed by hand, its day, venue (one of the ten), race
// number (1 to 12) and title.
#include <QDate>
#include <QDialog>

#include "engine/RaceHeading.h"

class QComboBox;
class QLabel;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace perumoa {

// The objectNames the dialog's controls are made with, named here once.
namespace RaceInfoNames {
inline constexpr const char* Dialog = "FormRaceInfo";
inline constexpr const char* Day = "RaceInfoDate";
inline constexpr const char* DaySource = "RaceInfoDateSource";
inline constexpr const char* Venue = "RaceInfoVenue";
inline constexpr const char* Race = "RaceInfoRace";
inline constexpr const char* Title = "RaceInfoTitle";
inline constexpr const char* Ok = "RaceInfoOk";
inline constexpr const char* Cancel = "RaceInfoCancel";
} // namespace RaceInfoNames

class RaceInfoDialog final : public QDialog {
public:
    // Shows `heading`; its day when it has one, else that of its odds (`oddsTime`, the time line
    // above the grid), else `calendar` (the start-up calendar's), and under it where the day came
    // from. A venue outside the ten and race 0 show no choice, and OK waits until both are chosen.
    RaceInfoDialog(const RaceHeading& heading, const QString& oddsTime, const QDate& calendar,
                   QWidget* parent = nullptr);

    // The heading as the dialog holds it now.
    RaceHeading Heading() const;

private:
    void EnableOk();

    QDateEdit* m_day = nullptr;
    QLabel* m_source = nullptr;
    QComboBox* m_venue = nullptr;
    QComboBox* m_race = nullptr;
    QLineEdit* m_title = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace perumoa
