#pragma once
// The notice window "お知らせ": one message and an OK button.
#include <QDialog>

namespace perumoa {

class NoticeDialog final : public QDialog {
public:
    explicit NoticeDialog(const QString& message, QWidget* parent = nullptr);
};

} // namespace perumoa
