#pragma once
// The 買い目 window's budget: a spin box that takes only what the budget rule takes (100 to
// 1,000,000 yen in steps of 100) and says so when the user leaves it with anything else typed,
// the budget staying as it was.
#include <QSpinBox>

namespace perumoa {

class BudgetBox final : public QSpinBox {
    Q_OBJECT
public:
    explicit BudgetBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;

signals:
    // The user left the box (Enter, or the focus gone) with `typed`, which is no budget: the box
    // shows the budget it had again.
    void Refused(const QString& typed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The typed text without the suffix, when it is no budget (and not the shown one).
    QString RefusedText() const;
};

} // namespace perumoa
