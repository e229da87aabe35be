#pragma once

#include "core/backup/Backup.h"
#include "ui/pages/common/PageContext.h"
#include "ui/pages/settings/SettingsFileSection.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The backup section of the settings page: the full backup written through the save dialog, the
// chosen backup file's preview, and the restore after a tick, the typed phrase and a second
// confirmation.
class SettingsBackupSection : public SettingsFileSection
{
    Q_OBJECT

public:
    explicit SettingsBackupSection(const PageContext &context, QWidget *parent = nullptr);

    // A backup or a restore is running.
    bool isBusy() const;

    // Reads the backup file at path for the preview, as after choosing it in the dialog.
    void chooseFile(const QString &path);

Q_SIGNALS:
    // After a restore: every table was replaced.
    void restored();

private:
    SettingsBackupSection(const PageContext &context, QPushButton *backupButton, QWidget *parent);

    void backUp();
    void showPreview(const BackupDocument &document);
    void forgetPreview();
    void restore();
    void updateButtons();

    const PageContext &m_context;
    QPushButton *m_backupButton;
    QCheckBox *m_understood = nullptr; // of the preview
    QLineEdit *m_phrase = nullptr;
    QPushButton *m_restoreButton = nullptr;
    std::optional<BackupDocument> m_document;
    PageAction *m_backup;
    PageAction *m_restore;
};
