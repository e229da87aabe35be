#include "shell/Dialogs.h"

#include "shell/Identity.h"

#include <QFileDialog>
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

std::optional<UserFile> chooseFile(const QString &nameFilter, QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(nameFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return readUserFile(dialog.selectedFiles().first());
}
