#pragma once
// Files dropped on a window from the file manager. The window and every widget of it that takes
// drops of its own (a line edit, a text box) hand local files to one handler, so a file dropped on
// a cell is taken as the window takes it, never typed in as its path; a drop of text stays the
// widget's own.
#include <functional>

#include <QObject>
#include <QStringList>

class QWidget;

namespace perumoa {

class FileDrop final : public QObject {
public:
    // `take` gets the paths of the files dropped, in the order given. Watches `window` and the
    // widgets it holds now.
    FileDrop(QWidget& window, std::function<void(const QStringList&)> take);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QStringList&)> m_take;
};

} // namespace perumoa
