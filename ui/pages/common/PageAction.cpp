/*
 * Shows the state of a running operation on its button and its error sink. run() calls begin();
 * the handover calls end() first and then fail() or the page's callback, so the button is usable
 * again before the outcome is shown.
 */
#include "ui/pages/common/PageAction.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

ErrorSink errorLine(QLabel *label)
{
    // The guarded pointer makes a message that arrives after the label's deletion do nothing.
    return [line = QPointer<QLabel>(label)](const QString &message) {
        if (line) {
            line->setText(message);
            line->setVisible(!message.isEmpty());
        }
    };
}

PageAction::PageAction(QAbstractButton *button, const QString &busyText, ErrorSink errors,
                       QObject *page)
    : QObject(page)
    , m_button(button)
    , m_busyText(busyText)
    , m_errors(std::move(errors))
{
    if (button)
        button->installEventFilter(this);
}

bool PageAction::eventFilter(QObject *watched, QEvent *event)
{
    // A quick operation ends between the two presses of a double click, which would run it twice.
    if (watched == m_button && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QObject::eventFilter(watched, event);
}

void PageAction::setError(const QString &message) const
{
    if (m_errors) {
        m_errors(message);
    }
}

void PageAction::begin()
{
    // A new run clears the message left by the one before.
    setError(QString());
    m_busy = true;
    if (m_button) {
        // The caption is read at each start, so one changed between runs comes back correctly.
        m_idleText = m_button->text();
        m_button->setText(m_busyText);
        m_button->setEnabled(false);
    }
    Q_EMIT busyChanged(true);
}

void PageAction::end()
{
    m_busy = false;
    if (m_button) {
        m_button->setText(m_idleText);
        m_button->setEnabled(true);
    }
    Q_EMIT busyChanged(false);
}

void PageAction::fail(const std::exception_ptr &failure)
{
    // Rethrowing is how the type behind an exception_ptr is reached; the second catch takes
    // whatever does not derive from std::exception.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        setError(failureText(error));
    } catch (...) {
        setError(QStringLiteral("未知错误"));
    }
}
