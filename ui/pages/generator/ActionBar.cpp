#include "ui/pages/generator/ActionBar.h"

#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kBottom = 20;
constexpr int kRight = 38;
constexpr int kGap = 18;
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
    , m_outcome(makeLabel(QString(), QStringLiteral("alert success save-outcome")))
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
    row->addWidget(m_outcome);
    row->addWidget(m_save);
    m_outcome->setObjectName(QStringLiteral("save-outcome"));
    m_outcome->setWordWrap(true);
    m_outcome->setMaximumWidth(kOutcomeMaxWidth);
    m_outcome->hide();
    m_outcomeTimer.setSingleShot(true);
    m_outcomeTimer.setInterval(kOutcomeTime);
    connect(&m_outcomeTimer, &QTimer::timeout, this, &ActionBar::hideOutcome);
    hide();
}

ActionBar::~ActionBar()
{
    detach();
}

void ActionBar::showOutcome(const QString &text, bool failed)
{
    m_outcome->setText(text);
    Style::setRole(m_outcome, failed ? QStringLiteral("alert error save-outcome")
                                     : QStringLiteral("alert success save-outcome"));
    // In the place of the count for a while: beside the button pressed, and over no more of the
    // page than the bar itself.
    m_summary->hide();
    // On one line when it fits the most the bar gives it; wrapped only beyond.
    m_outcome->setWordWrap(false);
    m_outcome->setMinimumWidth(std::min(kOutcomeMaxWidth, m_outcome->sizeHint().width()));
    m_outcome->setWordWrap(true);
    m_outcome->show();
    m_outcomeTimer.start();
    place();
}

void ActionBar::hideOutcome()
{
    m_outcomeTimer.stop();
    m_outcome->hide();
    m_summary->show();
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
        setParent(host);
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
    hideOutcome();
}

bool ActionBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QFrame::eventFilter(watched, event);
}

int ActionBar::cover() const
{
    return kBottom + sizeHint().height();
}

void ActionBar::place()
{
    if (!m_host)
        return;
    adjustSize();
    move(m_host->width() - kRight - width(), m_host->height() - kBottom - height());
}
