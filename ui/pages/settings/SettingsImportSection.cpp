/*
 * Builds the settings panel that imports draws from a CSV file, resets them to the built-in
 * snapshot and saves a template file. A chosen file is read and compared with the stored draws in
 * the background, and showPreview keeps the result in m_current and shows it. runImport then
 * writes the draws of that result through the database worker. When the stored draws change while
 * a preview is open, reclassify compares the same file with them again. m_previewVersion goes up
 * whenever the preview is replaced or dropped, so that a late comparison cannot bring back an old
 * one.
 */
#include "ui/pages/settings/SettingsImportSection.h"

#include "core/UserError.h"
#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "shell/UserFile.h"
#include "ui/models/TableCell.h"
#include "ui/pages/common/FailureText.h"
#include "ui/pages/settings/SettingsChanges.h"
#include "ui/pages/settings/SettingsFileSection.h"
#include "ui/style/Style.h"
#include "ui/widgets/EnabledKeepingFocus.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFiguresGap = 10;
// Columns of the figures grid in a narrower window: the six figures then stand in two rows of
// three.
constexpr int kFiguresNarrow = 3;
constexpr int kShownErrors = 8;
constexpr int kShownConflicts = 5;
constexpr int kIssueColumn = 70;
constexpr int kConflictGap = 12;
constexpr int kNoteGap = 8;
constexpr int kNotePaddingV = 12;
constexpr int kNotePaddingH = 15;
constexpr int kBlockGap = 14;
constexpr int kButtonGap = 10;

QPushButton *button(const QString &caption, const QString &role, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    Style::setRole(button, role);
    return button;
}

// A note box of the preview: a bold heading over its lines.
QFrame *noteBox(const QString &role, const QString &name, const QString &heading)
{
    auto *box = new QFrame;
    box->setObjectName(name);
    Style::setRole(box, role);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(kNotePaddingH, kNotePaddingV, kNotePaddingH, kNotePaddingV);
    column->setSpacing(kNoteGap);
    column->addWidget(makeLabel(heading, QStringLiteral("note-heading")));
    return box;
}

// Lists the first errors and counts the rest: with 11 errors, eight are listed and the last line
// says 3 more. With exactly eight there is no such line.
QFrame *errorsBox(const QStringList &errors)
{
    QFrame *box = noteBox(QStringLiteral("note issue"), QStringLiteral("preview-errors"),
                          QStringLiteral("解析错误（不会写入）"));
    auto *column = static_cast<QVBoxLayout *>(box->layout());
    for (const QString &error : errors.mid(0, kShownErrors)) {
        QLabel *line = makeLabel(QStringLiteral("• ") + error, QStringLiteral("note-line"));
        line->setWordWrap(true);
        column->addWidget(line);
    }
    if (errors.size() > kShownErrors) {
        QLabel *more = makeLabel(QStringLiteral("另有 %1 条错误").arg(errors.size() - kShownErrors),
                                 QStringLiteral("note-line"));
        more->setObjectName(QStringLiteral("preview-more-errors"));
        column->addWidget(more);
    }
    return box;
}

// One row per conflict: the issue, then the stored and the imported draw side by side, or the one
// under the other in a narrower window.
QFrame *conflictsBox(const QList<DrawConflict> &conflicts)
{
    QFrame *box = noteBox(QStringLiteral("note conflict"), QStringLiteral("preview-conflicts"),
                          QStringLiteral("同一期号内容冲突"));
    // Conflicts beyond the first five are not listed; the figure above the boxes gives their full
    // number.
    for (const DrawConflict &conflict : conflicts.mid(0, kShownConflicts)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(kConflictGap);
        QLabel *issue = makeLabel(conflict.incoming.issue, QStringLiteral("note-issue"));
        issue->setFixedWidth(kIssueColumn);
        row->addWidget(issue, 0, Qt::AlignTop);
        auto *sides = new ReflowGrid(2, kConflictGap, kConflictGap);
        sides->setObjectName(QStringLiteral("conflict-sides"));
        // One column in a narrower window, so the imported draw moves below the stored one.
        sides->addReflow(Style::kReflowWide, 1);
        sides->addWidget(makeLabel(
            SettingsImportSection::conflictLine(QStringLiteral("本地"), conflict.existing),
            QStringLiteral("note-line")));
        sides->addWidget(makeLabel(
            SettingsImportSection::conflictLine(QStringLiteral("导入"), conflict.incoming),
            QStringLiteral("note-line")));
        row->addWidget(sides, 1);
        static_cast<QVBoxLayout *>(box->layout())->addLayout(row);
    }
    return box;
}

} // namespace

