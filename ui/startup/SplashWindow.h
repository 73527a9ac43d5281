#pragma once
// The splash window: product name and version, held on the screen for two seconds as it closes.
#include <chrono>

#include <QWidget>

class QFrame;
class QLabel;

namespace perumoa {

class Clock;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // How long the splash stays once its closing has begun (a little more, never less).
    static constexpr std::chrono::milliseconds Hold{2000};
    // The hold sleeps in steps no longer than this, repainting between them.
    static constexpr std::chrono::milliseconds HoldStep{20};

    explicit SplashWindow(Clock& clock, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HoldOnScreen();

    Clock& m_clock;
    QFrame* m_frame = nullptr;
    bool m_held = false;
};

} // namespace perumoa
