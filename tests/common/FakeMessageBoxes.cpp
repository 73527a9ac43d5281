#include "tests/common/FakeMessageBoxes.h"

namespace perumoa::test {

MessageBoxes::Answer FakeMessageBoxes::Question(QWidget*, const QString& text, const QString& title)
{
    shown.push_back({Kind::Question, text, title});
    if (answers.empty())
        return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

void FakeMessageBoxes::Warning(QWidget*, const QString& text, const QString& title)
{
    shown.push_back({Kind::Warning, text, title});
}

void FakeMessageBoxes::Plain(QWidget*, const QString& text, const QString& title)
{
    shown.push_back({Kind::Plain, text, title});
}

} // namespace perumoa::test
