#pragma once

#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"
#include "ui/pages/common/ShellServices.h"

#include <QByteArray>
#include <QFrame>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The section the settings page's import and restore are built on, and its file field.

// A file field: a dashed area with a button-like label that opens the file dialog, the chosen
// file's name (or the prompt before any choice; nothing when the prompt is empty) and an
// optional note.
class SettingsFileField : public QFrame
{
    Q_OBJECT

public:
    SettingsFileField(const QString &caption, const QString &prompt, const QString &note = {},
                      QWidget *parent = nullptr);

    QPushButton *button() const { return m_button; }
    // Empty: the prompt again.
    void setFileName(const QString &name);
    QString shownText() const;

Q_SIGNALS:
    void clicked();

private:
    QPushButton *m_button;
    QLabel *m_name;
    QString m_prompt;
};

// A section of the page built around a file field: a panel with its title, a help line, the field,
// the preview of the chosen file, and the section's error and notice lines ("{lines}-error",
// "{lines}-notice").
class SettingsFileSection : public QFrame
{
    Q_OBJECT

public:
    ErrorSink errors() const;
    void clearLines();
    void showNotice(const QString &text);
    QString noticeText() const;

    // Reads the file at path for the preview, as after choosing it in the dialog.
    virtual void chooseFile(const QString &path) = 0;

protected:
    // The field's button opens the dialog with nameFilter.
    SettingsFileSection(const ShellServices &shell, const QString &nameFilter, const QString &lines,
                        QWidget *title, const QString &help, SettingsFileField *field,
                        QWidget *parent = nullptr);

    // Shows the chosen file's name; false, with refusal on the error line, unless the name ends
    // in suffix (in any case).
    bool takeFileName(const QString &path, const QString &suffix, const QString &refusal);

    SettingsFileField *field() const { return m_field; }
    // Reads a chosen file; meanwhile the field's button reads "正在读取…".
    PageAction *readAction() const { return m_read; }
    // Shows preview below the field in place of the one before (a focus in that one goes to its
    // like in this one); null: none.
    void setPreview(QWidget *preview);

private:
    SettingsFileField *m_field;
    QVBoxLayout *m_previewSlot;
    QWidget *m_preview = nullptr;
    QLabel *m_error;
    QLabel *m_notice;
    PageAction *m_read;
};

// A caption over a number. tone: "" plain, "good" (green), "bad" (red); an integrity cell
// ("cell") is marked bad as a whole.
QFrame *makeFigure(const QString &caption, const QString &value, const QString &tone = {},
                   const QString &kind = QStringLiteral("figure"));

// An alert line ("alert error" or "alert success"), hidden while it has no text.
QLabel *makeMessageLine(const QString &role, const QString &objectName);
// Shows text on the line, or hides it when text is empty.
void setMessage(QLabel *line, const QString &text);

// Asks where to save (the save dialog starts in the Downloads folder and asks before replacing a
// file) and writes bytes there. False when the user cancelled; throws UserError when writing
// fails.
bool saveThroughDialog(const ShellServices &shell, const QString &suggestedName,
                       const QString &nameFilter, const QByteArray &bytes);
