/*
 * Draws a titled chart of either lines or bars. ShowLines and ShowBars store the data, settle the
 * axes and ask for a repaint; both clear the other kind's data, and whether there are categories
 * decides which kind is painted. Painting measures the labels to find the plot, draws the axes,
 * then puts the data over them, with one mapping from values to pixels for both. Lines marked
 * OwnScale are measured against a second axis on the right. AxisScale and NiceScale supply round
 * ticks and are used by other charts too.
 */
#include "ui/record/Chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace perumoa {
namespace {

constexpr double Pad = 8;
constexpr double TickLength = 4;
const QColor GridColour{224, 224, 224};

// A value to within a millionth of a step is on it: 0.1 + 0.2 makes a tick at 0.3.
double Snap(double value, double step)
{
    // The nearest multiple replaces a value that misses it by rounding error, so a sum of 5e-17
    // becomes exactly 0 and the tests for the zero line succeed. Values further off are returned
    // unchanged.
    const double n = std::round(value / step);
    return std::abs(value / step - n) < 1e-6 ? n * step : value;
}

QString Whole(double value) { return QString::number(static_cast<qlonglong>(std::llround(value))); }

} // namespace

std::vector<double> AxisScale::Ticks() const
{
    // The number of steps is rounded, not cut off: 0.3 / 0.1 comes out just below 3 and would lose
    // the last tick. Both ends are included, and ticks are computed from Low by index so that
    // errors do not add up. Step must not be 0.
    std::vector<double> ticks;
    const auto steps = static_cast<long>(std::llround((High - Low) / Step));
    for (long i = 0; i <= steps; ++i)
        ticks.push_back(Snap(Low + static_cast<double>(i) * Step, Step));
    return ticks;
}

// Tries steps of 1, 2 and 5 times a power of ten, growing until the multiples around the range
// need at most `most` of them. For 0 to 37 and 6, the steps 1, 2 and 5 need 37, 19 and 8, so 10 is
// taken and the axis runs from 0 to 40.
AxisScale NiceScale(double low, double high, int most, bool whole)
{
    if (high < low)
        std::swap(low, high);
    most = std::max(most, 1);
    // An empty range has no logarithm to start from, so a stand-by span is used for the power
    // alone; the ends stay those of low and high.
    double span = high - low;
    if (!(span > 0))
        span = whole ? 1.0 : std::max(std::abs(high), 1.0);
    // Starts at or below the span divided by the steps allowed, so no smaller step that would do
    // is missed.
    const double power = std::pow(10.0, std::floor(std::log10(span / most)));
    for (double decade = power;; decade *= 10)
        for (const double size : {1.0, 2.0, 5.0}) {
            // For whole values the step is held at 1 or more, as labels without decimals would
            // otherwise repeat.
            const double step = whole ? std::max(1.0, size * decade) : size * decade;
            // Snapped first, so that a quotient of 2.9999999999 counts as 3 and the floor does not
            // add an empty step below.
            const double first = std::floor(Snap(low / step, 1));
            // Likewise 3.0000000001 is not raised to 4. When both ends land on one multiple, a
            // step is added above: 5 to 5 in whole numbers becomes 5 to 6.
            double last = std::ceil(Snap(high / step, 1));
            if (last <= first)
                last = first + 1;
            if (last - first <= most)
                return {first * step, last * step, step};
        }
}

Chart::Chart(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    // paintEvent fills the whole widget white first, which this attribute demands.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Chart::ShowLine(std::vector<QPointF> points, QSizeF least, const QString& xTitle, const QString& yTitle,
                     const Format& yLabel)
{
    std::vector<Line> lines;
    // The line has no name, so DrawLine gives it no legend.
    lines.push_back(Line{std::move(points), {}, LineColour});
    ShowLines(std::move(lines), least, xTitle, yTitle, yLabel);
}

