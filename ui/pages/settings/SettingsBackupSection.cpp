/*
 * Builds the settings panel that saves all data as one JSON file and puts such a file back. Saving
 * is a chain of futures that begins on the database worker and ends with the file being written.
 * Restoring begins in chooseFile, which has the file parsed in the background; showPreview then
 * keeps the parsed document and builds the controls that guard it, and restore hands that document
 * to the worker. The document and the pointers to the preview's controls are set and dropped
 * together, which restore and updateButtons rely on. Both operations report on the base section's
 * lines and share one busy state.
 */
#include "ui/pages/settings/SettingsBackupSection.h"

#include "core/DateTimeText.h"
#include "shell/DatabaseWorker.h"
#include "shell/FileSaving.h"
#include "shell/UserFile.h"
#include "ui/pages/settings/SettingsChanges.h"
#include "ui/pages/settings/SettingsFileSection.h"
#include "ui/style/Style.h"
#include "ui/widgets/EnabledKeepingFocus.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCountsGap = 10;
constexpr int kBlockGap = 14;
constexpr int kRowGap = 10;

// The backup on its way from the database to the file the user chose.
struct BackupFile
{
    QString name;
    // The whole file in memory, finished before the save dialog opens.
    QByteArray text;
    std::optional<QString> path; // nothing: the save dialog was cancelled
};

QFrame *restoreWarning()
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("restore-warning"));
    Style::setRole(box, QStringLiteral("restore-warning"));
    auto *column = new QVBoxLayout(box);
    column->setSpacing(4);
    column->addWidget(makeLabel(QStringLiteral("恢复会完整替换当前数据"),
                                QStringLiteral("restore-warning-title")));
    column->addWidget(makeLabel(QStringLiteral("建议先点击上方“下载完整备份”保留当前状态。"),
                                QStringLiteral("restore-warning-text")));
    return box;
}

} // namespace

SettingsBackupSection::SettingsBackupSection(const PageContext &context, QWidget *parent)
    : SettingsBackupSection(context, new QPushButton(QStringLiteral("下载完整备份")), parent)
{
}

// The button is passed in because the panel title that holds it is an argument of the base
// constructor, which runs before the members here exist. That is also why the base gets
// context.shell and not m_context.shell. The context is kept by reference, so it must outlive the
// section.
SettingsBackupSection::SettingsBackupSection(const PageContext &context, QPushButton *backupButton,
                                             QWidget *parent)
    : SettingsFileSection(
          context.shell, QStringLiteral("JSON 备份 (*.json *.JSON);;所有文件 (*)"),
          QStringLiteral("backup"),
          makePanelTitle(QStringLiteral("BACKUP & RESTORE"), QStringLiteral("完整备份与恢复"),
                         backupButton),
          QStringLiteral("备份包含开奖记录、号码方案、策略模板、导入日志和官方同步审计。"
                         "数据只在本机生成，不会上传。"),
          new SettingsFileField(QStringLiteral("选择备份 JSON"), QString(),
                                QStringLiteral("恢复前只预览，不会写入或覆盖数据")),
          parent)
    , m_context(context)
    , m_backupButton(backupButton)
    // Both show on the one button: "处理中…" while a backup or a restore runs.
    , m_backup(new PageAction(nullptr, QString(), errors(), this))
    , m_restore(new PageAction(nullptr, QString(), errors(), this))
{
    setObjectName(QStringLiteral("backup-section"));
    m_backupButton->setObjectName(QStringLiteral("backup-download"));
    Style::setRole(m_backupButton, QStringLiteral("primary"));
    field()->setObjectName(QStringLiteral("backup-field"));
    // Neither action has a button of its own to switch, so updateButtons has to follow their busy
    // state.
    for (PageAction *action : {m_backup, m_restore})
        connect(action, &PageAction::busyChanged, this, &SettingsBackupSection::updateButtons);
    connect(m_backupButton, &QPushButton::clicked, this, &SettingsBackupSection::backUp);
}

// Reading a chosen file does not count as busy here: it runs under readAction, which is a separate
// action.
bool SettingsBackupSection::isBusy() const
{
    return m_backup->isBusy() || m_restore->isBusy();
}

