#include "ui/bets/BudgetBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "engine/Stakes.h"

namespace perumoa {
namespace {

QString WithoutSuffix(QString text, const QString& suffix)
{
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

std::optional<int> BudgetOf(const QString& text, const QString& suffix)
{
    return BudgetOfText(WithoutSuffix(text, suffix).toStdString());
}

} // namespace

BudgetBox::BudgetBox(QWidget* parent) : QSpinBox(parent)
{
    // Commas between thousands whatever the system's language, as BudgetOfText reads them.
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setRange(StakeUnit, MaxBudget);
    setSingleStep(StakeUnit);
    setGroupSeparatorShown(true);
    setSuffix(QStringLiteral(" 円"));
    // The budget changes when the user is done typing, not at each digit ("2000" passes "200").
    setKeyboardTracking(false);
}

QValidator::State BudgetBox::validate(QString& text, int& /*pos*/) const
{
    // Anything may be typed, so that what is no budget is refused in words, not by keys that do
    // nothing.
    return BudgetOf(text, suffix()) ? QValidator::Acceptable : QValidator::Intermediate;
}

int BudgetBox::valueFromText(const QString& text) const { return BudgetOf(text, suffix()).value_or(value()); }

QString BudgetBox::RefusedText() const
{
    const QString typed = lineEdit()->text();
    if (BudgetOf(typed, suffix()) || typed == textFromValue(value()) + suffix())
        return {};
    return WithoutSuffix(typed, suffix());
}

void BudgetBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString refused = enter ? RefusedText() : QString();
    QSpinBox::keyPressEvent(event);
    if (enter) {
        // Enter sets the budget; it does not press the window's buttons.
        event->accept();
        if (!refused.isNull())
            emit Refused(refused);
    }
}

void BudgetBox::focusOutEvent(QFocusEvent* event)
{
    const QString refused = RefusedText();
    QSpinBox::focusOutEvent(event);
    if (!refused.isNull())
        emit Refused(refused);
}

} // namespace perumoa