void Chart::ShowLines(std::vector<Line> lines, QSizeF least, const QString& xTitle, const QString& yTitle,
                      const Format& yLabel)
{
    // The categories have to be emptied with the bars' values, since it is their absence that
    // makes paintEvent draw lines.
    m_lines = std::move(lines);
    m_categories.clear();
    m_values.clear();
    m_xTitle = xTitle;
    m_yTitle = yTitle;
    // The format is called while painting, long after this returns, so what it refers to has to
    // live on.
    m_yLabel = yLabel;
    double xHigh = 0;
    double yLow = 0;
    double yHigh = 0;
    // Lines on their own scale have their own pair of extremes, so that their values do not
    // stretch the left axis. All extremes start at 0, which keeps 0 on both value axes; x is taken
    // to be 0 or more.
    double ownLow = 0;
    double ownHigh = 0;
    for (const Line& line : m_lines)
        for (const QPointF& p : line.Points) {
            xHigh = std::max(xHigh, p.x());
            (line.OwnScale ? ownLow : yLow) = std::min(line.OwnScale ? ownLow : yLow, p.y());
            (line.OwnScale ? ownHigh : yHigh) = std::max(line.OwnScale ? ownHigh : yHigh, p.y());
        }
    // `least` keeps a short record from filling the chart: with x up to 37 and a least width of
    // 100, the axis runs from 0 to 100 by 20.
    m_x = NiceScale(0, std::max(xHigh, least.width()), 8, true);
    m_y = NiceScale(yLow, std::max(yHigh, yLow + least.height()), 6, true);
    // Set even when no line uses it; HasOwnScale then keeps it from being drawn.
    m_right = NiceScale(ownLow, std::max(ownHigh, ownLow + least.height()), 6, true);
    update();
}

void Chart::ShowBars(const QStringList& categories, std::vector<double> values, const AxisScale& scale,
                     const Format& label)
{
    m_lines.clear();
    m_categories = categories;
    m_values = std::move(values);
    // One value for each category: missing ones become 0 and surplus ones are dropped, so the bars
    // never run past the names.
    m_values.resize(static_cast<std::size_t>(categories.size()));
    m_xTitle.clear();
    m_yTitle.clear();
    // One unit a category, and at least one unit without categories, because Position divides by
    // the axis's width.
    m_x = AxisScale{0, static_cast<double>(std::max<qsizetype>(1, categories.size())), 1};
    m_y = scale;
    m_yLabel = label;
    m_valueLabel = label;
    update();
}

QStringList Chart::YLabels() const
{
    // Made from the same ticks as the grid lines, so label i belongs to tick i in DrawAxes.
    // Without a format the value is rounded to a whole number.
    QStringList labels;
    for (const double tick : m_y.Ticks())
        labels << (m_yLabel ? m_yLabel(tick) : Whole(tick));
    return labels;
}

QStringList Chart::RightLabels() const
{
    QStringList labels;
    // Empty without such a line; with one, the labels use the left axis's format.
    if (!HasOwnScale())
        return labels;
    for (const double tick : m_right.Ticks())
        labels << (m_yLabel ? m_yLabel(tick) : Whole(tick));
    return labels;
}

bool Chart::HasOwnScale() const
{
    // Bars have no second axis, so categories rule it out before the lines are looked at.
    return m_categories.isEmpty()
           && std::any_of(m_lines.begin(), m_lines.end(), [](const Line& line) { return line.OwnScale; });
}

QRectF Chart::PlotArea() const
{
    const QFontMetricsF metrics(font());
    const auto widest = [&metrics](const QStringList& labels) {
        double width = 0;
        for (const QString& label : labels)
            width = std::max(width, metrics.horizontalAdvance(label));
        return width;
    };
    const double line = metrics.height();
    // The margin follows the widest label: 40 pixels of text give 8 + 40 + 4 + 2 = 54. A change of
    // format or font therefore moves the plot.
    const double left = Pad + widest(YLabels()) + TickLength + 2;
    const double top = Pad + line * 1.2 + Pad;
    // Without a second axis, half the last x label is enough, as it is centred on the plot's right
    // edge.
    const double right = HasOwnScale() ? Pad + widest(RightLabels()) + TickLength + 2
                                       : Pad + metrics.horizontalAdvance(Whole(m_x.High)) / 2;
    // Room for the labels under the axis, and for a second line when there is a title. In a very
    // small widget the rectangle can come out negative, which paintEvent checks for.
    const double bottom = Pad + line + TickLength + 2 + (m_xTitle.isEmpty() ? 0 : line + 2);
    return QRectF(QPointF(left, top), QPointF(width() - right, height() - bottom));
}

QPointF Chart::Position(QPointF value, bool own) const
{
    // Measures the labels anew at each call; the drawing methods pass in the plot they already
    // have, so that this is not done for every point.
    return Position(value, PlotArea(), own ? m_right : m_y);
}

