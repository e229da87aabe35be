/*
 * Wraps one asynchronous operation of a page in begin() and end(), and turns its failure into text
 * for the error sink. run() in the header calls begin(); later handOver() calls end() before
 * fail() or the page's done, so the button has its caption back by the time either runs. A press
 * filter on the button keeps one burst of clicks from starting the action twice.
 */
#include "ui/pages/common/PageAction.h"

#include "ui/widgets/EnabledKeepingFocus.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputEvent>
#include <QLabel>
#include <QStyleHints>

#include <optional>

ErrorSink errorLine(QLabel *label)
{
    // The QPointer becomes null when the label is destroyed, so a sink that outlives it does
    // nothing.
    return [line = QPointer<QLabel>(label)](const QString &message) {
        if (line) {
            line->setText(message);
            line->setVisible(!message.isEmpty());
        }
    };
}

namespace {

// A press within the double-click time of the one before belongs to the same burst.
class BurstFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        const quint64 at = static_cast<QInputEvent *>(event)->timestamp();
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // Each press is measured from the one before, swallowed or not: at an interval of 400 ms,
        // presses at 1000, 1300 and 1600 let only the first through. The >= test keeps the
        // unsigned subtraction from wrapping.
        const bool inBurst = m_lastPress && at >= *m_lastPress && at - *m_lastPress < interval;
        m_lastPress = at;
        return inBurst || event->type() == QEvent::MouseButtonDblClick;
    }

private:
    std::optional<quint64> m_lastPress;
};

} // namespace

void pressOncePerBurst(QAbstractButton *button)
{
    button->installEventFilter(new BurstFilter(button));
}

PageAction::PageAction(QAbstractButton *button, const QString &busyText, ErrorSink errors,
                       QObject *page)
    : QObject(page)
    , m_button(button)
    , m_busyText(busyText)
    , m_errors(std::move(errors))
{
    if (button)
        pressOncePerBurst(button);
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
        // Read at each start, so a caption changed between runs is the one end() restores.
        m_idleText = m_button->text();
        m_button->setText(m_busyText);
        // Disabled, it would pass the focus on and the page would scroll to the next control.
        setEnabledKeepingFocus(m_button, false);
    }
    Q_EMIT busyChanged(true);
}

void PageAction::end()
{
    m_busy = false;
    if (m_button) {
        m_button->setText(m_idleText);
        setEnabledKeepingFocus(m_button, true);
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
