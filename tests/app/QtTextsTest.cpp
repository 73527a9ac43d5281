// Qt's own dialogs speak Japanese once the program has put in Qt's Japanese texts: the standard
// buttons, and the file, print and colour dialogs with the kinds of file the file dialog lists.
// Skipped, with a word, where Qt's Japanese catalogue is not installed.
#include <gtest/gtest.h>

#include <vector>

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ui/common/QtTexts.h"

namespace perumoa::test {
namespace {

struct QtTexts : ::testing::Test {
    void SetUp() override
    {
        const QString catalogue = QDir(QtTranslationsFolder()).filePath(QStringLiteral("qtbase_ja.qm"));
        if (!QFile::exists(catalogue))
            GTEST_SKIP() << catalogue.toStdString()
                         << " is not installed (Debian: qt6-translations-l10n); Qt's dialogs speak English";
        static const bool installed = InstallJapaneseQtTexts(); // once per process, as the program does
        ASSERT_TRUE(installed);
    }
};

// The texts of a dialog's labels, buttons, frames and tabs that are still English: anything with a
// Latin letter once the keyboard marks ("(&N)", "&") are gone, but for "OK" and "HTML:" which
// Japanese dialogs write so too.
QStringList EnglishTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* frame : dialog.findChildren<QGroupBox*>())
        texts << frame->title();
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    static const QRegularExpression marks(QStringLiteral("\\(&.\\)|&"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList english;
    for (QString text : texts) {
        text.remove(marks);
        if (text.contains(latin) && text != QStringLiteral("OK") && text != QStringLiteral("HTML:"))
            english << text;
    }
    return english;
}

TEST_F(QtTexts, StandardButtonsAreJapanese)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save
                         | QDialogButtonBox::Open | QDialogButtonBox::Close);
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } cases[] = {{QDialogButtonBox::Cancel, "キャンセル"},
                 {QDialogButtonBox::Save, "保存"},
                 {QDialogButtonBox::Open, "開く"},
                 {QDialogButtonBox::Close, "閉じる"}};
    for (const auto& c : cases)
        EXPECT_EQ(box.button(c.button)->text(), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(QtTexts, FileDialogNamesFoldersAndFileKindsInJapanese)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("東京")));
    QFile card(dir.filePath(QStringLiteral("東京11R.json")));
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.write("{\"RunnerCount\": 8}");
    card.close();

    QFileDialog dialog(nullptr, QStringLiteral("開く"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    constexpr int TypeColumn = 2;
    auto kind = [&](const QString& name) {
        return model->index(dir.filePath(name), TypeColumn).data().toString();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !kind(QStringLiteral("東京")).isEmpty() && !kind(QStringLiteral("東京11R.json")).isEmpty();
        },
        5000));
#ifndef Q_OS_WIN // Windows names the kinds of file itself, in its own language
    EXPECT_EQ(kind(QStringLiteral("東京")), QStringLiteral("フォルダー"));
    EXPECT_EQ(kind(QStringLiteral("東京11R.json")), QStringLiteral("JSON ドキュメント"));
#endif
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("名前"));
    EXPECT_EQ(EnglishTexts(dialog).join(u'|').toStdString(), "");
}

TEST_F(QtTexts, PrintAndColourDialogsHaveNoEnglishLeft)
{
    QPrinter printer;
    QPrintDialog print(&printer);
    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    struct Case {
        const QWidget* dialog;
        const char* text; // one text of it, as Qt's catalogue words it
    };
    const std::vector<Case> cases = {
#ifndef Q_OS_WIN // on Windows the print dialog is the system's own
        {&print, "印刷(&P)"},
#endif
        {&colour, "カスタムカラーに追加(&A)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishTexts(*c.dialog).join(u'|').toStdString(), "") << c.text;
        QStringList texts;
        for (const QAbstractButton* button : c.dialog->findChildren<QAbstractButton*>())
            texts << button->text();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.text))) << texts.join(u'|').toStdString();
    }
}

} // namespace
} // namespace perumoa::test