QPointF Chart::Position(QPointF value, const QRectF& plot, const AxisScale& y) const
{
    // On an x axis from 0 to 10 and a plot 400 wide starting at 54, the value 5 falls at 254.
    // Neither axis may have equal ends, as both spans are divided by.
    return {plot.left() + (value.x() - m_x.Low) / (m_x.High - m_x.Low) * plot.width(),
            plot.bottom() - (value.y() - y.Low) / (y.High - y.Low) * plot.height()};
}

void Chart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF plot = PlotArea();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, Pad, width(), QFontMetricsF(bold).height() * 1.2), Qt::AlignCenter, m_title);
    painter.setFont(font());
    // Too little room for axes leaves the title alone.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    // The axes come before smoothing is switched on, so that their straight lines stay sharp, and
    // before the data, which then lie over the grid.
    DrawAxes(painter, plot);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_categories.isEmpty())
        DrawLine(painter, plot);
    else
        DrawBars(painter, plot);
}

void Chart::DrawAxes(QPainter& painter, const QRectF& plot) const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    // Value axis: grid lines and labels at every tick.
    const QStringList labels = YLabels();
    const std::vector<double> ticks = m_y.Ticks();
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Rounded to a whole pixel, so the grid line and its tick are not spread over two rows.
        const double y = std::round(Position({m_x.Low, ticks[i]}, plot, m_y).y());
        // The zero line is darker just where values go below it; otherwise 0 is the bottom, drawn
        // as the axis itself.
        painter.setPen(ticks[i] == 0 && m_y.Low < 0 ? QColor(Qt::gray) : GridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(plot.left() - TickLength, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - line / 2, plot.left() - TickLength - 2, line),
                         Qt::AlignRight | Qt::AlignVCenter, labels[static_cast<qsizetype>(i)]);
    }
    // The right-hand axis of the lines on their own scale, its labels in their colour.
    if (HasOwnScale()) {
        const QStringList own = RightLabels();
        const std::vector<double> ownTicks = m_right.Ticks();
        // The first line on its own scale lends its colour to the labels. HasOwnScale has found
        // one, so the iterator can be read.
        const auto first = std::find_if(m_lines.begin(), m_lines.end(),
                                        [](const Line& l) { return l.OwnScale; });
        for (std::size_t i = 0; i < ownTicks.size(); ++i) {
            const double y = std::round(Position({m_x.Low, ownTicks[i]}, plot, m_right).y());
            painter.setPen(Qt::black);
            painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + TickLength, y));
            painter.setPen(first->Colour);
            painter.drawText(QRectF(plot.right() + TickLength + 2, y - line / 2, width() - plot.right(), line),
                             Qt::AlignLeft | Qt::AlignVCenter, own[static_cast<qsizetype>(i)]);
        }
        painter.setPen(Qt::black);
        painter.drawLine(plot.bottomRight(), plot.topRight());
    }
    const double below = plot.bottom() + TickLength + 2;
    if (m_categories.isEmpty()) {
        for (const double tick : m_x.Ticks()) {
            const double x = std::round(Position({tick, m_y.Low}, plot, m_y).x());
            painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + TickLength));
            // The box of 120 pixels serves to centre the number on its tick.
            painter.drawText(QRectF(x - 60, below, 120, line), Qt::AlignHCenter | Qt::AlignTop, Whole(tick));
        }
    } else {
        // The same slots as in DrawBars, so that a name stands under its bar.
        const double slot = plot.width() / static_cast<double>(m_categories.size());
        for (qsizetype i = 0; i < m_categories.size(); ++i)
            painter.drawText(QRectF(plot.left() + slot * static_cast<double>(i), below, slot, line),
                             Qt::AlignHCenter | Qt::AlignTop, m_categories[i]);
    }
    if (!m_xTitle.isEmpty())
        painter.drawText(QRectF(plot.left(), below + line + 2, plot.width(), line), Qt::AlignCenter, m_xTitle);
    // The unit of the values, upright at the top left beside the title.
    if (!m_yTitle.isEmpty())
        painter.drawText(QRectF(Pad, Pad, plot.left(), line * 1.2), Qt::AlignLeft | Qt::AlignVCenter, m_yTitle);
    // The axes' own lines come last and cover the ends of the grid lines.
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

