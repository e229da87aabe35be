#include "ui/widgets/PanelShadow.h"

#include "ui/style/Palette.h"
#include "ui/widgets/Shadow.h"
#include "ui/style/Style.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

constexpr int kOffsetY = 8;
constexpr qreal kBlur = 28;
constexpr int kMargin = int(kBlur) + 2;
constexpr int kScale = 2;

} // namespace

PanelShadow::PanelShadow(QWidget *panel)
    : QObject(panel)
    , m_panel(panel)
{
    panel->installEventFilter(this);
    follow(panel->parentWidget());
}

void PanelShadow::follow(QWidget *parent)
{
    if (m_parent == parent) {
        return;
    }
    if (m_parent) {
        m_parent->removeEventFilter(this);
        m_parent->update();
    }
    m_parent = parent;
    if (m_parent) {
        m_parent->installEventFilter(this);
        m_parent->update();
    }
}

QRect PanelShadow::shadowRect() const
{
    return m_panel->geometry()
        .adjusted(-kMargin, -kMargin, kMargin, kMargin)
        .translated(0, kOffsetY);
}

bool PanelShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        switch (event->type()) {
        case QEvent::ParentChange:
            follow(m_panel->parentWidget());
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (m_parent) {
                m_parent->update();
            }
            break;
        default:
            break;
        }
    } else if (watched == m_parent && event->type() == QEvent::Paint && m_panel->isVisible()) {
        paintOnParent();
    }
    return false;
}

void PanelShadow::paintOnParent()
{
    if (m_shadowFor != m_panel->size()) {
        m_shadowFor = m_panel->size();
        // Painted opaque and given its opacity when drawn: the faint colour keeps its shades.
        const QSize full = m_shadowFor + QSize(2 * kMargin, 2 * kMargin);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(kMargin, kMargin), QSizeF(m_shadowFor)),
                             Style::kPanelRadius, Style::kPanelRadius);
        m_shadow = blurredShape(shape, QColor::fromRgb(Palette::panelShadow), full / kScale, kScale,
                                kBlur);
    }
    QPainter painter(m_parent);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(qAlpha(Palette::panelShadow) / 255.0);
    painter.drawImage(shadowRect(), m_shadow);
}
