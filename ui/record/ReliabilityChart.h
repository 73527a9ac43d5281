#pragma once
// 成績's check of the pair chances: the reliability chart (the hit rate of each chance band against
// its mean chance, the diagonal where a perfect model's bands would lie, each band's number of
// pairs beside its point), drawn on QPainter, for the pairs shown and, lighter, every pair the model
// counts; under it the one line that says what it shows (CalibrationVerdict) and, where purchases
// kept their odds, the return of each value band. The chances of a season take a while to count:
// they are counted in the background on a connection of their own (on Windows on the window's
// thread, once 成績 has opened: see Count), so that 成績 opens as quickly as without them.
#include <functional>
#include <thread>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QWidget>

#include "engine/Calibration.h"
#include "record/RecordStore.h"

class QLabel;

namespace perumoa {

class ReliabilityPlot final : public QWidget {
public:
    static constexpr QColor ShownColour{32, 96, 192};
    static constexpr QColor AllColour{208, 96, 32};
    static constexpr QColor DiagonalColour{120, 120, 120};

    // One band's point: its mean chance, its hit rate, its pairs.
    struct Point {
        double Chance = 0;
        double HitRate = 0;
        std::int64_t Pairs = 0;
    };

    explicit ReliabilityPlot(QWidget* parent = nullptr);
    void Show(const Calibration& calibration);

    const std::vector<Point>& ShownPoints() const { return m_shown; }
    const std::vector<Point>& AllPoints() const { return m_all; }
    // Where the plot is drawn, and where a chance and a hit rate fall in it, in the widget's pixels.
    QRectF PlotArea() const;
    QPointF Position(double chance, double hitRate) const;

    QSize sizeHint() const override { return {340, 300}; }
    QSize minimumSizeHint() const override { return {240, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Point> m_shown;
    std::vector<Point> m_all;
};

class ReliabilityChart final : public QWidget {
public:
    explicit ReliabilityChart(QWidget* parent = nullptr);
    ~ReliabilityChart() override;
    ReliabilityChart(const ReliabilityChart&) = delete;
    ReliabilityChart& operator=(const ReliabilityChart&) = delete;

    // Counts the chances of the races of `store` that `filter` takes, in the background (a count
    // under way is waited for first), on a connection of its own to the same file; meanwhile the
    // line says so, and the chart shows the count when it is done.
    void Count(const RecordStore& store, const RecordFilter& filter);
    // Waits for the count under way, if any, and shows it.
    void WaitForCount();
    void Show(const Calibration& calibration);

    ReliabilityPlot* Plot() const { return m_plot; }
    // The line under the chart: CalibrationVerdict of the pairs shown.
    QLabel* Verdict() const { return m_verdict; }
    // The return of each value band of the pairs bought; empty and hidden without odds.
    QLabel* ValueLine() const { return m_value; }

private:
    ReliabilityPlot* m_plot = nullptr;
    QLabel* m_verdict = nullptr;
    QLabel* m_value = nullptr;
    std::thread m_counting;
    std::function<void()> m_pending; // the count still to make on the window's thread (Windows)
    int m_count = 0;                 // the latest count asked for: an earlier one that ends late is not shown
};

} // namespace perumoa
