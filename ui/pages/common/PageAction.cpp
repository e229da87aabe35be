#include "ui/pages/common/PageAction.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

ErrorSink errorLine(QLabel *label)
{
    return [line = QPointer<QLabel>(label)](const QString &message) {
        if (line) {
            line->setText(message);
            line->setVisible(!message.isEmpty());
        }
    };
}

namespace {

class DoubleClickFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonDblClick || QObject::eventFilter(watched, event);
    }
};

} // namespace

void pressOnceOnDoubleClick(QAbstractButton *button)
{
    button->installEventFilter(new DoubleClickFilter(button));
}

PageAction::PageAction(QAbstractButton *button, const QString &busyText, ErrorSink errors,
                       QObject *page)
    : QObject(page)
    , m_button(button)
    , m_busyText(busyText)
    , m_errors(std::move(errors))
{
    if (button)
        pressOnceOnDoubleClick(button);
}

void PageAction::setError(const QString &message) const
{
    if (m_errors) {
        m_errors(message);
    }
}

void PageAction::begin()
{
    setError(QString());
    m_busy = true;
    if (m_button) {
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
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        setError(failureText(error));
    } catch (...) {
        setError(QStringLiteral("未知错误"));
    }
}