// The title's buttons, made before the section so that its title can hold them.
QWidget *importControls(QPushButton *templateButton, QPushButton *resetButton)
{
    auto *controls = new QWidget;
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kButtonGap);
    row->addWidget(templateButton);
    row->addWidget(resetButton);
    return controls;
}

SettingsImportSection::SettingsImportSection(const PageContext &context, QWidget *parent)
    : SettingsImportSection(context,
                            button(QStringLiteral("下载模板"), QStringLiteral("ghost"),
                                   QStringLiteral("import-template")),
                            button(QStringLiteral("恢复内置数据"), QStringLiteral("danger-ghost"),
                                   QStringLiteral("import-reset")),
                            parent)
{
}

// Both buttons are made by the public constructor, because the base constructor needs the finished
// title with the buttons in it. The context is kept by reference and must outlive the section.
SettingsImportSection::SettingsImportSection(const PageContext &context,
                                             QPushButton *templateButton, QPushButton *resetButton,
                                             QWidget *parent)
    : SettingsFileSection(
          context.shell, QStringLiteral("CSV 文件 (*.csv *.CSV);;所有文件 (*)"),
          QStringLiteral("data"),
          makePanelTitle(QStringLiteral("CSV IMPORT"), QStringLiteral("导入开奖数据"),
                         importControls(templateButton, resetButton)),
          QStringLiteral("支持 UTF-8 或 GB18030 编码。必要表头：issue、date、front1—front5、"
                         "back1—back2，也兼容“期号、开奖日期、前区1、后区1”等中文表头。"),
          new SettingsFileField(QStringLiteral("选择 CSV 文件"),
                                QStringLiteral("点击选择需要导入的开奖文件")),
          parent)
    , m_context(context)
    , m_template(templateButton)
    , m_reset(resetButton)
    , m_import(new PageAction(nullptr, QString(), errors(), this))
    , m_resetAction(new PageAction(nullptr, QString(), errors(), this))
    , m_reclassifying(new PageAction(nullptr, QString(), errors(), this))
{
    setObjectName(QStringLiteral("import-section"));
    field()->setObjectName(QStringLiteral("csv-field"));
    // The three actions have no button of their own, so each change of their busy state goes
    // through updateButtons.
    for (PageAction *action : {m_import, m_resetAction, m_reclassifying})
        connect(action, &PageAction::busyChanged, this, &SettingsImportSection::updateButtons);
    // An open preview is compared with the stored draws, so its counts are out of date once those
    // change.
    connect(&context.lists, &FrameLists::drawsChanged, this, &SettingsImportSection::reclassify);
    connect(m_template, &QPushButton::clicked, this, &SettingsImportSection::saveTemplate);
    connect(m_reset, &QPushButton::clicked, this, &SettingsImportSection::resetDraws);
}

// Only operations that write draws count. Reading a file and classifying it again do not;
// updateButtons looks at the latter separately.
bool SettingsImportSection::isBusy() const
{
    return m_import->isBusy() || m_resetAction->isBusy();
}

QByteArray SettingsImportSection::templateFile()
{
    // The byte order mark at the start lets spreadsheet programs recognise the file as UTF-8. The
    // header uses the column names given in the help line, and the one sample row has five front
    // numbers (1, 8, 16, 24, 35) and two back numbers (3, 11).
    return QStringLiteral("\uFEFFissue,date,front1,front2,front3,front4,front5,back1,back2\n"
                          "26139,2026-12-05,1,8,16,24,35,3,11")
        .toUtf8();
}

// Gives the side, the date and then the numbers, so a conflict in the date shows as well as one in
// the numbers.
QString SettingsImportSection::conflictLine(const QString &side, const Draw &draw)
{
    return side + QStringLiteral("：") + draw.date + u' ' + ballCellText({draw.front, draw.back});
}

