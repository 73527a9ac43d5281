#include "ui/record/ReliabilityChart.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "record/RecordFigures.h"

namespace perumoa {
namespace {

const QColor GridColour{224, 224, 224};
constexpr double Radius = 4;

std::vector<ReliabilityPlot::Point> PointsOf(const CalibrationSet& set)
{
    std::vector<ReliabilityPlot::Point> points;
    for (const BandFigures& band : set.Bands)
        if (band.Pairs > 0)
            points.push_back({band.MeanChance(), band.HitRate(), band.Pairs});
    return points;
}

QString Percent(double ratio) { return QString::number(100.0 * ratio, 'f', 1) + u'%'; }

// "期待値 1.0未満 82.1%（40組）・…" for the bands that hold pairs.
QString ValueText(const ValueBands& value, const QString& name)
{
    static const char* const Names[ValueBandCount] = {"0.8未満", "0.8〜1.0", "1.0〜1.2", "1.2以上"};
    QStringList parts;
    for (std::size_t b = 0; b < value.Bands.size(); ++b)
        if (value.Bands[b].Pairs > 0)
            parts << QStringLiteral("%1 %2（%3組）")
                         .arg(QString::fromUtf8(Names[b]), Percent(value.Bands[b].Return()))
                         .arg(value.Bands[b].Pairs);
    return parts.isEmpty() ? QString() : name + QStringLiteral("の期待値ごとの回収率: ") + parts.join(u'・');
}

} // namespace

ReliabilityPlot::ReliabilityPlot(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ReliabilityPlot::Show(const Calibration& calibration)
{
    m_shown = PointsOf(calibration.Shown);
    m_all = PointsOf(calibration.All);
    update();
}

QRectF ReliabilityPlot::PlotArea() const
{
    const QFontMetricsF metrics(font());
    const double left = metrics.horizontalAdvance(QStringLiteral("0.0")) + 14;
    const double top = metrics.height() * 2 + 8;    // the title and the legend
    const double bottom = metrics.height() * 2 + 8; // the tick labels and the axis title
    const double side = std::max(10.0, std::min(width() - left - 12, height() - top - bottom));
    return {left, top, side, side};
}

QPointF ReliabilityPlot::Position(double chance, double hitRate) const
{
    const QRectF plot = PlotArea();
    return {plot.left() + chance * plot.width(), plot.bottom() - hitRate * plot.height()};
}

void ReliabilityPlot::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const QRectF plot = PlotArea();
    const QColor text = palette().text().color();

    painter.setPen(text);
    painter.drawText(QRectF(0, 2, width(), metrics.height()), Qt::AlignHCenter,
                     QStringLiteral("確率帯ごとの的中率"));
    // The legend: the pairs shown, every pair, the perfect model.
    double x = plot.left();
    const double legendY = metrics.height() + 4 + metrics.height() / 2;
    const auto legend = [&](const QColor& colour, const QString& name, bool line) {
        painter.setPen(QPen(colour, line ? 1.5 : 1.0, line ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(line ? Qt::NoBrush : QBrush(colour));
        if (line)
            painter.drawLine(QPointF(x, legendY), QPointF(x + 14, legendY));
        else
            painter.drawEllipse(QPointF(x + 7, legendY), Radius, Radius);
        painter.setPen(text);
        painter.drawText(QPointF(x + 18, legendY + metrics.ascent() / 2 - 1), name);
        x += 26 + metrics.horizontalAdvance(name);
    };
    legend(ShownColour, QStringLiteral("表示の組"), false);
    legend(AllColour, QStringLiteral("全組"), false);
    legend(DiagonalColour, QStringLiteral("確率どおり"), true);

    // Grid and ticks every 0.2 on both axes, from 0 to 1.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i <= 5; ++i) {
        const double v = i / 5.0;
        const QPointF across = Position(v, 0);
        const QPointF up = Position(0, v);
        painter.setPen(GridColour);
        painter.drawLine(QPointF(across.x(), plot.top()), QPointF(across.x(), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), up.y()), QPointF(plot.right(), up.y()));
        painter.setPen(text);
        const QString label = QString::number(v, 'f', 1);
        painter.drawText(QRectF(across.x() - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignHCenter,
                         label);
        painter.drawText(QRectF(0, up.y() - metrics.height() / 2, plot.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.setPen(text);
    painter.drawRect(plot);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2 + metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignHCenter, QStringLiteral("確率（帯の平均）"));
    painter.setPen(QPen(DiagonalColour, 1.5, Qt::DashLine));
    painter.drawLine(Position(0, 0), Position(1, 1));

    painter.setClipRect(plot.adjusted(-Radius, -Radius, Radius, Radius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(AllColour.lighter(130));
    for (const Point& p : m_all)
        painter.drawEllipse(Position(p.Chance, p.HitRate), Radius - 1, Radius - 1);
    // Each band's pairs beside its point, the highest band first; where the bands crowd together
    // near 0 only those whose number finds room.
    std::vector<QRectF> labels;
    for (std::size_t i = m_shown.size(); i-- > 0;) {
        const Point* const p = &m_shown[i];
        const QPointF at = Position(p->Chance, p->HitRate);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ShownColour);
        painter.drawEllipse(at, Radius, Radius);
        const QString label = QStringLiteral("%1組").arg(p->Pairs);
        const QRectF box(at + QPointF(Radius + 2, -Radius - metrics.height()),
                         QSizeF(metrics.horizontalAdvance(label), metrics.height()));
        if (std::any_of(labels.begin(), labels.end(),
                        [&](const QRectF& other) { return other.intersects(box); }))
            continue;
        labels.push_back(box);
        painter.setPen(text);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}

ReliabilityChart::ReliabilityChart(QWidget* parent)
    : QWidget(parent), m_plot(new ReliabilityPlot(this)), m_verdict(new QLabel(this)),
      m_value(new QLabel(this))
{
    m_verdict->setWordWrap(true);
    m_value->setWordWrap(true);
    m_value->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_verdict);
    layout->addWidget(m_value);
}

ReliabilityChart::~ReliabilityChart()
{
    if (m_counting.joinable())
        m_counting.join();
}

namespace {

// The chances of the races of the record at `path` that `filter` takes, on a connection of its own;
// `failed` says why there are none.
Calibration CountChances(const QString& path, const RecordFilter& filter, QString& failed)
{
    RecordStore record(path);
    const RecordStore::OpenReport opened = record.Open(RecordOpening::Read);
    const RecordRead<std::vector<JudgedRow>> rows = opened.Ok() ? record.Judged(filter, true)
                                                                : RecordRead<std::vector<JudgedRow>>{};
    if (!opened.Ok() || !rows.Ok()) {
        failed = (opened.Ok() ? rows.Failed : opened.Failed)->Message;
        return {};
    }
    return ChancesOf(rows);
}

} // namespace

void ReliabilityChart::Count(const RecordStore& store, const RecordFilter& filter)
{
    m_pending = nullptr; // a count not yet made would not be shown
    if (m_counting.joinable())
        m_counting.join();
    const int count = ++m_count;
    if (!store.IsOpen()) { // no record yet: nothing to count
        Show(Calibration{});
        return;
    }
    m_verdict->setText(QStringLiteral("確率を計算しています…"));
    const auto shown = [this, count](const Calibration& chances, const QString& failed) {
        if (count != m_count)
            return;
        Show(chances);
        if (!failed.isEmpty())
            m_verdict->setText(QStringLiteral("確率を確かめられません: ") + failed);
    };
#ifdef Q_OS_WIN
    // Under mingw-w64 (emulated thread-local storage, winpthreads), a thread that winpthreads did
    // not start frees its thread-local storage before the destructors of its thread_local objects
    // run, and Qt has such objects (the JIT stack of QRegularExpression) and runs its code in such a
    // thread of its own to watch each thread it did not start. Qt's work in a std::thread crashed
    // the program so, at a later moment, in pcre2_jit_stack_free_16. So on Windows the count is
    // made on the window's thread, queued so that 成績 opens first; the engine still spreads the
    // pairs over the cores, in threads that run no Qt.
    m_pending = [this, path = store.Path(), filter, shown] {
        QString failed;
        const Calibration chances = CountChances(path, filter, failed);
        shown(chances, failed);
    };
    QMetaObject::invokeMethod(
        this,
        [this, count] {
            if (count == m_count)
                WaitForCount();
        },
        Qt::QueuedConnection);
#else
    m_counting = std::thread([this, path = store.Path(), filter, shown] {
        QString failed;
        const Calibration chances = CountChances(path, filter, failed);
        QMetaObject::invokeMethod(
            this, [chances, failed, shown] { shown(chances, failed); }, Qt::QueuedConnection);
    });
#endif
}

void ReliabilityChart::WaitForCount()
{
    if (m_pending) {
        const std::function<void()> pending = std::move(m_pending);
        m_pending = nullptr;
        pending();
    }
    if (m_counting.joinable())
        m_counting.join();
    QCoreApplication::sendPostedEvents(this);
}

void ReliabilityChart::Show(const Calibration& calibration)
{
    m_plot->Show(calibration);
    m_verdict->setText(QString::fromStdString(CalibrationVerdict(calibration.Shown)));
    const QString bought = ValueText(calibration.BoughtValue, QStringLiteral("購入の組"));
    m_value->setText(bought);
    m_value->setVisible(!bought.isEmpty());
}

} // namespace perumoa
