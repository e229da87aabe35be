/*
 * Shows modal boxes that block the caller until the user answers, and turns the answer into a
 * value: a bool for a question, a path or nothing for a file. Neither chooser opens the chosen
 * file; the save one only prepares the folder and the name it starts with.
 */
#include "shell/Dialogs.h"

#include "shell/FileSaving.h"
#include "shell/Identity.h"

#include <QDir>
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

std::optional<QString> chooseFilePath(const QString &nameFilter, QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(nameFilter);
    // An accepted dialog without a selection counts as cancelled, so first() below has an element
    // to return.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> chooseSavePath(const QString &suggestedName, const QString &nameFilter,
                                      QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(nameFilter);
    const QString downloads = downloadsFolder();
    QDir().mkpath(downloads); // a new account may not have it yet
    dialog.setDirectory(downloads);
    // No media type is given, so a name without an extension stays without one.
    dialog.selectFile(safeFileName(suggestedName, QString()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