void SettingsImportSection::chooseFile(const QString &path)
{
    // Messages and the preview of the file before are cleared first, so a refused name leaves
    // nothing that could still be imported.
    clearLines();
    forgetPreview();
    if (!takeFileName(path, QStringLiteral(".csv"), QStringLiteral("当前阶段只支持 CSV 文件。")))
        return;
    // Read, decoded and parsed off the interface thread: a large file takes a while.
    const QList<Draw> stored = m_context.lists.draws();
    readAction()->run(
        runOffThread([path, stored] {
            const UserFile file = readUserFile(path);
            // The classification starts empty and is filled in on the next line, because it needs
            // the draws that were just parsed.
            CsvFilePreview preview {
                file.name, readDrawFile(decodeUserFileBytes(file.bytes), file.name), {}};
            preview.classification = classifyDraws(preview.reading.result.draws.toList(), stored);
            return preview;
        }),
        [this](const CsvFilePreview &preview) { showPreview(preview); });
}

// Only the comparison is repeated. The parsed draws come from m_current, so the file is not read
// again and may even be gone by now.
void SettingsImportSection::reclassify()
{
    if (!m_current)
        return;
    // Off the interface thread, as when the file was read: it may hold many draws.
    const PackedDraws draws = m_current->reading.result.draws;
    const QList<Draw> stored = m_context.lists.draws();
    // The number of the preview this comparison belongs to. If it starts at 4 and another file is
    // chosen, forgetPreview makes it 5, and the result for 4 is dropped.
    const int version = m_previewVersion;
    m_reclassifying->run(
        runOffThread([draws, stored] { return classifyDraws(draws.toList(), stored); }),
        [this, version](const DrawClassification &classification) {
            // A file chosen or imported meanwhile has its own preview.
            if (!m_current || version != m_previewVersion)
                return;
            // Reading and file name stay as they are; only the classification is exchanged before
            // the preview is built again.
            CsvFilePreview updated = *m_current;
            updated.classification = classification;
            showPreview(updated);
        });
}

void SettingsImportSection::showPreview(const CsvFilePreview &file)
{
    // In place of the preview before, so that a focus in it stays on its like.
    ++m_previewVersion;
    m_current = file;
    const CsvParseResult &result = file.reading.result;
    const DrawClassification &classes = file.classification;

    auto *preview = new QWidget;
    preview->setObjectName(QStringLiteral("csv-preview"));
    auto *column = new QVBoxLayout(preview);
    column->setContentsMargins(0, kBlockGap, 0, 0);
    column->setSpacing(kBlockGap);
    if (const QString text = readingNote(file.reading); !text.isEmpty()) {
        QLabel *note = makeLabel(text, QStringLiteral("source-tag"));
        note->setObjectName(QStringLiteral("reading-note"));
        column->addWidget(note, 0, Qt::AlignLeft);
    }
    auto *figures = new ReflowGrid(6, kFiguresGap, kFiguresGap);
    figures->setObjectName(QStringLiteral("import-figures"));
    figures->addReflow(Style::kReflowWide, kFiguresNarrow);
    // Adds one cell to the grid; an empty tone leaves the number plain.
    const auto figure = [&](const QString &caption, qsizetype value, const QString &tone) {
        figures->addWidget(makeFigure(caption, QString::number(value), tone));
    };
    figure(QStringLiteral("文件数据行"), result.totalRows, {});
    figure(QStringLiteral("有效期数"), result.draws.size(), {});
    figure(QStringLiteral("可新增"), classes.additions.size(), QStringLiteral("good"));
    figure(QStringLiteral("相同记录"), classes.identical.size(), {});
    figure(QStringLiteral("冲突记录"), classes.conflicts.size(), QStringLiteral("bad"));
    figure(QStringLiteral("错误行"), result.errors.size(), QStringLiteral("bad"));
    column->addWidget(figures);
    if (!result.errors.isEmpty())
        column->addWidget(errorsBox(result.errors));
    if (!classes.conflicts.isEmpty())
        column->addWidget(conflictsBox(classes.conflicts));

    // The names of these buttons must stay the same in each preview, since setPreview finds the
    // control to focus by its name.
    m_addOnly = button(QStringLiteral("仅新增，跳过冲突"), QStringLiteral("primary"),
                       QStringLiteral("import-add-only"));
    m_overwrite = button(QStringLiteral("新增并覆盖冲突"), QStringLiteral("danger-ghost"),
                         QStringLiteral("import-overwrite"));
    connect(m_addOnly, &QPushButton::clicked, this, [this] { runImport(false); });
    connect(m_overwrite, &QPushButton::clicked, this, [this] { runImport(true); });
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonGap);
    buttons->addWidget(m_addOnly);
    buttons->addWidget(m_overwrite);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // The new buttons are still enabled while setPreview passes the focus on, which it does only
    // to an enabled control. updateButtons then sets their real state, so it has to come second.
    setPreview(preview);
    updateButtons();
}

