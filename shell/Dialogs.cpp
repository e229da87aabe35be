#include "shell/Dialogs.h"

#include "core/UserError.h"
#include "shell/Identity.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

bool askConfirmation(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, Identity::productName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel); // closing the box counts as Cancel too
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

std::optional<ChosenFile> chooseFile(const QString &nameFilter, QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(nameFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return readChosenFile(dialog.selectedFiles().first());
}

ChosenFile readChosenFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("无法读取文件 %1：%2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw UserError(QStringLiteral("无法读取文件 %1：%2").arg(path, file.errorString()));
    return {QFileInfo(path).fileName(), bytes};
}
