/*
 * Builds the venue and race button frames and keeps the race buttons in step with the chosen
 * venue. A click on a venue enables the races the availability table lists for it, and a click on
 * a race emits RaceClicked. The table is held by reference, so it must outlive the selector, and
 * changes in it show only after EnableVenues or a new venue choice. Selection and enabled state
 * are separate: a disabled button can still be the checked one.
 */
#include "ui/main/VenueRaceSelector.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

#include "pat98/DataFolderScan.h"
#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

namespace perumoa {
namespace {

// QButtonGroup answers -1 when no button is checked; callers get 0 instead, which is free because
// the ids start at 1.
int CheckedId(const QButtonGroup* group)
{
    const int id = group->checkedId();
    return id > 0 ? id : 0;
}

// One frame of option buttons in two rows, ids 1..count, all disabled at start.
struct ButtonRows {
    int count;
    int perRow;
    int width; // of a button, twips
    std::function<QString(int)> name;
    std::function<QString(int)> caption;
};

QButtonGroup* AddButtonRows(QGroupBox* frame, QObject* owner, const ButtonRows& rows,
                            const std::function<void(int)>& clicked)
{
    auto* group = new QButtonGroup(owner);
    for (int id = 1; id <= rows.count; ++id) {
        // Ids start at 1 but the grid at 0. Venue 7 with five to a row lands in row 1, column 1,
        // at 120 + 555 = 675 and 270 + 420 = 690 twips.
        const int row = (id - 1) / rows.perRow;
        const int col = (id - 1) % rows.perRow;
        QPushButton* b = MakeOptionButton(
            frame, rows.name(id), rows.caption(id),
            TwRect(120 + (rows.width + 15) * col, 270 + 420 * row, rows.width, 375));
        b->setEnabled(false);
        group->addButton(b, id);
        // The handler keeps its own copy of the function, since the reference ends with this call.
        // The clicked signal comes from clicks and not from setChecked, so choosing a button in
        // code runs no handler.
        QObject::connect(b, &QPushButton::clicked, owner, [clicked, id] { clicked(id); });
    }
    return group;
}

} // namespace

QString VenueButtonName(int venue) { return QStringLiteral("Option%1").arg(20 + venue); }

QString RaceButtonName(int race) { return QStringLiteral("Option%1").arg(race); }

VenueRaceSelector::VenueRaceSelector(QWidget& form, const AvailabilityTable& table)
    : QObject(&form), m_table(table)
{
    QGroupBox* venues = MakeFrame(&form, QStringLiteral("FrameVenue"), QStringLiteral("開催地"),
                                  Colors::Yellow, TwRect(120, 60, 3000, 1140));
    venues->setToolTip(QStringLiteral("読込するデータの開催地を選んで下さい"));
    m_venues = AddButtonRows(venues, this, {VenueCount, 5, 540, VenueButtonName, VenueName},
                             [this](int v) { EnableRacesOf(v); });

    QGroupBox* races = MakeFrame(&form, QStringLiteral("FrameRace"), QStringLiteral("レース"), Colors::Cyan,
                                 TwRect(3180, 60, 2820, 1140));
    races->setToolTip(QStringLiteral("読込するデータのレースを選んで下さい"));
    m_races = AddButtonRows(races, this,
                            {RaceCount, 6, 420, RaceButtonName, [](int r) { return QString::number(r); }},
                            [this](int) { emit RaceClicked(); });
}

void VenueRaceSelector::EnableVenues()
{
    // The table is indexed by the button ids themselves, from 1.
    for (int v = 1; v <= VenueCount; ++v)
        m_venues->button(v)->setEnabled(m_table.VenuePresent[v] != 0);
}

// A race already checked stays checked even if this venue disables it.
void VenueRaceSelector::EnableRacesOf(int venue)
{
    for (int r = 1; r <= RaceCount; ++r)
        m_races->button(r)->setEnabled(m_table.RacePresent[r][venue] != 0);
}

int VenueRaceSelector::SelectedVenue() const { return CheckedId(m_venues); }

int VenueRaceSelector::SelectedRace() const { return CheckedId(m_races); }

void VenueRaceSelector::ClearRaceSelection() { Uncheck(m_races); }

void VenueRaceSelector::Uncheck(QButtonGroup* group)
{
    // An exclusive group keeps one button down; lift that rule while clearing.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    // Restored at once, so that later clicks again leave just one button down.
    group->setExclusive(true);
}

bool VenueRaceSelector::ShowRace(int venue, int race)
{
    // Both numbers are checked before either is used, because button() returns null for an unknown
    // id.
    if (venue < 1 || venue > VenueCount || race < 1 || race > RaceCount) {
        Uncheck(m_venues);
        Uncheck(m_races);
        for (QAbstractButton* b : m_races->buttons())
            b->setEnabled(false);
        return false;
    }
    m_venues->button(venue)->setChecked(true);
    // Called by hand, as setChecked does not set off the click handler, and before the return
    // below reads the race button's enabled state.
    EnableRacesOf(venue);
    m_races->button(race)->setChecked(true);
    return m_races->button(race)->isEnabled();
}

} // namespace perumoa
