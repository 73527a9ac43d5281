/*
 * Shows a frameless splash with a logo, the product name and the version, and keeps it on the
 * screen for a minimum time once it is told to close. A key press, a left click or a caller's
 * close() all lead to closeEvent, which runs HoldOnScreen the first time and then accepts. The
 * hold blocks, so close() returns only after the time has passed.
 */
#include "ui/startup/SplashWindow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "services/Clock.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogLook.h"
#include "ui/common/Look.h"
#include "ui/common/ProgramVersion.h"
#include "ui/common/Texts.h"

namespace perumoa {

SplashWindow::SplashWindow(Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_clock(clock)
{
    setObjectName(QStringLiteral("frmSplash"));
    setCursor(Qt::ArrowCursor);
    SetGround(this, Colors::DarkGreen);
    setFixedSize(Tw(7380), Tw(4230));

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame->setGeometry(Tw(120), Tw(60), Tw(7140), Tw(4080));
    // The frame covers nearly the whole window and so receives the clicks. Labels on it ignore
    // mouse events, which then pass up to the frame and through this filter as well.
    m_frame->installEventFilter(this);

    auto* company = new QLabel(QStringLiteral("lunarfold　予想解析ソフト第3弾！"), m_frame);
    company->setObjectName(QStringLiteral("lblCompanyProduct"));
    QFont companyFont = PGothic(18, true, true);
    companyFont.setUnderline(true);
    company->setFont(companyFont);
    SetTextColour(company, Colors::LightBlue);
    company->setAlignment(Qt::AlignCenter);
    company->setGeometry(Tw(120), Tw(300), Tw(6900), Tw(600));

    auto* logo = new QLabel(m_frame);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setScaledContents(true);
    logo->setPixmap(AppIcon().pixmap(Tw(1800), Tw(1800)));
    logo->setGeometry(Tw(480), Tw(1380), Tw(1800), Tw(1800));

    // Load: the version and the product name, the application title. The title is not made Qt's
    // application display name, which the window system would append to every other caption.
    auto* product = new QLabel(AppTitle(), m_frame);
    product->setObjectName(QStringLiteral("lblProductName"));
    product->setFont(Gothic(15.75, true));
    SetTextColour(product, Colors::White);
    product->adjustSize();
    product->move(Tw(2640), Tw(1860));

    auto* version = new QLabel(SplashVersionText(CurrentVersion()), m_frame);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setFont(PGothic(12, true));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->adjustSize();
    // Aligns the right edges of the two labels. QRect::right() is the last pixel inside, hence the
    // + 1: a product label at x 100, 50 wide, has right() 149, and a version label 30 wide goes to
    // 149 - 30 + 1 = 120, ending at 149 too. Both labels need adjustSize first, or their widths
    // would not be those of the text.
    version->move(product->geometry().right() - version->width() + 1, Tw(2640));

    CentreOnScreen(this);
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    close();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // Set before the hold because HoldOnScreen processes events: a close arriving meanwhile is
    // accepted at once instead of starting a second hold inside the first.
    if (!m_held) {
        m_held = true;
        HoldOnScreen();
    }
    event->accept();
}

void SplashWindow::HoldOnScreen()
{
    // Measured on the monotonic clock, so a change of date or of the wall clock changes nothing.
    // Sleeps in short steps and lets the window repaint between them; input waits until after.
    const auto start = m_clock.Elapsed();
    for (;;) {
        const auto waited = m_clock.Elapsed() - start;
        if (waited > Hold)
            break;
        if (isVisible())
            repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The extra millisecond keeps the sleep above zero and carries the wait past Hold. After
        // 1995 ms, left is 6 ms, shorter than HoldStep, so the last sleep takes it to about 2001
        // ms and the loop ends.
        const auto left = Hold - waited + std::chrono::milliseconds(1);
        m_clock.Sleep(std::min(left, HoldStep));
    }
}

} // namespace perumoa