// Raising the number makes a comparison still under way come to nothing. The button pointers are
// cleared because setPreview disposes of the widgets.
void SettingsImportSection::forgetPreview()
{
    ++m_previewVersion;
    m_current.reset();
    setPreview(nullptr);
    m_addOnly = nullptr;
    m_overwrite = nullptr;
}

// Called with false by the button that skips conflicts and with true by the one that overwrites
// them. Without a preview it does nothing.
void SettingsImportSection::runImport(bool overwrite)
{
    if (!m_current)
        return;
    clearLines();
    // Copies for the worker, so the preview may change during the run. The draws stay packed here
    // and are unpacked on the worker thread.
    const PackedDraws draws = m_current->reading.result.draws;
    const QString fileName = m_current->fileName;
    // Lines that could not be parsed are not among the draws, so their number is passed along
    // separately.
    const qint64 errorCount = m_current->reading.result.errors.size();
    QFuture<ImportResult> imported =
        m_context.worker.run([draws, fileName, overwrite, errorCount](SqlConnection &db) {
            return importDraws(db, draws.toList(), fileName, overwrite, errorCount);
        });
    m_import->run(imported,
                  [this](const ImportResult &result) {
                      const ImportCounters &counters = result.counters;
                      showNotice(QStringLiteral("导入完成：新增 %1 期，更新 %2 期，跳过 %3 期。")
                                     .arg(counters.inserted)
                                     .arg(counters.updated)
                                     .arg(counters.skipped));
                      Q_EMIT drawsImported(result.written);
                      // The same file can be chosen again.
                      forgetPreview();
                      field()->setFileName(QString());
                  },
                  {&m_context, kLoggedChanges});
}

// Declining the question leaves everything as it was, including the messages shown. An open
// preview is not dropped by a reset; reclassify brings it up to date when the draws change.
void SettingsImportSection::resetDraws()
{
    if (!m_context.shell.askConfirmation(
            QStringLiteral("确定恢复内置历史快照吗？手动导入且不在快照中的开奖记录将被移除，"
                           "选号方案不受影响。")))
        return;
    clearLines();
    m_resetAction->run(m_context.worker.run([](SqlConnection &db) { resetToSnapshot(db); }),
                       [this] {
                           showNotice(QStringLiteral("已恢复内置历史开奖快照。"));
                           Q_EMIT drawsReset();
                       },
                       {&m_context, kResetChanges});
}

// This runs directly in the click handler without a PageAction, so exceptions must be caught here
// and put on the error line. Cancelling the dialog shows no message.
void SettingsImportSection::saveTemplate()
{
    try {
        saveThroughDialog(m_context.shell, QStringLiteral("大乐透开奖导入模板.csv"),
                          QStringLiteral("CSV 文件 (*.csv)"), templateFile());
    } catch (const std::exception &error) {
        errors()(failureText(error));
    }
}

// The template button is left alone, because saving the template does not touch the database. The
// import buttons exist exactly while m_current is set, so they are used only inside that test.
void SettingsImportSection::updateButtons()
{
    const bool busy = isBusy();
    setEnabledKeepingFocus(m_reset, !busy);
    if (m_current) {
        // A file whose draws are all stored already has neither additions nor conflicts, so both
        // import buttons stay disabled.
        const bool anything = !m_current->classification.additions.isEmpty() ||
                              !m_current->classification.conflicts.isEmpty();
        // Not while the preview is being classified anew.
        const bool ready = !busy && !m_reclassifying->isBusy() && anything;
        setEnabledKeepingFocus(m_addOnly, ready);
        setEnabledKeepingFocus(m_overwrite, ready);
    }
    // Sent on each call, also after a new preview when nothing has started or ended. A listener
    // should ask isBusy() and not count the signals.
    Q_EMIT busyChanged();
}
