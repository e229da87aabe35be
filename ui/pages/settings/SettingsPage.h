#pragma once

#include "core/analysis/HistoryIntegrity.h"
#include "core/store/StoreRecords.h"
#include "ui/pages/common/PageContext.h"

#include <QStringList>
#include <QWidget>

class NewDrawsCheck;
class QFrame;
class QLabel;
class QPushButton;
class RecordTable;
class SettingsAuditList;
class SettingsBackupSection;
class SettingsImportSection;
template<typename Record>
class RecordTableModel;

// The page "设置与数据": the state of the database and its integrity, the official
// synchronisation of the latest draws, the CSV import, the template, the reset to the built-in
// draws, the full backup and its restore, the audit records and the import log.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPage(const PageContext &context, QWidget *parent = nullptr);

    // As after choosing the file in the section's dialog.
    void chooseCsvFile(const QString &path);
    void chooseBackupFile(const QString &path);

    // "检测到的期号缺口：" and the first 20 missing issues (" 等 {count} 期" beyond them).
    static QString missingIssuesText(const QStringList &missing);

Q_SIGNALS:
    // Stored data changed; the operation has had the frame reload the draws and the plans.
    void dataChanged();

private:
    QWidget *cards();
    QWidget *integritySection();
    // A panel whose title has a "刷新" button, named refreshName, that has the frame read the
    // lists again.
    QFrame *listPanel(const QString &name, const QString &caption, const QString &heading,
                      const QString &refreshName);
    QWidget *auditSection();
    QWidget *logSection();
    QWidget *disclaimer();
    void showDraws();
    void synchronise();
    // How the last synchronisation ended, unless a page has shown it already: the notice (with
    // the plans' check) or the error. True when it succeeded.
    bool showSyncEnd();
    // The check of the plans against the draws an import wrote, its line after the data
    // section's notice.
    void checkNewDraws(const QList<Draw> &written);
    void updateSyncButton();
    void saveRaw(const SyncAudit &audit);
    // The frame's import log and audits.
    void showLogs();

    const PageContext &m_context;
    QLabel *m_completePill;
    QLabel *m_databaseLine;
    QPushButton *m_syncButton;
    NewDrawsCheck *m_newDraws;
    SettingsImportSection *m_import;
    SettingsBackupSection *m_backup;
    QLabel *m_integrityTotal;
    QWidget *m_integrityCells;
    QLabel *m_gaps;
    SettingsAuditList *m_audits;
    RecordTableModel<ImportLog> *m_logModel;
    RecordTable *m_logTable;
    QLabel *m_noLogs;
    IntegrityReport m_report;
};
