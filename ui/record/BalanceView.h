#pragma once
// 成績's balance (収支) by day, month or year: a choice of 日別 / 月別 / 年別, a table of each
// period (期間, then for 予想（各100円） and 購入 each: レース, 購入金額, 払戻金額, 回収率, 収支) and a bar
// chart of each period's profit, the method's and what was bought's side by side, a loss going
// down from 0. A record of ten years has thousands of days: the table is a model (rows made when
// shown) and the chart draws one bar per pixel column when the periods are narrower than that,
// writing every n-th period's name under the axis when not every one fits.
#include <array>
#include <vector>

#include <QColor>
#include <QStringList>
#include <QWidget>

#include "engine/Balance.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"
#include "ui/record/Chart.h"

class QComboBox;
class QTableView;

namespace perumoa {

class BalanceModel;

// The bar chart of the profit of each period.
class BalanceBars final : public QWidget {
public:
    static constexpr QColor MethodColour = Chart::LineColour;
    static constexpr QColor BoughtColour = Chart::SecondLineColour;

    explicit BalanceBars(QWidget* parent = nullptr);
    // The periods' names and profits (return − stake), in yen.
    void Show(QStringList periods, std::vector<double> method, std::vector<double> bought);

    const QStringList& Periods() const { return m_periods; }
    const std::vector<double>& MethodValues() const { return m_method; }
    const std::vector<double>& BoughtValues() const { return m_bought; }
    const AxisScale& Scale() const { return m_scale; }
    // Where the bars are drawn, the y of a profit in it, and the bar of a period (its top the
    // higher of 0 and its profit), in the widget's pixels.
    QRectF PlotArea() const;
    double Y(double yen) const;
    QRectF Bar(std::size_t period, bool bought) const;
    // The periods named under the axis: every one when they fit, else every n-th from the first.
    std::vector<std::size_t> LabelledPeriods() const;

    QSize sizeHint() const override { return {900, 260}; }
    QSize minimumSizeHint() const override { return {320, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double LeftMargin() const;
    QStringList m_periods;
    std::vector<double> m_method;
    std::vector<double> m_bought;
    AxisScale m_scale;
};

class BalanceView final : public QWidget {
public:
    explicit BalanceView(QWidget* parent = nullptr);
    ~BalanceView() override;
    BalanceView(const BalanceView&) = delete;
    BalanceView& operator=(const BalanceView&) = delete;

    // The balance of these races by day, month and year; the period chosen is shown.
    void Show(const std::vector<JudgedRow>& rows);
    // The same from the judgements of the figures of these rows (RecordFigures.h).
    void Show(const std::vector<JudgedRow>& rows, const RecordFigures& figures);
    BalancePeriod Period() const;
    void SetPeriod(BalancePeriod period);
    // The periods shown, in date order.
    const std::vector<BalanceRow>& Rows() const;

    QComboBox* PeriodCombo() const { return m_choice; }
    QTableView* Table() const { return m_table; }
    BalanceBars* Bars() const { return m_bars; }

private:
    void ShowPeriod();

    std::array<std::vector<BalanceRow>, 3> m_books; // by day, month, year
    QComboBox* m_choice = nullptr;
    QTableView* m_table = nullptr;
    BalanceModel* m_model = nullptr;
    BalanceBars* m_bars = nullptr;
};

// "2026/12/13", "2026/12" or "2026年".
QString BalancePeriodName(const BalanceRow& row);

} // namespace perumoa
