#pragma once
// Every file dialog of the main window and the result sheet goes through this interface, so
// tests can answer them. An empty path means the user cancelled.
#include <QString>

class QWidget;

namespace perumoa {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A card file to open: JSON cards, CSV cards.
    virtual QString OpenCardPath(QWidget* parent) = 0;
    // Where to save a card; `suggested` is the current card's path or a name for a new one.
    virtual QString SaveCardPath(QWidget* parent, const QString& suggested) = 0;
    // Where to save the result sheet's picture.
    virtual QString SaveImagePath(QWidget* parent, const QString& suggested) = 0;
};

// The real dialogs, built on QFileDialog.
class QtFileDialogs final : public FileDialogs {
public:
    QString OpenCardPath(QWidget* parent) override;
    QString SaveCardPath(QWidget* parent, const QString& suggested) override;
    QString SaveImagePath(QWidget* parent, const QString& suggested) override;
};

} // namespace perumoa
