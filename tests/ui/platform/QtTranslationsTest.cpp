#include "ui/platform/QtTranslations.h"

#include "tests/support/QtTestPrinting.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The confirmation box of a restore or a reset, as the user reads its buttons.
QStringList confirmationButtons()
{
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    return {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text()};
}

TEST(QtTranslations, GiveQtsOwnButtonsChineseTexts)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_EQ(confirmationButtons(), QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));

    installQtTranslations(*app);
    const QStringList translated = confirmationButtons();
    // Leave the other tests with Qt's own texts.
    for (QTranslator *translator : app->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QApplication::removeTranslator(translator);
        delete translator;
    }

    EXPECT_EQ(translated, QStringList({QStringLiteral("确定"), QStringLiteral("取消")}));
}

} // namespace
