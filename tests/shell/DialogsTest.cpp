/*
 * Drives the real modal dialogs for confirming, opening and saving, and checks what each returns.
 * The calls under test block until their dialog closes, so a helper is armed beforehand and acts
 * from within the dialog's own event loop. Variables captured by reference are therefore filled by
 * the time the call returns.
 */
#include "shell/Dialogs.h"
#include "shell/FileSaving.h"
#include "core/UserError.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the modal dialog as soon as it is shown.
template<typename Dialog>
void whenShown(std::function<void(Dialog *)> act)
{
    // Must be set up before the blocking call. The timer looks every 10 ms for a modal widget of
    // the wanted type and leaves others alone.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // Stopped before acting, since the action may handle events itself and a further tick
            // would run it twice.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

// One way of answering the question box and the result it must give. The name becomes part of the
// test's name.
struct ConfirmationCase
{
    const char *name;
    std::function<void(QMessageBox *)> act;
    bool expected;
};

class ConfirmationTest : public ::testing::TestWithParam<ConfirmationCase>
{
};

TEST_P(ConfirmationTest, OnlyOkConfirms)
{
    QString shownText;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        shownText = box->text();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        GetParam().act(box);
    });
    EXPECT_EQ(askConfirmation(QStringLiteral("确定要重置吗？")), GetParam().expected);
    EXPECT_EQ(shownText, QStringLiteral("确定要重置吗？"));
}

// Closing the window without pressing a button must count as a refusal, just like Cancel.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfirmationTest,
    ::testing::Values(
        ConfirmationCase {"Ok", [](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); },
                          true},
        ConfirmationCase {
            "Cancel", [](QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); }, false},
        ConfirmationCase {"Closed", [](QMessageBox *box) { box->close(); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FileChooser, GivesTheChosenPathOrNothingOnCancel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("开奖.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(path);
        // accept is a protected slot of QFileDialog, so it is called by name through the
        // meta-object system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(chooseFilePath(QStringLiteral("CSV 文件 (*.csv)")), std::optional<QString>(path));

    // The second call needs a new helper because each one acts a single time.
    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(chooseFilePath(QStringLiteral("CSV 文件 (*.csv)")).has_value());
}

TEST(SaveChooser, StartsInDownloadsWithTheNameMadeSafe)
{
    QString shownFolder;
    QStringList shownNames;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        // Read while the dialog is still open; rejecting it afterwards ends the call without a
        // path.
        shownFolder = dialog->directory().absolutePath();
        shownNames = dialog->selectedFiles();
        dialog->reject();
    });
    EXPECT_FALSE(chooseSavePath(QStringLiteral("备份 09:05.json"),
                                QStringLiteral("JSON 文件 (*.json)"))
                     .has_value());
    EXPECT_EQ(shownFolder, QDir(downloadsFolder()).absolutePath());
    ASSERT_EQ(shownNames.size(), 1);
    // The colon becomes an underscore and the space stays, so 09:05 turns into 09_05.
    EXPECT_EQ(QFileInfo(shownNames.first()).fileName(), QStringLiteral("备份 09_05.json"));
}

} // namespace
