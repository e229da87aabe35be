/*
 * Keeps a summary, a save button and a short-lived notice floating over a page's visible area.
 * attach() moves the bar and the notice onto the host widget and watches its events, and place()
 * then computes both positions again whenever the host or a text changes. detach() ends the
 * watching and hides both. Bar and notice are siblings on the host, so each has to be moved,
 * hidden and deleted separately.
 */
#include "ui/pages/generator/ActionBar.h"

#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kBottom = 20;
constexpr int kRight = 38;
constexpr int kGap = 18;
constexpr int kOutcomeGap = 10;
constexpr int kOutcomeMaxWidth = 420;

// Picks the viewport, not the scrolled content, because children of the viewport stay put while
// the content moves under them.
QWidget *hostOf(QWidget *page)
{
    for (QWidget *w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            return area->viewport();
    }
    return page->window();
}

} // namespace

ActionBar::ActionBar(QWidget *page)
    : QFrame(page)
    , m_page(page)
    , m_summary(makeLabel(QString(), QStringLiteral("sticky-summary")))
    , m_save(new QPushButton(QStringLiteral("保存当前方案")))
    , m_outcome(makeLabel(QString(), QStringLiteral("alert success"), page))
{
    setObjectName(QStringLiteral("action-bar"));
    Style::setRole(this, QStringLiteral("sticky-actions"));
    m_summary->setObjectName(QStringLiteral("bet-total"));
    m_save->setObjectName(QStringLiteral("save-plan"));
    Style::setRole(m_save, QStringLiteral("primary"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 12, 10);
    row->setSpacing(kGap);
    row->addWidget(m_summary);
    row->addWidget(m_save);
    m_outcome->setObjectName(QStringLiteral("save-outcome"));
    m_outcome->setWordWrap(true);
    m_outcome->hide();
    m_outcomeTimer.setSingleShot(true);
    m_outcomeTimer.setInterval(kOutcomeMs);
    connect(&m_outcomeTimer, &QTimer::timeout, m_outcome.get(), &QWidget::hide);
    hide();
}

// The notice is not a child of the bar, so it needs its own delete. The QPointer is null if the
// host has already destroyed it, and deleting null does nothing.
ActionBar::~ActionBar()
{
    detach();
    delete m_outcome;
}

QLabel *ActionBar::outcome() const
{
    return m_outcome;
}

void ActionBar::showOutcome(const QString &text, bool failed)
{
    m_outcome->setText(text);
    Style::setRole(m_outcome, failed ? QStringLiteral("alert error save-outcome")
                                     : QStringLiteral("alert success save-outcome"));
    // While detached the notice stays hidden, and a later attach() shows only the bar.
    m_outcome->setVisible(m_host != nullptr);
    // Starting a running timer restarts it, so a second outcome gets its full 4000 ms.
    m_outcomeTimer.start();
    place();
}

void ActionBar::setSummary(const QString &text)
{
    m_summary->setText(text);
    place();
}

void ActionBar::attach()
{
    QWidget *host = hostOf(m_page);
    if (host != m_host) {
        detach();
        m_host = host;
        // setParent() hides a widget, which is why attach() ends with show().
        setParent(host);
        m_outcome->setParent(host);
        host->installEventFilter(this);
    }
    place();
    show();
    raise();
}

void ActionBar::detach()
{
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = nullptr;
    hide();
    if (m_outcome)
        m_outcome->hide();
    m_outcomeTimer.stop();
}

bool ActionBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QFrame::eventFilter(watched, event);
}

void ActionBar::place()
{
    if (!m_host || !m_outcome)
        return;
    adjustSize();
    // On a 1000 x 700 host a 300 x 50 bar lands at x = 1000 - 38 - 300 = 662 and y = 700 - 20 - 50
    // = 630.
    move(m_host->width() - kRight - width(), m_host->height() - kBottom - height());
    // The outcome above the bar, its right edge on the bar's.
    const int width = std::min(kOutcomeMaxWidth, m_outcome->sizeHint().width());
    m_outcome->resize(width, m_outcome->heightForWidth(width));
    // QRect::right() is left + width - 1, hence the + 1. A bar at 662 that is 300 wide ends at
    // 962, so a 200 wide notice starts at 762.
    m_outcome->move(geometry().right() + 1 - width, y() - kOutcomeGap - m_outcome->height());
    m_outcome->raise();
}
