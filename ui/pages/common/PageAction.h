#pragma once

#include "ui/pages/common/FailureText.h"
#include "ui/pages/common/PageContext.h"

#include <QCoreApplication>
#include <QFuture>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

class QAbstractButton;
class QLabel;

// Where an action puts its failure's message; an empty text clears it.
using ErrorSink = std::function<void(const QString &message)>;
// The page's error line: a label shown with the message, hidden when there is none.
ErrorSink errorLine(QLabel *label);

// A burst of presses on button (a double or triple click) presses it once: a quick operation
// ends between two presses, which would run it again.
void pressOncePerBurst(QAbstractButton *button);

// One action of a page, the shape every store, sync and file action has: while its operation
// runs, its button (if any) is disabled and shows the busy text; then the result goes to the
// page, or the failure's message to the page's error sink. A button that had the focus does not
// pass it on while disabled: it has it back when the action ends. A burst of presses on it (a
// double or triple click) runs the action once, even when the first run has already ended. The
// action is a child of the page, so a result that arrives after the page was left is dropped
// without touching freed widgets.
//
//   m_import = new PageAction(importButton, u"正在导入…"_s, errorLine(m_error), this);
//   m_import->run(context.worker.run([draws](SqlConnection &db) { return importDraws(db, ...); }),
//                 [this](const ImportResult &result) { showCounters(result.counters); },
//                 {&context, Change::Draws | Change::Logs});
//
// The last argument names what the operation changes in the store: once it has succeeded, the
// action has the frame read that again (after done, or alone when the page is gone).
class PageAction : public QObject
{
    Q_OBJECT

public:
    struct Changed
    {
        const PageContext *context = nullptr;
        Changes changes;
    };

    PageAction(QAbstractButton *button, const QString &busyText, ErrorSink errors, QObject *page);

    bool isBusy() const { return m_busy; }
    void setError(const QString &message) const;

    // Runs until future ends; done(result) runs on the interface thread while the page lives,
    // always from the event loop and never within run(), even when the future has already
    // ended: the page may go on setting up after starting the action.
    template<typename T, typename Done>
    void run(QFuture<T> future, Done done, Changed changed = {})
    {
        begin();
        QPointer<PageAction> self(this);
        // The context lives as long as its lists: an action that ends after the frame (or a
        // test's context) is gone tells nobody.
        const QPointer<const FrameLists> alive(changed.context ? &changed.context->lists : nullptr);
        // Posted to the application, not to the page: the handover must run even when the page
        // is gone, to tell the frame. A continuation with a context object would be called
        // directly here when the future has ended before it is attached.
        future.then(QtFuture::Launch::Sync,
                    [self, done = std::move(done), changed, alive](QFuture<T> finished) mutable {
                        QMetaObject::invokeMethod(
                            QCoreApplication::instance(),
                            [self, done = std::move(done), changed, alive, finished]() mutable {
                                handOver(self, done, alive ? changed : Changed {}, finished);
                            },
                            Qt::QueuedConnection);
                    });
    }

Q_SIGNALS:
    // The action started (busy) or ended (no longer busy: its button has its caption back).
    void busyChanged(bool busy);
    // After the result or the failure was handed over.
    void finished();

private:
    template<typename T, typename Done>
    static void handOver(const QPointer<PageAction> &self, Done &done, const Changed &changed,
                         QFuture<T> &finished)
    {
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>) {
                finished.waitForFinished();
            } else {
                finished.result();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (self) {
            self->end();
            if (failure) {
                self->fail(failure);
            } else if constexpr (std::is_void_v<T>) {
                done();
            } else {
                done(finished.result());
            }
            Q_EMIT self->finished();
        }
        if (!failure && changed.context && changed.changes) {
            changed.context->reload(changed.changes);
        }
    }

    void begin();
    void end();
    void fail(const std::exception_ptr &failure);

    QPointer<QAbstractButton> m_button;
    QString m_busyText;
    QString m_idleText;
    ErrorSink m_errors;
    bool m_busy = false;
};