// The line's path through its points as they fall on the plot's pixels: of the points that fall in
// one pixel column, the first, the lowest, the highest and the last (in their order), so that a
// line of 100,000 races is drawn as it looks, through a few points a column.
static QPainterPath LinePath(const std::vector<QPointF>& points, const std::function<QPointF(QPointF)>& at)
{
    // Points are expected in the order of x, so that those of one column follow each other.
    // Heights of 50, 80, 70, 20 and 60 in one column keep 50, 80, 20 and 60: the stroke covers the
    // same pixels without the 70.
    QPainterPath path;
    std::size_t i = 0;
    while (i < points.size()) {
        const QPointF first = at(points[i]);
        const double column = std::floor(first.x());
        QPointF low = first;
        QPointF high = first;
        std::size_t lowAt = i;
        std::size_t highAt = i;
        std::size_t j = i + 1;
        for (; j < points.size(); ++j) {
            const QPointF p = at(points[j]);
            if (std::floor(p.x()) != column)
                break;
            // Pixels grow downwards, so the lowest point is the one with the largest y.
            if (p.y() > low.y()) {
                low = p;
                lowAt = j;
            }
            if (p.y() < high.y()) {
                high = p;
                highAt = j;
            }
        }
        const std::size_t lastAt = j - 1;
        if (i == 0)
            path.moveTo(first);
        else
            path.lineTo(first);
        // Sorted by their place in the line, so the path does not run back on itself. An extreme
        // that is also the first or last point is left to the steps that draw those.
        std::array<std::pair<std::size_t, QPointF>, 2> middle{{{lowAt, low}, {highAt, high}}};
        if (highAt < lowAt)
            std::swap(middle[0], middle[1]);
        for (std::size_t m = 0; m < middle.size(); ++m)
            if (middle[m].first != i && middle[m].first != lastAt
                && (m == 0 || middle[1].first != middle[0].first))
                path.lineTo(middle[m].second);
        // A column with a single point adds one point to the path, not two.
        if (lastAt != i)
            path.lineTo(at(points[lastAt]));
        // The point that ended this column opens the next, so none is skipped.
        i = j;
    }
    return path;
}

void Chart::DrawLine(QPainter& painter, const QRectF& plot) const
{
    const QFontMetricsF metrics(font());
    double legendY = plot.top() + 4;
    for (const Line& line : m_lines) {
        // A line without points gets no legend either and takes up no row of it.
        if (line.Points.empty())
            continue;
        const AxisScale& y = line.OwnScale ? m_right : m_y;
        const QPainterPath path = LinePath(line.Points, [&](QPointF p) { return Position(p, plot, y); });
        // The legend's stroke below is drawn with this same pen, which is why the pen turns black
        // after it.
        painter.setPen(QPen(line.Colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        if (line.Name.isEmpty())
            continue;
        // The legend at the top right of the plot: a short stroke of the line's colour, its name.
        const double textWidth = metrics.horizontalAdvance(line.Name);
        const double right = plot.right() - 6;
        const double middle = legendY + metrics.height() / 2;
        painter.drawLine(QPointF(right - textWidth - 28, middle), QPointF(right - textWidth - 6, middle));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(right - textWidth, legendY, textWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, line.Name);
        legendY += metrics.height() + 2;
    }
}

void Chart::DrawBars(QPainter& painter, const QRectF& plot) const
{
    const QFontMetricsF metrics(font());
    const double slot = plot.width() / static_cast<double>(m_categories.size());
    // Bars stand on 0, or on the bottom of an axis that starts above 0, since 0 would then lie
    // under the plot.
    const double base = Position({0, std::max(0.0, m_y.Low)}, plot, m_y).y();
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // A value off the axis is drawn to its end, but the label tells the true one: 130 on an
        // axis to 100 fills the plot and still reads 130.
        const double value = std::clamp(m_values[i], m_y.Low, m_y.High);
        const double top = Position({0, value}, plot, m_y).y();
        // The bar takes the middle 60 percent: in a slot of 50 pixels it runs from 10 to 40.
        const QRectF bar(QPointF(plot.left() + slot * (static_cast<double>(i) + 0.2), top),
                         QPointF(plot.left() + slot * (static_cast<double>(i) + 0.8), base));
        painter.fillRect(bar, BarColour);
        // The value above its bar, or inside the top of a bar that reaches the top.
        const bool inside = top - metrics.height() < plot.top();
        // White shows on the bar's colour, black on the white ground above it.
        painter.setPen(inside ? Qt::white : Qt::black);
        const QRectF place(plot.left() + slot * static_cast<double>(i), inside ? top : top - metrics.height(),
                           slot, metrics.height());
        painter.drawText(place, Qt::AlignCenter, m_valueLabel ? m_valueLabel(m_values[i]) : Whole(m_values[i]));
    }
}

} // namespace perumoa
