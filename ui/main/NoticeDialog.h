#pragma once
// The notice window Form6 "お知らせ": one message in Label1 and an OK button.
#include <QDialog>

namespace perumoa {

class NoticeDialog final : public QDialog {
public:
    explicit NoticeDialog(const QString& message, QWidget* parent = nullptr);
};

} // namespace perumoa
