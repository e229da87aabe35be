#pragma once

#include "core/plans/TicketText.h"
#include "ui/pages/common/PageContext.h"

#include <QDialog>

class PageAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// 粘贴号码: tickets written as text, one a line, read once the user pauses in typing, off the
// interface thread (a text of megabytes takes a while), with their count and cost and the first
// lines that cannot be read; saved as a plan ("手动", or "复式" when a line is compound) on the
// worker through the page's action helper. A text changed again while it is read drops that
// reading's result; saving waits until the text shown has been read.
class PasteTicketsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasteTicketsDialog(const PageContext &context, QWidget *parent = nullptr);

    QPlainTextEdit *textArea() const { return m_text; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    // "共 {n} 注 · ¥ {cost}", and " · 复式" for a compound line.
    QString summary() const;
    // The problems shown, "第 {line} 行：{message}", then how many more there are.
    QStringList problemTexts() const;
    // The store's failure, empty when none.
    QString errorText() const;
    // Whether the text shown has changed since it was last read.
    bool isReading() const { return m_readTexts != m_textChanges; }
    // Runs out when the user has paused long enough for the text to be read.
    QTimer *readTimer() const { return m_pause; }

Q_SIGNALS:
    // A plan has been stored.
    void saved();

private:
    void textChanged();
    void read();
    void showRead(const TicketText &read);
    void save();
    void updateSave();
    // At least as tall as its lines wrapped at its width need.
    void fitHeight();

    const PageContext &m_context;
    TicketText m_read;
    QPlainTextEdit *m_text;
    QLabel *m_summary;
    QLabel *m_problems;
    QLabel *m_error;
    QPushButton *m_cancel;
    QPushButton *m_save;
    PageAction *m_saving;
    QTimer *m_pause;
    PageAction *m_reading;
    // Changes of the text, and the change whose text m_read holds.
    quint64 m_textChanges = 0;
    quint64 m_readTexts = 0;
};
