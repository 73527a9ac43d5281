/*
 * Lets the user edit a race heading's day, venue, race number and title in a modal dialog. The
 * constructor fills the controls from the heading, the odds' time and the calendar day, and a
 * label under the day tells where that day came from. The heading passed in is only read:
 * Heading() builds a new one from whatever the controls hold when it is called. OK can be pressed
 * only while both lists have a choice, which EnableOk() checks once at the start and again after
 * each change of either list.
 */
#include "ui/main/RaceInfoDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/CardLimits.h"
#include "engine/SheetCaptions.h"
#include "formats/DayText.h"
#include "pat98/VenueCodes.h"
#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

namespace perumoa {
namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }

QLabel* Caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setFont(PGothic(9, true));
    SetTextColour(label, Colors::Yellow);
    return label;
}

// The odds' time as the line above the grid shows it, without its "現在".
QString OddsTimeShown(const QString& line)
{
    // Trimmed first so that blanks at the end cannot hide the suffix, and again after the cut for
    // a blank that stood before it: " 10:05 現在 " gives "10:05".
    QString time = line.trimmed();
    if (time.endsWith(QStringLiteral("現在")))
        time.chop(2);
    return time.trimmed();
}

// Where the day shown came from: the odds (the race they were sold for), or the start-up
// calendar; nothing for a day of the card's own that its odds do not give.
QString DaySourceText(const QDate& shown, const QDate& own, const QString& oddsTime)
{
    const QDate odds = OddsRaceDay(oddsTime);
    // The validity test matters because two invalid dates compare equal.
    if (odds.isValid() && odds == shown) {
        const QString time = OddsTimeShown(oddsTime);
        // The day is read from the odds' time a second time with the flag set. If both readings
        // agree, the odds are of the race day itself; if they differ, say the 11th against the
        // 10th with the flag, the wording calls the day shown the one after the odds.
        return OddsRaceDay(oddsTime, true) == odds
                   ? QStringLiteral("オッズ（%1 現在）の日です").arg(time)
                   : QStringLiteral("オッズ（%1 現在、前日発売）の翌日です").arg(time);
    }
    return own.isValid() ? QString() : QStringLiteral("起動時のカレンダーで選んだ日です");
}

} // namespace