void SettingsBackupSection::backUp()
{
    showNotice(QString());
    // The steps below capture copies of the shell services and the clock, not this, so they do not
    // need the section to exist. An exception in one step skips the steps after it: when reading
    // the database fails, no save dialog opens.
    const ShellServices shell = m_context.shell;
    const StoreClock clock = shell.now;
    // Read on the worker, written out as text and to the file off the interface thread; only the
    // save dialog runs on it. A backup started before the page was left is still saved.
    QFuture<bool> saved =
        m_context.worker.run([clock](SqlConnection &db) { return buildBackup(db, clock); })
            .then(QtFuture::Launch::Async,
                  [](BackupDocument document) {
                      return BackupFile {backupFileName(document), backupFileText(document), {}};
                  })
            .then(QCoreApplication::instance(),
                  [shell](BackupFile file) {
                      file.path =
                          shell.chooseSavePath(file.name, QStringLiteral("JSON 文件 (*.json)"));
                      return file;
                  })
            .then(QtFuture::Launch::Async, [](BackupFile file) {
                // Cancelling is not a failure. The chain ends with false, nothing is written, and
                // the callback below shows no notice.
                if (!file.path)
                    return false;
                writeChosenFile(*file.path, file.text);
                return true;
            });
    m_backup->run(saved, [this](bool written) {
        if (written)
            showNotice(QStringLiteral("完整备份已生成并下载。"));
    });
}

void SettingsBackupSection::chooseFile(const QString &path)
{
    // The old preview goes before the name is checked. If the new choice is refused, say
    // notes.txt, the earlier document can no longer be restored while another file's name stands
    // in the field.
    clearLines();
    forgetPreview();
    if (!takeFileName(path, QStringLiteral(".json"), QStringLiteral("请选择 JSON 备份文件。")))
        return;
    // A backup may be a hundred megabytes: read and parsed off the interface thread.
    readAction()->run(runOffThread([path] {
                          // The size on disk is checked before any content is loaded. The call's
                          // result is not used, so it can stop the reading only by throwing.
                          checkBackupFileSize(QFileInfo(path).size());
                          return parseBackupText(readUserFile(path, kBackupFileByteLimit).bytes);
                      }),
                      [this](const BackupDocument &document) { showPreview(document); });
}

void SettingsBackupSection::showPreview(const BackupDocument &document)
{
    forgetPreview();
    // restore() uses this parsed copy and does not read the file again, so what is restored is
    // what the preview shows, even if the file changes on disk in between.
    m_document = document;
    auto *preview = new QWidget;
    auto *outer = new QVBoxLayout(preview);
    // The gap to the field above is part of the preview, so it disappears together with it.
    outer->setContentsMargins(0, kBlockGap, 0, 0);
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("restore-preview"));
    Style::setRole(box, QStringLiteral("restore-preview"));
    outer->addWidget(box);
    auto *column = new QVBoxLayout(box);
    column->setSpacing(kBlockGap);

    auto *header = new QHBoxLayout;
    header->setSpacing(kRowGap);
    header->addWidget(
        makeLabel(QStringLiteral("RESTORE PREVIEW"), QStringLiteral("preview-caption")));
    QLabel *created = makeLabel(storedTimeText(document.createdAt()), QStringLiteral("strong"));
    created->setObjectName(QStringLiteral("restore-created"));
    header->addWidget(created);
    header->addStretch(1);
    QLabel *version =
        makeLabel(QStringLiteral("v%1 · %2").arg(document.version(), document.storageMode()),
                  QStringLiteral("timestamp"));
    version->setObjectName(QStringLiteral("restore-version"));
    header->addWidget(version);
    column->addLayout(header);

    auto *counts = new ReflowGrid(5, kCountsGap, kCountsGap);
    counts->setObjectName(QStringLiteral("restore-counts"));
    const RestoreCounts n = document.counts();
    const QList<std::pair<QString, qint64>> figures {
        {QStringLiteral("开奖"), n.draws},
        {QStringLiteral("方案"), n.plans},
        {QStringLiteral("策略"), n.strategies},
        {QStringLiteral("导入日志"), n.importLogs},
        {QStringLiteral("官方审计"), n.officialSyncAudits}};
    for (const auto &[caption, count] : figures)
        counts->addWidget(makeFigure(caption, QString::number(count)));
    column->addWidget(counts);
    column->addWidget(restoreWarning());

    m_understood = new QCheckBox(QStringLiteral("我已理解恢复会替换当前全部数据。"));
    m_understood->setObjectName(QStringLiteral("restore-understood"));
    column->addWidget(m_understood);

    auto *phraseRow = new QHBoxLayout;
    phraseRow->setSpacing(kRowGap);
    const QString phraseCaption = QStringLiteral("请输入“%1”以确认").arg(restorePhrase());
    phraseRow->addWidget(makeLabel(phraseCaption, QStringLiteral("field-label")));
    m_phrase = new QLineEdit;
    m_phrase->setObjectName(QStringLiteral("restore-phrase"));
    m_phrase->setAccessibleName(phraseCaption);
    m_phrase->setPlaceholderText(restorePhrase());
    // Typed as it is: no suggestions, no automatic capitals, no trimming.
    m_phrase->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
                                  Qt::ImhPreferLatin);
    phraseRow->addWidget(m_phrase, 1);
    column->addLayout(phraseRow);

    m_restoreButton = new QPushButton(QStringLiteral("确认恢复并替换"));
    m_restoreButton->setObjectName(QStringLiteral("restore-confirm"));
    Style::setRole(m_restoreButton, QStringLiteral("primary"));
    column->addWidget(m_restoreButton, 0, Qt::AlignLeft);

    // Connected only when all three controls exist, because updateButtons reads the tick and the
    // phrase as soon as m_restoreButton is set.
    connect(m_understood, &QCheckBox::toggled, this, &SettingsBackupSection::updateButtons);
    connect(m_phrase, &QLineEdit::textChanged, this, &SettingsBackupSection::updateButtons);
    connect(m_restoreButton, &QPushButton::clicked, this, &SettingsBackupSection::restore);
    setPreview(preview);
    // With no tick and no phrase yet, this leaves the new restore button disabled.
    updateButtons();
}

