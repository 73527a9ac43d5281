#include "ui/main/NoticeDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "ui/common/AppIcon.h"
#include "ui/common/Look.h"
#include "ui/common/Widgets.h"

namespace perumoa {

NoticeDialog::NoticeDialog(const QString& message, QWidget* parent) : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("お知らせ"));
    setWindowIcon(AppIcon());
    setFixedSize(Tw(3585), Tw(1515));
    SetGround(this, Colors::DarkGreen);

    // The system's window-background and window-text colours.
    const QPalette system = QApplication::palette();
    QLabel* label = MakeLabel(this, QStringLiteral("Label1"), message, TwRect(120, 120, 3375, 495),
                              PGothic(14.25, true), system.color(QPalette::Text),
                              Qt::AlignLeft | Qt::AlignVCenter, system.color(QPalette::Base));
    SetBorder(label);
    // Where the Japanese font runs wider than the proportional Gothic the window was laid out for,
    // the text steps down in size so that the whole message stays readable.
    QFont font = label->font();
    const int room = label->contentsRect().width() - 2;
    while (QFontMetrics(font).horizontalAdvance(message) > room && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    label->setFont(font);

    QPushButton* ok = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                 {.Geometry = TwRect(1200, 960, 1215, 375), .Font = PGothic(9)});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace perumoa
