/*
 * Provides the common frame of the settings panels that work on a chosen file, and small helpers
 * for figures, message lines and saving. A click on the field opens the dialog, and a chosen path
 * goes to the derived section's chooseFile. That method is expected to check the name with
 * takeFileName, read through readAction and hand a finished widget to setPreview. The section
 * holds one preview at a time and owns it from then on. Errors and notices have a line each below
 * it, and an empty text hides the line.
 */
#include "ui/pages/settings/SettingsFileSection.h"

#include "shell/FileSaving.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldPadding = 22;
constexpr int kFieldGap = 15;
constexpr int kFigureGap = 6;
constexpr int kBlockGap = 14;
constexpr int kFigurePaddingV = 12;
constexpr int kFigurePaddingH = 15;

} // namespace

SettingsFileField::SettingsFileField(const QString &caption, const QString &prompt,
                                     const QString &note, QWidget *parent)
    : QFrame(parent)
    , m_button(new QPushButton(caption))
    , m_name(makeLabel(prompt, QStringLiteral("file-name")))
    , m_prompt(prompt)
{
    Style::setRole(this, QStringLiteral("file-field"));
    Style::setRole(m_button, QStringLiteral("file-button"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_name->setObjectName(QStringLiteral("file-name"));
    m_name->setWordWrap(true);
    m_name->setAccessibleName(prompt);
    // Only ever hidden here: shown before it has a parent, it would open as a window of its own.
    if (prompt.isEmpty())
        m_name->hide();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kFieldPadding, kFieldPadding, kFieldPadding, kFieldPadding);
    row->setSpacing(kFieldGap);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(m_name);
    if (!note.isEmpty())
        texts->addWidget(makeLabel(note, QStringLiteral("file-note")));
    row->addLayout(texts, 1);
    connect(m_button, &QPushButton::clicked, this, &SettingsFileField::clicked);
}

// The prompt stands in for an empty name. When the prompt is empty as well, the label is hidden,
// so that it takes no room above the note.
void SettingsFileField::setFileName(const QString &name)
{
    m_name->setText(name.isEmpty() ? m_prompt : name);
    m_name->setAccessibleName(m_name->text());
    m_name->setVisible(!m_name->text().isEmpty());
}

QString SettingsFileField::shownText() const
{
    return m_name->text();
}

// The error line must exist before m_read, whose initialiser uses it; the order of the members in
// the class ensures this. The title and the field arrive without a parent and get this section as
// theirs through the layout.
SettingsFileSection::SettingsFileSection(const ShellServices &shell, const QString &nameFilter,
                                         const QString &lines, QWidget *title, const QString &help,
                                         SettingsFileField *field, QWidget *parent)
    : QFrame(parent)
    , m_field(field)
    , m_previewSlot(new QVBoxLayout)
    , m_error(makeMessageLine(QStringLiteral("alert error"), lines + QStringLiteral("-error")))
    , m_notice(makeMessageLine(QStringLiteral("alert success"), lines + QStringLiteral("-notice")))
    , m_read(new PageAction(field->button(), QStringLiteral("正在读取…"), errorLine(m_error), this))
{
    setUpPanel(this);
    // The cast relies on setUpPanel having given this panel a QVBoxLayout.
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->addWidget(title);
    QLabel *helpLine = makeLabel(help, QStringLiteral("help"));
    helpLine->setWordWrap(true);
    column->addWidget(helpLine);
    column->addSpacing(kBlockGap);
    column->addWidget(m_field);
    m_previewSlot->setContentsMargins(0, 0, 0, 0);
    // The slot stays empty until setPreview fills it, and keeps the preview's place between the
    // field and the message lines.
    column->addLayout(m_previewSlot);
    column->addSpacing(Style::kAlertGap);
    column->addWidget(m_error);
    column->addWidget(m_notice);
    // The filter is copied, but the shell services are captured by reference and must outlive the
    // section. chooseFile is virtual and runs only on a click, when the derived section is fully
    // built.
    connect(m_field, &SettingsFileField::clicked, this, [this, &shell, nameFilter] {
        if (const std::optional<QString> path = shell.chooseOpenPath(nameFilter))
            chooseFile(*path);
    });
}

bool SettingsFileSection::takeFileName(const QString &path, const QString &suffix,
                                       const QString &refusal)
{
    const QString name = QFileInfo(path).fileName();
    // The name is shown even when it is refused, so the user sees which file the message is about.
    m_field->setFileName(name);
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        return true;
    setMessage(m_error, refusal);
    return false;
}

ErrorSink SettingsFileSection::errors() const
{
    return errorLine(m_error);
}

void SettingsFileSection::clearLines()
{
    setMessage(m_error, QString());
    setMessage(m_notice, QString());
}

void SettingsFileSection::showNotice(const QString &text)
{
    setMessage(m_notice, text);
}

QString SettingsFileSection::noticeText() const
{
    return m_notice->text();
}

void SettingsFileSection::setPreview(QWidget *preview)
{
    // A control of the old preview that has the focus hands it to its like in the new one, or
    // else to the field's button above it: hidden, it would pass it on as Tab does, and the page
    // would scroll to wherever that is.
    QString focused;
    if (QWidget *focus = QApplication::focusWidget();
        m_preview && focus && m_preview->isAncestorOf(focus)) {
        focused = focus->objectName();
        m_field->button()->setFocus(Qt::OtherFocusReason);
    }
    if (m_preview) {
        // Hidden at once but deleted only back in the event loop, so a handler of one of its own
        // widgets may still be running when the preview is replaced.
        m_preview->hide();
        m_preview->deleteLater();
    }
    m_preview = preview;
    if (!preview)
        return;
    // This makes the preview a child of the section. It has to come before stackUnder, which
    // orders widgets of the same parent.
    m_previewSlot->addWidget(preview);
    // Screen readers read children in their order: the preview before the lines below it.
    preview->stackUnder(m_error);
    preview->show();
    // Controls are matched by object name, so a control must keep its name from one preview to the
    // next to keep the focus. If there is no match or it is disabled, the focus stays on the
    // field's button.
    auto *like = focused.isEmpty() ? nullptr : preview->findChild<QWidget *>(focused);
    if (like && like->isEnabled())
        like->setFocus(Qt::OtherFocusReason);
}

QFrame *makeFigure(const QString &caption, const QString &value, const QString &tone,
                   const QString &kind)
{
    auto *figure = new QFrame;
    // The tone is a second word of the role: kind "figure" with tone "good" gives "figure good"
    // here and "figure-value good" for the number, while the caption is plain "figure-caption".
    Style::setRole(figure, kind + (tone.isEmpty() ? QString() : u' ' + tone));
    auto *column = new QVBoxLayout(figure);
    column->setContentsMargins(kFigurePaddingH, kFigurePaddingV, kFigurePaddingH, kFigurePaddingV);
    column->setSpacing(kFigureGap);
    column->addWidget(makeLabel(caption, kind + QStringLiteral("-caption")));
    auto *number = makeLabel(value, kind + QStringLiteral("-value") +
                                        (tone.isEmpty() ? QString() : u' ' + tone));
    number->setObjectName(QStringLiteral("value"));
    column->addWidget(number);
    figure->setAccessibleName(caption + u' ' + value);
    return figure;
}

QLabel *makeMessageLine(const QString &role, const QString &objectName)
{
    QLabel *line = makeLabel(QString(), role);
    line->setObjectName(objectName);
    line->setWordWrap(true);
    line->hide();
    return line;
}

void setMessage(QLabel *line, const QString &text)
{
    line->setText(text);
    line->setVisible(!text.isEmpty());
}

// Both the dialog and the writing run on the calling thread, which suits small contents such as a
// template.
bool saveThroughDialog(const ShellServices &shell, const QString &suggestedName,
                       const QString &nameFilter, const QByteArray &bytes)
{
    const std::optional<QString> path = shell.chooseSavePath(suggestedName, nameFilter);
    if (!path)
        return false;
    writeChosenFile(*path, bytes);
    return true;
}
