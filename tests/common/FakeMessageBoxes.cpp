/*
 * Logs every message box in shown and returns at once, each question taking its answer from the
 * queue of its own kind, so a test fills the queues first and reads shown afterwards.
 */
#include "tests/common/FakeMessageBoxes.h"

namespace perumoa::test {
namespace {

// The next queued answer; `otherwise` when none is left.
template <class T>
T Next(std::deque<T>& queue, T otherwise)
{
    // front() and pop_front() are undefined on an empty deque, so this check must come first.
    if (queue.empty())
        return otherwise;
    const T a = queue.front();
    queue.pop_front();
    return a;
}

} // namespace

MessageBoxes::Answer FakeMessageBoxes::Question(QWidget*, const QString& text, const QString& title,
                                                Answer byDefault)
{
    // byDefault is only recorded; with no answer queued the result is Cancel, whatever the
    // default.
    shown.push_back({Kind::Question, text, title, byDefault});
    return Next(answers, Answer::Cancel);
}

MessageBoxes::SaveAnswer FakeMessageBoxes::SaveQuestion(QWidget*, const QString& text, const QString& title)
{
    shown.push_back({Kind::SaveQuestion, text, title});
    return Next(saveAnswers, SaveAnswer::Cancel);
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
