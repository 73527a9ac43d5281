#pragma once
// The main window's frames "開催地" (ten venue buttons) and "レース" (twelve race buttons): which
// venue and race the import reads, enabled from the availability table.
#include <QObject>
#include <QString>

class QButtonGroup;
class QWidget;

namespace perumoa {

struct AvailabilityTable;

// The control names of the buttons: the venues 1..10 (札幌 .. 小倉) are Option21..Option30, the
// races 1..12 Option1..Option12.
QString VenueButtonName(int venue);
QString RaceButtonName(int race);

class VenueRaceSelector final : public QObject {
    Q_OBJECT
public:
    VenueRaceSelector(QWidget& form, const AvailabilityTable& table);

    // A venue button is enabled when the table found a file for it, disabled otherwise.
    void EnableVenues();

    // The selected venue 1..10 and race 1..12, whatever their enabled state; 0 when none.
    int SelectedVenue() const;
    int SelectedRace() const;

    // No race button selected any more.
    void ClearRaceSelection();

    // The venue (1..10) and race (1..12) of a card shown as chosen, the venue's race buttons enabled
    // as a click on it would; a venue or race outside those leaves nothing chosen and every race
    // button disabled, as at start. True when the race chosen has an odds file to import.
    bool ShowRace(int venue, int race);

signals:
    // A race button was clicked.
    void RaceClicked();

private:
    void EnableRacesOf(int venue);
    static void Uncheck(QButtonGroup* group);

    const AvailabilityTable& m_table;
    QButtonGroup* m_venues = nullptr;
    QButtonGroup* m_races = nullptr;
};

} // namespace perumoa
