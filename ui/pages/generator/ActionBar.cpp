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
    hide();
}

ActionBar::~ActionBar()
{
    detach();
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
}

bool ActionBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QFrame::eventFilter(watched, event);
}

void ActionBar::place()
{
    if (!m_host)
        return;
    adjustSize();
    move(m_host->width() - kRight - width(), m_host->height() - kBottom - height());
}
