/*
 * Paints a gradient with a shadow strip along its left edge and lays out a single child widget
 * over it. setContent() swaps that child in the column layout. The child's width limit comes from
 * the layout's margins, which centre() works out from the current width at construction and again
 * on each resize.
 */
#include "ui/frame/PageCanvas.h"

#include "ui/paint/Gradient.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/widgets/HideDroppingFocus.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sidebar's shadow: 8 px to the right, blurred over 32 px.
constexpr qreal kShadowOffset = 8;
constexpr qreal kShadowBlur = 32;

} // namespace

PageCanvas::PageCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("page-canvas"));
    // paintEvent covers the whole exposed area, so Qt need not erase it first; any gap left there
    // would show stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    centre();
}

// content must not be null, nor the widget already held, which would be scheduled for deletion.
void PageCanvas::setContent(QWidget *content)
{
    if (m_content) {
        layout()->removeWidget(m_content);
        hideDroppingFocus(m_content);
        // Later, not now: the old content may be the sender of the event that replaces it.
        m_content->deleteLater();
    }
    m_content = content;
    static_cast<QVBoxLayout *>(layout())->addWidget(content, 1);
    // A widget added to a parent that is already visible stays hidden until it is shown.
    content->show();
}

void PageCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The gradient spans the whole widget even when only a part is repainted, so that partial
    // repaints line up.
    const QRectF area = rect();
    painter.fillRect(event->rect(), angledGradient(area, 135, Palette::pageBackgroundFrom,
                                                   Palette::pageBackgroundTo));
    // Half a blur of shade ends at the offset; the rest fades out beyond it.
    const qreal reach = kShadowOffset + kShadowBlur / 2;
    QLinearGradient shade(0, 0, reach, 0);
    const QColor colour = QColor::fromRgba(Palette::sidebarShadow);
    QColor clear = colour;
    clear.setAlpha(0);
    shade.setColorAt(0, colour);
    // With the values above reach is 8 + 32 / 2 = 24, so the half-strength stop sits at 8 / 24, a
    // third of the way.
    shade.setColorAt(kShadowOffset / reach,
                     QColor(colour.red(), colour.green(), colour.blue(), colour.alpha() / 2));
    shade.setColorAt(1, clear);
    painter.fillRect(QRectF(0, 0, reach, area.height()), shade);
}

void PageCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centre();
}

void PageCanvas::centre()
{
    const int inner = width() - 2 * Style::kContentPaddingSide;
    // Half of the width beyond the page's maximum goes to each side. In a narrower canvas the
    // difference is negative, and max() leaves just the normal padding.
    const int extra = std::max(0, (inner - Style::kPageMaxWidth) / 2);
    layout()->setContentsMargins(Style::kContentPaddingSide + extra, Style::kContentPaddingTop,
                                 Style::kContentPaddingSide + extra, Style::kContentPaddingBottom);
}
