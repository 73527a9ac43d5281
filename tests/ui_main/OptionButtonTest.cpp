// The option buttons of the venue and race frames as drawn in the style the program runs on: a
// disabled one reads apart from an enabled one, and the chosen one shows even while disabled.
#include <algorithm>
#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QStyle>

#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

namespace perumoa::test {
namespace {

struct ButtonState {
    bool enabled;
    bool checked;
};

// A venue button as the main window has it: on the green ground, inside a coloured frame.
QImage Drawn(ButtonState state)
{
    QWidget form;
    form.setFont(PGothic(9));
    SetGround(&form, Colors::DarkGreen);
    form.resize(Tw(3240), Tw(1260));
    QGroupBox* frame = MakeFrame(&form, QStringLiteral("FrameVenue"), QStringLiteral("開催地"),
                                 Colors::Yellow, TwRect(120, 60, 3000, 1140));
    QPushButton* button = MakeOptionButton(frame, QStringLiteral("Option25"), QStringLiteral("東京"),
                                           TwRect(120, 270, 540, 375));
    button->setChecked(state.checked);
    button->setEnabled(state.enabled);
    form.ensurePolished();
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The darkest grey level inside the button's edge: the caption's ink.
int InkLevel(const QImage& image)
{
    int darkest = 255;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The grey level most pixels inside the edge have: the button's ground.
int GroundLevel(const QImage& image)
{
    std::array<int, 256> count{};
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            ++count[static_cast<size_t>(qGray(image.pixel(x, y)))];
    return static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
}

TEST(OptionButton, DisabledCaptionIsPaleBesideAnEnabledOne)
{
    SCOPED_TRACE(QApplication::style()->name().toStdString());
    for (bool checked : {false, true}) {
        const int enabled = InkLevel(Drawn({.enabled = true, .checked = checked}));
        const int disabled = InkLevel(Drawn({.enabled = false, .checked = checked}));
        EXPECT_LT(enabled, 64) << checked;
        EXPECT_GT(disabled - enabled, 64) << checked;
    }
}

TEST(OptionButton, ChosenButtonShowsWhetherEnabledOrNot)
{
    SCOPED_TRACE(QApplication::style()->name().toStdString());
    for (bool enabled : {true, false}) {
        const int unchecked = GroundLevel(Drawn({.enabled = enabled, .checked = false}));
        const int checked = GroundLevel(Drawn({.enabled = enabled, .checked = true}));
        EXPECT_GT(std::abs(unchecked - checked), 12) << enabled;
    }
}

} // namespace
} // namespace perumoa::test
