/*
 * Reads pasted ticket text while the user types and stores the result as a plan. Each edit raises
 * a change counter and restarts a pause timer; when the timer runs out, the text is parsed off the
 * interface thread, and the result is shown only if the counter has not moved meanwhile. Saving
 * builds the plan from that last result, not from the text field, so the save button stays
 * disabled while the two may differ. The store is written on the database worker, and the dialog
 * closes only after that has succeeded.
 */
#include "ui/pages/plans/PasteTicketsDialog.h"

#include "core/UserError.h"
#include "core/rules/BetCount.h"
#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "ui/pages/common/Formatting.h"
#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"
#include "ui/style/Style.h"
#include "ui/widgets/EnabledKeepingFocus.h"
#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kPadding = 22;
constexpr int kGap = 12;
constexpr int kWidth = 620;
// Room for the text and a few problems; the text gives way to them.
constexpr int kHeight = 600;
constexpr int kTextHeight = 150;
// Lines that cannot be read named at once; the rest are counted.
constexpr qsizetype kShownProblems = 5;
// A pause in typing this long reads the text.
constexpr int kReadPauseMs = 250;

} // namespace

PasteTicketsDialog::PasteTicketsDialog(const PageContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_text(new QPlainTextEdit)
    , m_summary(makeLabel(QString(), QStringLiteral("paste-summary")))
    , m_problems(makeLabel(QString(), QStringLiteral("alert error")))
    , m_error(makeLabel(QString(), QStringLiteral("alert error")))
    , m_cancel(new QPushButton(QStringLiteral("取消")))
    , m_save(new QPushButton(QStringLiteral("保存方案")))
    , m_pause(new QTimer(this))
{
    setObjectName(QStringLiteral("paste-dialog"));
    Style::setRole(this, QStringLiteral("paste-dialog"));
    setWindowTitle(QStringLiteral("粘贴号码"));
    setModal(true);
    setMinimumWidth(kWidth);
    resize(kWidth, kHeight);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kGap);
    column->addWidget(makePanelTitle(QStringLiteral("PASTE TICKETS"), QStringLiteral("粘贴号码")));
    auto *help =
        makeLabel(QStringLiteral("每行一注，可直接粘贴“01 05 12 23 30 + 03 09”“01,05,12,23,"
                                 "30|03,09”“前区 01 05 12 23 30 后区 03 09”等写法，行首的编号（如"
                                 "“1、”“①”）不算号码；一行多于前区5个或后区2个号码时按复式"
                                 "展开，合计不超过5000注。"),
                  QStringLiteral("help"));
    help->setWordWrap(true);
    column->addWidget(help);

    auto *caption = makeLabel(QStringLiteral("号码文本"), QStringLiteral("choice-label"));
    caption->setBuddy(m_text);
    column->addWidget(caption);
    m_text->setObjectName(QStringLiteral("paste-text"));
    m_text->setAccessibleName(caption->text());
    m_text->setPlaceholderText(QStringLiteral("01 05 12 23 30 + 03 09"));
    // Tab leaves the field instead of being typed into it, so the buttons can be reached by
    // keyboard.
    m_text->setTabChangesFocus(true);
    // One ticket is one line, so a long line scrolls sideways rather than looking like two.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setMinimumHeight(kTextHeight);
    // The only stretch in the column: the text field takes the spare height and is the first to
    // give it up, down to kTextHeight, when problems appear below.
    column->addWidget(m_text, 1);

    m_summary->setObjectName(QStringLiteral("paste-summary"));
    column->addWidget(m_summary);
    for (QLabel *line : {m_problems, m_error}) {
        line->setWordWrap(true);
        line->hide();
        column->addWidget(line);
    }
    m_problems->setObjectName(QStringLiteral("paste-problems"));
    m_error->setObjectName(QStringLiteral("paste-error"));

    m_cancel->setObjectName(QStringLiteral("paste-cancel"));
    Style::setRole(m_cancel, QStringLiteral("ghost"));
    m_save->setObjectName(QStringLiteral("paste-save"));
    Style::setRole(m_save, QStringLiteral("primary"));
    m_save->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    // Shares m_error with m_reading, so a failed save and a failed reading are told in the same
    // place.
    m_saving = new PageAction(m_save, QStringLiteral("正在保存…"), errorLine(m_error), this);
    // Reading only fails when memory runs out; that is said in the error line.
    m_reading = new PageAction(
        nullptr, QString(),
        [line = errorLine(m_error)](const QString &message) {
            if (!message.isEmpty())
                line(message);
        },
        this);
    // Single shot, and restarted by each edit: a burst of typing leads to one reading, 250 ms
    // after its last change.
    m_pause->setSingleShot(true);
    m_pause->setInterval(kReadPauseMs);
    connect(m_pause, &QTimer::timeout, this, &PasteTicketsDialog::read);
    connect(m_text, &QPlainTextEdit::textChanged, this, &PasteTicketsDialog::textChanged);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &PasteTicketsDialog::save);
    connect(m_saving, &PageAction::busyChanged, this, &PasteTicketsDialog::updateSave);
    // Fills the summary and sets the save button before the first edit. It comes last because
    // showRead uses the layout, through fitHeight, and m_saving, through updateSave.
    showRead(readTicketText(QString()));
}

