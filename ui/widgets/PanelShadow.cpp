#include "ui/widgets/PanelShadow.h"

#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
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
// How far, in the blurred image (1/kScale), a corner of the panel reaches: the margin, the corner
// radius and the blur's three box passes. Beyond it the shadow's rows and columns repeat.
constexpr int kCorner = 46;
// Panels at least this wide and high get their shadow in nine parts of one blurred template.
constexpr int kNinePatchMin = kScale * (2 * kCorner + 1) - 2 * kMargin;

QImage blurredPanel(QSize panel)
{
    const QSize full = panel + QSize(2 * kMargin, 2 * kMargin);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(kMargin, kMargin), QSizeF(panel)), Style::kPanelRadius,
                         Style::kPanelRadius);
    // Painted opaque and given its opacity when drawn: the faint colour keeps its shades.
    return blurredShape(shape, QColor::fromRgb(Palette::panelShadow), full / kScale, kScale, kBlur);
}

// The shadow of a panel of the smallest nine-part size, at full size: its corners are every
// panel's corners, its middle row and column every panel's edges.
const QImage &ninePatchTemplate()
{
    static const QImage image = [] {
        const QImage half = blurredPanel(QSize(kNinePatchMin, kNinePatchMin));
        return half.scaled(half.size() * kScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }();
    return image;
}

// Draws the template over target: corners as they are, the middle row and column stretched.
// Nothing is smoothed: the stretched parts do not change along their stretch.
void paintNinePatch(QPainter &painter, const QRect &target, const QImage &image)
{
    const int corner = kScale * kCorner;
    const int middle = image.width() / 2;
    const int xs[] = {target.left(), target.left() + corner, target.right() + 1 - corner,
                      target.right() + 1};
    const int ys[] = {target.top(), target.top() + corner, target.bottom() + 1 - corner,
                      target.bottom() + 1};
    const int from[] = {0, middle, image.width() - corner};
    const int to[] = {corner, middle + 1, image.width()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawImage(
                QRect(QPoint(xs[column], ys[row]), QPoint(xs[column + 1] - 1, ys[row + 1] - 1)),
                image, QRect(QPoint(from[column], from[row]), QPoint(to[column] - 1, to[row] - 1)));
        }
    }
}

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
    QPainter painter(m_parent);
    painter.setOpacity(qAlpha(Palette::panelShadow) / 255.0);
    const QSize size = m_panel->size();
    // Blurring a tall panel's whole shadow costs tens of milliseconds; nine parts of one small
    // blurred template give the same picture.
    if (size.width() >= kNinePatchMin && size.height() >= kNinePatchMin) {
        paintNinePatch(painter, shadowRect(), ninePatchTemplate());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_shadowFor != size) {
        m_shadowFor = size;
        m_shadow = blurredPanel(size);
    }
    painter.drawImage(shadowRect(), m_shadow);
}