// setPreview disposes of the widgets, so the pointers to them must be cleared here too. A null
// m_restoreButton tells updateButtons that there is no preview to update. Calling this without a
// preview is harmless.
void SettingsBackupSection::forgetPreview()
{
    m_document.reset();
    setPreview(nullptr);
    m_understood = nullptr;
    m_phrase = nullptr;
    m_restoreButton = nullptr;
}

void SettingsBackupSection::restore()
{
    // The same conditions enable the button, but they are tested again before anything is
    // replaced. The document comes first in the test: without one, m_understood and m_phrase are
    // null.
    if (!m_document || !m_understood->isChecked() || m_phrase->text() != restorePhrase())
        return;
    if (!m_context.shell.askConfirmation(
            QStringLiteral("恢复将替换当前所有开奖、方案、策略和日志数据。确定继续吗？")))
        return;
    showNotice(QString());
    // Copies for the worker thread, which must not touch widgets or members that the interface
    // thread may change during the run.
    const BackupDocument document = *m_document;
    const QString typed = m_phrase->text();
    QFuture<RestoreCounts> counts = m_context.worker.run(
        [document, typed](SqlConnection &db) { return restoreBackup(db, document, typed); });
    m_restore->run(counts,
                   [this](const RestoreCounts &counts) {
                       showNotice(QStringLiteral("恢复完成：%1 期开奖、%2 个方案、%3 个策略。")
                                      .arg(counts.draws)
                                      .arg(counts.plans)
                                      .arg(counts.strategies));
                       // The document is dropped after a restore, so another one needs the file,
                       // the tick and the phrase all over again.
                       forgetPreview();
                       field()->setFileName(QString());
                       Q_EMIT restored();
                   },
                   {&m_context, kLoggedChanges});
}

// Runs on each busy change, tick and edit of the phrase. The phrase must match exactly: one
// trailing space keeps the restore button disabled.
void SettingsBackupSection::updateButtons()
{
    const bool busy = isBusy();
    setEnabledKeepingFocus(m_backupButton, !busy);
    m_backupButton->setText(busy ? QStringLiteral("处理中…") : QStringLiteral("下载完整备份"));
    if (m_restoreButton) {
        setEnabledKeepingFocus(m_restoreButton, !busy && m_understood->isChecked() &&
                                                    m_phrase->text() == restorePhrase());
    }
}