QString PasteTicketsDialog::summary() const
{
    return m_summary->text();
}

QStringList PasteTicketsDialog::problemTexts() const
{
    // isHidden() rather than !isVisible(): while the dialog itself is not on screen its labels are
    // not visible either, though they may hold problems to report.
    return m_problems->isHidden() ? QStringList() : m_problems->text().split(u'\n');
}

QString PasteTicketsDialog::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void PasteTicketsDialog::textChanged()
{
    // Raised before updateSave, so that isReading() already holds and the save button goes off
    // with the edit itself, not only when the pause ends.
    ++m_textChanges;
    m_pause->start();
    updateSave();
}

void PasteTicketsDialog::read()
{
    // The change number and the text are taken together here on the interface thread, as the
    // widget may not be touched from another one. If change 7 is being read and the user types
    // change 8, the result of 7 finds the counter at 8 and is dropped.
    const quint64 change = m_textChanges;
    m_reading->run(runOffThread([text = m_text->toPlainText()] { return readTicketText(text); }),
                   [this, change](const TicketText &read) {
                       if (change != m_textChanges)
                           return; // the text has changed again: its own reading follows
                       // Set before showRead, whose updateSave asks isReading() and would
                       // otherwise leave the save button disabled.
                       m_readTexts = change;
                       showRead(read);
                   });
}

void PasteTicketsDialog::showRead(const TicketText &read)
{
    // Kept because save() builds the plan from it and updateSave() judges it.
    m_read = read;
    QString summary =
        QStringLiteral("共 %1 注 · %2")
            .arg(QString::number(m_read.betCount), yuanText(betCost(m_read.betCount)));
    if (m_read.compound)
        summary += QStringLiteral(" · 复式");
    m_summary->setText(summary);

    // At most five problems are named and the others counted from errorLines: with 8 bad lines,
    // five are listed and the last row says that 3 more have problems.
    QStringList problems;
    for (qsizetype i = 0; i < std::min(m_read.errors.size(), kShownProblems); ++i)
        problems.append(errorLineText(m_read.errors[i]));
    if (m_read.errorLines > kShownProblems)
        problems.append(QStringLiteral("另有 %1 行有问题").arg(m_read.errorLines - kShownProblems));
    // problemTexts() splits at the same line break, so a single problem must not contain one.
    m_problems->setText(problems.join(u'\n'));
    m_problems->setVisible(!problems.isEmpty());
    fitHeight();
    updateSave();
}

void PasteTicketsDialog::fitHeight()
{
    // The wrapped lines measured at the dialog's width, which the layout's own least size does
    // not do: the problems would be cut and the text squeezed.
    const int needed = layout()->totalHeightForWidth(width());
    // The minimum follows the lines both up and down, while the height is only raised, so the
    // dialog does not shrink under the user when problems go away.
    setMinimumHeight(needed);
    if (height() < needed)
        resize(width(), needed);
}

void PasteTicketsDialog::save()
{
    Plan plan;
    try {
        // pastedPlan refuses by throwing; caught here, the refusal goes to the error line and
        // nothing is sent to the worker.
        plan = pastedPlan(m_read, m_context.shell.now());
    } catch (const UserError &error) {
        m_saving->setError(error.message());
        return;
    }
    // The plan is copied into the task, so the worker shares no data with the dialog. On success
    // saved() goes out before accept() closes the dialog; on failure neither happens and the text
    // stays for another try.
    m_saving->run(m_context.worker.run([plan](SqlConnection &db) { addPlan(db, plan); }),
                  [this] {
                      Q_EMIT saved();
                      accept();
                  },
                  {&m_context, Change::Plans});
}

void PasteTicketsDialog::updateSave()
{
    // A single unreadable line blocks the save, even when other lines gave tickets. Each condition
    // has its own trigger for this method: textChanged for a pending reading, showRead for the
    // result, busyChanged for a running save.
    setEnabledKeepingFocus(m_save, !m_saving->isBusy() && !isReading() &&
                                       !m_read.tickets.isEmpty() && m_read.errors.isEmpty());
}
