#pragma once
// The dialog "レース情報": the heading of a race typed by hand, its day, venue (one of the ten), race
// number (1 to 12) and title.
#include <QDate>
#include <QDialog>

#include "engine/RaceHeading.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace perumoa {

// The objectNames the dialog's controls are made with, named here once.
namespace RaceInfoNames {
inline constexpr const char* Dialog = "FormRaceInfo";
inline constexpr const char* Day = "RaceInfoDate";
inline constexpr const char* Venue = "RaceInfoVenue";
inline constexpr const char* Race = "RaceInfoRace";
inline constexpr const char* Title = "RaceInfoTitle";
inline constexpr const char* Ok = "RaceInfoOk";
inline constexpr const char* Cancel = "RaceInfoCancel";
} // namespace RaceInfoNames

class RaceInfoDialog final : public QDialog {
public:
    // Shows `heading`; its day when it has one, else `day`. A venue outside the ten and race 0
    // show no choice, and OK waits until both are chosen.
    RaceInfoDialog(const RaceHeading& heading, const QDate& day, QWidget* parent = nullptr);

    // The heading as the dialog holds it now.
    RaceHeading Heading() const;

private:
    void EnableOk();

    QDateEdit* m_day = nullptr;
    QComboBox* m_venue = nullptr;
    QComboBox* m_race = nullptr;
    QLineEdit* m_title = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace perumoa
