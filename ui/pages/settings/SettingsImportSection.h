#pragma once

#include "core/csv/DrawFileReading.h"
#include "core/rules/Draw.h"
#include "ui/pages/common/PageContext.h"
#include "ui/pages/settings/SettingsFileSection.h"

#include <optional>

class QPushButton;

// What a chosen CSV file gave: its reading and the classification of its draws against the
// stored ones at the time of choosing.
struct CsvFilePreview
{
    QString fileName;
    DrawFileReading reading;
    DrawClassification classification;
};

// The data section of the settings page: the CSV import with its file field and preview, the
// template, the reset to the built-in draws, and the section's error and notice lines (which the
// synchronisation and the audit check write too). Whenever the stored draws change (a reset, a
// restore, a synchronisation), a preview still shown is classified anew against them.
class SettingsImportSection : public SettingsFileSection
{
    Q_OBJECT

public:
    explicit SettingsImportSection(const PageContext &context, QWidget *parent = nullptr);

    // An import or a reset is running.
    bool isBusy() const;

    void chooseFile(const QString &path) override;

    // The template file: a byte-order mark, the header, a line feed and one sample row.
    static QByteArray templateFile();
    // "本地：2026-12-05 03 13 17 29 32 + 04 05"
    static QString conflictLine(const QString &side, const Draw &draw);

Q_SIGNALS:
    void busyChanged();
    // The stored draws changed: an import wrote these draws (and a log entry).
    void drawsImported(const QList<Draw> &written);
    // The stored draws are the snapshot's again.
    void drawsReset();

private:
    SettingsImportSection(const PageContext &context, QPushButton *templateButton,
                          QPushButton *resetButton, QWidget *parent);

    void showPreview(const CsvFilePreview &preview);
    void forgetPreview();
    void reclassify();
    void runImport(bool overwrite);
    void resetDraws();
    void saveTemplate();
    void updateButtons();

    const PageContext &m_context;
    QPushButton *m_template;
    QPushButton *m_reset;
    QPushButton *m_addOnly = nullptr; // of the preview
    QPushButton *m_overwrite = nullptr;
    std::optional<CsvFilePreview> m_current;
    int m_previewVersion = 0; // counts the previews shown and forgotten
    PageAction *m_import;
    PageAction *m_resetAction;
    PageAction *m_reclassifying;
};
