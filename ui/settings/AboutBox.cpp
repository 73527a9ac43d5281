#include "ui/settings/AboutBox.h"

#include <tuple>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "services/MakerAddresses.h"
#include "services/SystemInfo.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogLook.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ProgramVersion.h"
#include "ui/common/Texts.h"
#include "ui/common/Widgets.h"

namespace perumoa {
namespace {

// Plain text is forced, so a character such as < or & in the text, for instance in a path, is
// shown as it is and not read as markup. The parent owns the label.
QLabel* MakeLabel(const QString& name, const QString& text, const QFont& font, const QColor& colour,
                  const QRect& twips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    SetTextColour(label, colour);
    label->setGeometry(TwRect(twips));
    return label;
}

// `text` in lines no wider than `width`, broken anywhere: a path has no spaces to break at.
QStringList LinesWithin(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines{QString()};
    for (const QChar c : text) {
        if (!lines.back().isEmpty() && metrics.horizontalAdvance(lines.back() + c) > width)
            lines << QString();
        lines.back() += c;
    }
    return lines;
}

} // namespace

QString AboutBox::DescriptionText()
{
    return QStringLiteral("ペルモアソフトです。\n"
                          "的中実績有り！？\n"
                          "尚、出た結果につきましては当方は一切責任を負いかねますので、御了承下さい。\n"
                          "ご意見ご要望がありましたら、下記までメールいただけたらと思います。\n")
           + InquiryAddress();
}

QString AboutBox::LicenceText() { return QStringLiteral("ライセンス：GPL-3.0-or-later（無保証）"); }

AboutBox::AboutBox(SystemInfoPlatform& platform, MessageBoxes& boxes, const QString& settingsPath,
                   QWidget* parent)
    : QDialog(parent), m_platform(platform), m_boxes(boxes)
{
    setObjectName(QStringLiteral("frmAbout"));
    SetGround(this, Colors::DarkGreen);

    // Load: the caption and the version. The application title is AppTitle(); it is not made
    // Qt's application display name, which the window system would append to every caption.
    SetFixedDialogFrame(this, AppTitle() + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    setFixedSize(Tw(5730), Tw(4560));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setScaledContents(true);
    icon->setPixmap(AppIcon().pixmap(Tw(540), Tw(540)));
    icon->setGeometry(Tw(240), Tw(240), Tw(540), Tw(540));

    MakeLabel(QStringLiteral("lblTitle"), AppTitle(), PGothic(9.75, true), Colors::BrightGreen,
              {1050, 240, 4440, 480}, this);
    MakeLabel(QStringLiteral("lblVersion"), AboutVersionText(CurrentVersion()), PGothic(9), Colors::White,
              {1050, 780, 4440, 270}, this);
    QLabel* description = MakeLabel(QStringLiteral("lblDescription"), DescriptionText(), PGothic(9.75, true),
                                    Colors::Yellow, {1050, 1125, 4440, 2340}, this);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The program is free software: the licence under the description, the whole text beside the program.
    QLabel* licence = MakeLabel(QStringLiteral("lblLicense"), LicenceText(), PGothic(8), Colors::White,
                                {1050, 3135, 4440, 240}, this);
    licence->setToolTip(QStringLiteral("GNU General Public License version 3 or later"));

    // The settings file in use, whole, wrapped over as many lines as it takes; the box grows by the
    // lines added, the separator and the buttons moving down with it.
    const QString settingsText = QStringLiteral("設定ファイル：") + QDir::toNativeSeparators(settingsPath);
    QLabel* settings = MakeLabel(QStringLiteral("lblSettings"), settingsText, PGothic(8), Colors::White,
                                 {1050, 3375, 4440, 240}, this);
    const QStringList lines = LinesWithin(settingsText, settings->fontMetrics(), settings->width());
    const int added = static_cast<int>(lines.size() - 1) * settings->fontMetrics().lineSpacing();
    settings->setText(lines.join(u'\n'));
    settings->resize(settings->width(), settings->height() + added);
    setFixedSize(width(), height() + added);
    settings->setToolTip(settingsText);
    settings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    settings->raise();

    // Line1: an etched separator, white over grey.
    for (const auto& [name, colour, top] :
         {std::tuple{"Line1_0", Colors::Grey, 3660}, std::tuple{"Line1_1", Colors::White, 3675}}) {
        auto* line = new QFrame(this);
        line->setObjectName(QString::fromLatin1(name));
        line->setFrameStyle(QFrame::NoFrame);
        SetGround(line, colour);
        line->setGeometry(Tw(90), Tw(top) + added, Tw(5550), 1);
    }

    QPushButton* ok = MakeButton(
        this, QStringLiteral("cmdOK"), QStringLiteral("OK"),
        {.Geometry = TwRect(240, 3960, 1380, 375).translated(0, added), .AutoDefault = true});
    ok->setDefault(true);
    QPushButton* sysInfo = MakeButton(
        this, QStringLiteral("cmdSysInfo"), QStringLiteral("ｼｽﾃﾑ情報(&S)..."),
        {.Geometry = TwRect(4110, 3960, 1380, 375).translated(0, added), .AutoDefault = true});
    // Esc rejects the dialog and Enter presses the default button: both close it as OK does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::StartSystemInformation);
    ok->setFocus();
}

// The dialog stays open whether or not the start succeeds; a failure only brings up a message.
void AboutBox::StartSystemInformation()
{
    if (!StartSysInfo(m_platform))
        m_boxes.Plain(this, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"), AppTitle());
}

} // namespace perumoa
