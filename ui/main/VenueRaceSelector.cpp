#include "ui/main/VenueRaceSelector.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

#include "patdata/DataFolderScan.h"
#include "ui/common/Look.h"
#include "ui/main/Widgets.h"

namespace perumoa {
namespace {

int CheckedId(const QButtonGroup* group)
{
    const int id = group->checkedId();
    return id > 0 ? id : 0;
}

} // namespace

VenueRaceSelector::VenueRaceSelector(QWidget& form, const AvailabilityTable& table,
                                     std::function<void()> raceClicked)
    : QObject(&form), m_table(table)
{
    QGroupBox* venues = MakeFrame(&form, QStringLiteral("FrameVenue"), QStringLiteral("開催地"), Colors::Yellow,
                                  TwRect(120, 60, 3000, 1140));
    venues->setToolTip(QStringLiteral("読込するデータの開催地を選んで下さい"));
    m_venues = new QButtonGroup(this);
    for (int v = 1; v <= VenueCount; ++v) {
        const int row = (v - 1) / 5;
        const int col = (v - 1) % 5;
        QPushButton* b = MakeOptionButton(venues, QString::fromLatin1(VenueTable(v).Button), VenueName(v),
                                          TwRect(120 + 555 * col, 270 + 420 * row, 540, 375));
        b->setEnabled(false);
        m_venues->addButton(b, v);
        connect(b, &QPushButton::clicked, this, [this, v] { EnableRacesOf(v); });
    }

    QGroupBox* races = MakeFrame(&form, QStringLiteral("FrameRace"), QStringLiteral("レース"), Colors::Cyan,
                                 TwRect(3180, 60, 2820, 1140));
    races->setToolTip(QStringLiteral("読込するデータのレースを選んで下さい"));
    m_races = new QButtonGroup(this);
    for (int r = 1; r <= RaceCount; ++r) {
        const int row = (r - 1) / 6;
        const int col = (r - 1) % 6;
        QPushButton* b = MakeOptionButton(races, QStringLiteral("Option%1").arg(r), QString::number(r),
                                          TwRect(120 + 435 * col, 270 + 420 * row, 420, 375));
        b->setEnabled(false);
        m_races->addButton(b, r);
        connect(b, &QPushButton::clicked, this, [raceClicked] { raceClicked(); });
    }
}

void VenueRaceSelector::EnableVenues()
{
    for (int v = 1; v <= VenueCount; ++v)
        m_venues->button(v)->setEnabled(m_table.VenuePresent[v] != 0);
}

void VenueRaceSelector::EnableRacesOf(int venue)
{
    for (int r = 1; r <= RaceCount; ++r)
        m_races->button(r)->setEnabled(m_table.RacePresent[r][venue] != 0);
}

int VenueRaceSelector::SelectedVenue() const { return CheckedId(m_venues); }

int VenueRaceSelector::SelectedRace() const { return CheckedId(m_races); }

void VenueRaceSelector::ClearRaceSelection()
{
    // An exclusive group keeps one button down; lift that rule while clearing.
    m_races->setExclusive(false);
    for (QAbstractButton* b : m_races->buttons())
        b->setChecked(false);
    m_races->setExclusive(true);
}

} // namespace perumoa