RaceInfoDialog::RaceInfoDialog(const RaceHeading& heading, const QString& oddsTime, const QDate& calendar,
                               QWidget* parent)
    : QDialog(parent)
{
    setObjectName(Name(RaceInfoNames::Dialog));
    setModal(true);
    SetGround(this, Colors::DarkGreen);
    setFont(PGothic(9));

    m_day = new QDateEdit(this);
    m_day->setObjectName(Name(RaceInfoNames::Day));
    m_day->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    m_day->setCalendarPopup(true);
    // Kept apart from the day shown, which may be a fallback: an invalid own day is what makes the
    // label name the calendar.
    const QDate own = HeadingDay(heading);
    m_day->setDate(CardRaceDay(heading, oddsTime, calendar));
    FitDateBox(*m_day);
    m_source = new QLabel(DaySourceText(m_day->date(), own, oddsTime), this);
    m_source->setObjectName(Name(RaceInfoNames::DaySource));
    SetTextColour(m_source, Colors::Yellow);
    m_source->setVisible(!m_source->text().isEmpty());
    // Told apart from the odds' day once the user picks another.
    connect(m_day, &QDateEdit::dateChanged, this, [this, oddsTime](const QDate& day) {
        // The picked day is passed as the card's own too, so the calendar wording cannot return,
        // even when the calendar's day is picked again. The odds' time is captured by value
        // because this runs after the constructor's reference may be gone.
        m_source->setText(DaySourceText(day, day, oddsTime));
        m_source->setVisible(!m_source->text().isEmpty());
    });

    m_venue = new QComboBox(this);
    m_venue->setObjectName(Name(RaceInfoNames::Venue));
    for (int v = 1; v <= VenueCount; ++v)
        m_venue->addItem(VenueName(v), v);
    // Filling an empty combo box selects its first entry. A venue not in the list gives index -1
    // here, which clears that choice and keeps OK disabled.
    m_venue->setCurrentIndex(m_venue->findText(QString::fromStdString(heading.Venue)));

    m_race = new QComboBox(this);
    m_race->setObjectName(Name(RaceInfoNames::Race));
    for (int r = 1; r <= RaceCount; ++r)
        m_race->addItem(QString::fromStdString(RaceNumberCaption(r)), r);
    // Looked up by the number stored with each entry, not by its caption; a race number outside 1
    // to RaceCount, such as 0, leaves nothing chosen.
    m_race->setCurrentIndex(m_race->findData(int(heading.RaceNumber)));

    // The two lists one width, wide enough for "第12レース".
    for (QComboBox* list : {m_venue, m_race})
        list->setMinimumWidth(Tw(1500));

    m_title = new QLineEdit(QString::fromStdString(heading.Title).trimmed(), this);
    m_title->setObjectName(Name(RaceInfoNames::Title));
    // Also cuts a longer title already in the box.
    m_title->setMaxLength(static_cast<int>(TitleLength));
    m_title->setMinimumWidth(Tw(4800));

    const ButtonOptions button{.FixedSize = DialogButtonSize, .AutoDefault = true};
    m_ok = MakeButton(this, Name(RaceInfoNames::Ok), QStringLiteral("OK"), button);
    m_ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, Name(RaceInfoNames::Cancel), QStringLiteral("キャンセル"), button);

    auto* fields = new QGridLayout;
    fields->addWidget(Caption(this, QStringLiteral("開催日")), 0, 0);
    fields->addWidget(m_day, 0, 1, Qt::AlignLeft);
    fields->addWidget(m_source, 1, 1, Qt::AlignLeft);
    fields->addWidget(Caption(this, QStringLiteral("開催地")), 2, 0);
    fields->addWidget(m_venue, 2, 1, Qt::AlignLeft);
    fields->addWidget(Caption(this, QStringLiteral("レース")), 3, 0);
    fields->addWidget(m_race, 3, 1, Qt::AlignLeft);
    fields->addWidget(Caption(this, QStringLiteral("レース名")), 4, 0);
    fields->addWidget(m_title, 4, 1);
    fields->setHorizontalSpacing(Tw(240));
    fields->setVerticalSpacing(Tw(120));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Tw(240), Tw(240), Tw(240), Tw(180));
    layout->addLayout(fields);
    layout->addSpacing(Tw(180));
    layout->addLayout(buttons);
    SetFixedDialogFrame(this, QStringLiteral("レース情報"));

    connect(m_venue, &QComboBox::currentIndexChanged, this, &RaceInfoDialog::EnableOk);
    connect(m_race, &QComboBox::currentIndexChanged, this, &RaceInfoDialog::EnableOk);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The lists were filled before their signals were connected, so the first state of OK is set
    // by hand.
    EnableOk();
    m_day->setFocus();
}

RaceHeading RaceInfoDialog::Heading() const
{
    RaceHeading heading;
    heading.Date = DayText(m_day->date());
    heading.Venue = m_venue->currentIndex() >= 0 ? m_venue->currentText().toStdString() : std::string();
    // With no race chosen the number is 0 and the venue above is empty, the same values that open
    // the dialog with nothing selected.
    heading.RaceNumber = static_cast<std::int16_t>(m_race->currentIndex() >= 0 ? m_race->currentData().toInt()
                                                                               : 0);
    // A pasted tab or other control character would make the card file unreadable: a blank instead.
    QString title = m_title->text();
    for (QChar& c : title)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    heading.Title = title.toStdString();
    return heading;
}

void RaceInfoDialog::EnableOk()
{
    m_ok->setEnabled(m_venue->currentIndex() >= 0 && m_race->currentIndex() >= 0);
}

} // namespace perumoa
