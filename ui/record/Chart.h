#pragma once
// A small chart drawn with QPainter: a line over two value axes, or one bar per named category
// over a value axis, under a title, with whole evenly spaced ticks and grid lines. 成績 draws the
// running balance and the hit rate of each pair kind with it.
#include <functional>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

namespace perumoa {

// An axis from Low to High in steps of Step, Step being 1, 2 or 5 times a power of ten.
struct AxisScale {
    double Low = 0;
    double High = 1;
    double Step = 1;
    std::vector<double> Ticks() const; // Low, Low + Step, ..., High
};

// The scale that holds low..high (either way round) in at most `most` steps of the smallest such
// size; with `whole`, no step is below 1. An empty range is widened to one step.
AxisScale NiceScale(double low, double high, int most, bool whole);

class Chart final : public QWidget {
public:
    using Format = std::function<QString(double)>;

    static constexpr QColor LineColour{32, 96, 192};
    static constexpr QColor SecondLineColour{208, 96, 32};

    // One line of a line chart; its name, when it has one, in the legend. A line on its own scale
    // is drawn against a second value axis on the right, its labels in the line's colour, so that
    // lines of very different sizes are each read on a scale of their own.
    struct Line {
        std::vector<QPointF> Points;
        QString Name;
        QColor Colour = LineColour;
        bool OwnScale = false;
    };
    static constexpr QColor BarColour{56, 152, 88};

    explicit Chart(const QString& title, QWidget* parent = nullptr);

    // A line through the points (x rising), on axes that hold them, 0 and at least `least` in x
    // and y from their lowest; y labels by `yLabel`.
    void ShowLine(std::vector<QPointF> points, QSizeF least, const QString& xTitle, const QString& yTitle,
                  const Format& yLabel);
    // Lines on the same axes, each through its points (x rising), named in a legend.
    void ShowLines(std::vector<Line> lines, QSizeF least, const QString& xTitle, const QString& yTitle,
                   const Format& yLabel);
    // One bar per category on a value axis `scale`; each bar's value written over it by `label`.
    void ShowBars(const QStringList& categories, std::vector<double> values, const AxisScale& scale,
                  const Format& label);

    const std::vector<QPointF>& Points() const
    {
        return m_lines.empty() ? m_noPoints : m_lines.front().Points;
    }
    const std::vector<Line>& Lines() const { return m_lines; }
    const std::vector<double>& Values() const { return m_values; }
    const AxisScale& XScale() const { return m_x; }
    const AxisScale& YScale() const { return m_y; }
    QStringList YLabels() const;
    // The right-hand axis of the lines on their own scale; no labels when there are none.
    const AxisScale& RightScale() const { return m_right; }
    QStringList RightLabels() const;
    // Where the plot is drawn, in the widget's pixels, and where a point of the line falls in it
    // (on the right-hand scale with `own`).
    QRectF PlotArea() const;
    QPointF Position(QPointF value, bool own = false) const;

    QSize sizeHint() const override { return {480, 300}; }
    QSize minimumSizeHint() const override { return {260, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawAxes(QPainter& painter, const QRectF& plot) const;
    void DrawLine(QPainter& painter, const QRectF& plot) const;
    bool HasOwnScale() const;
    QPointF Position(QPointF value, const QRectF& plot, const AxisScale& y) const;
    void DrawBars(QPainter& painter, const QRectF& plot) const;

    QString m_title;
    QString m_xTitle;
    QString m_yTitle;
    Format m_yLabel;
    Format m_valueLabel;
    AxisScale m_x;
    AxisScale m_y;
    AxisScale m_right;
    std::vector<Line> m_lines;
    std::vector<QPointF> m_noPoints;
    QStringList m_categories;
    std::vector<double> m_values;
};

} // namespace perumoa
