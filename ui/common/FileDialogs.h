#pragma once
// Every file dialog of the windows goes through this interface, so tests can answer them. An
// empty path (no paths) means the user cancelled.
#include <QString>
#include <QStringList>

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
    // Saved web pages of a race (HTML pages, the odds JSON), several at once.
    virtual QStringList OpenPagePaths(QWidget* parent) = 0;
    // Saved results pages, one or more.
    virtual QStringList OpenResultsPagePaths(QWidget* parent) = 0;
};

// The real dialogs, built on QFileDialog.
class QtFileDialogs final : public FileDialogs {
public:
    QString OpenCardPath(QWidget* parent) override;
    QString SaveCardPath(QWidget* parent, const QString& suggested) override;
    QString SaveImagePath(QWidget* parent, const QString& suggested) override;
    QStringList OpenPagePaths(QWidget* parent) override;
    QStringList OpenResultsPagePaths(QWidget* parent) override;
};

} // namespace perumoa
