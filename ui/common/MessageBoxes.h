#pragma once
// Every message box goes through this interface, so tests can answer them.
#include <QString>

class QWidget;

namespace perumoa {

class MessageBoxes {
public:
    enum class Answer { Ok, Cancel };
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual ~MessageBoxes() = default;

    // OK and Cancel, question icon, `byDefault` the button Enter presses; closing the box counts as
    // Cancel.
    virtual Answer Question(QWidget* parent, const QString& text, const QString& title, Answer byDefault) = 0;
    // The same with Cancel the default, as for every question that throws something away.
    Answer Question(QWidget* parent, const QString& text, const QString& title)
    {
        return Question(parent, text, title, Answer::Cancel);
    }
    // 保存, 保存しない and キャンセル, question icon, 保存 the default; closing the box counts as
    // Cancel.
    virtual SaveAnswer SaveQuestion(QWidget* parent, const QString& text, const QString& title) = 0;
    // OK only, exclamation icon.
    virtual void Warning(QWidget* parent, const QString& text, const QString& title) = 0;
    // OK only, no icon.
    virtual void Plain(QWidget* parent, const QString& text, const QString& title) = 0;
};

// The real boxes, built on QMessageBox and shown modally, centred over `parent`'s window, or over the
// active window when `parent` is null.
class QtMessageBoxes final : public MessageBoxes {
public:
    using MessageBoxes::Question;
    Answer Question(QWidget* parent, const QString& text, const QString& title, Answer byDefault) override;
    SaveAnswer SaveQuestion(QWidget* parent, const QString& text, const QString& title) override;
    void Warning(QWidget* parent, const QString& text, const QString& title) override;
    void Plain(QWidget* parent, const QString& text, const QString& title) override;
};

} // namespace perumoa
