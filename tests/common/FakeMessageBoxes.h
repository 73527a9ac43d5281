#pragma once
// Records every message box and answers questions from a queue (Cancel when the queue is empty).
#include <deque>
#include <vector>

#include <QString>

#include "ui/common/MessageBoxes.h"

namespace perumoa::test {

class FakeMessageBoxes final : public MessageBoxes {
public:
    enum class Kind { Question, SaveQuestion, Warning, Plain };
    struct Shown {
        Kind kind;
        QString text;
        QString title;
        Answer byDefault = Answer::Cancel; // of a question: the answer Enter gives
    };

    std::deque<Answer> answers;         // for Question, taken from the front
    std::deque<SaveAnswer> saveAnswers; // for SaveQuestion, likewise (Cancel when empty)
    std::vector<Shown> shown;

    using MessageBoxes::Question;
    Answer Question(QWidget*, const QString& text, const QString& title, Answer byDefault) override;
    SaveAnswer SaveQuestion(QWidget*, const QString& text, const QString& title) override;
    void Warning(QWidget*, const QString& text, const QString& title) override;
    void Plain(QWidget*, const QString& text, const QString& title) override;
};

} // namespace perumoa::test
