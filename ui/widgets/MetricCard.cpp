/*
 * Shows a label, a value and an optional hint in a column inside an accent-edged frame. The value
 * normally wraps; in one-line mode its type shrinks instead, refitted whenever the text or the
 * card's size changes. The hint label is created on the first non-empty hint and afterwards only
 * hidden or shown.
 */
#include "ui/widgets/MetricCard.h"

#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kValueAbove = 14;
constexpr int kValueBelow = 7;
constexpr int kSmallestValuePx = 14;
constexpr int kRadius = 15;
constexpr int kEdge = 3;

} // namespace

MetricCard::MetricCard(const QString &label, const QString &value, const QString &hint,
                       MetricTone tone, QWidget *parent)
    : EdgedFrame(Qt::TopEdge, kEdge, kRadius, parent)
    , m_tone(tone)
    , m_label(makeLabel(label, QStringLiteral("metric-label")))
    , m_value(makeLabel(value, QStringLiteral("metric-value")))
{
    setObjectName(QStringLiteral("metric-card"));
    setProperty("tone", toneName());
    Style::setRole(this, QStringLiteral("metric-card"));
    setMinimumHeight(Style::kMetricCardMinHeight);

    auto *layout = new QVBoxLayout(this);
    // Padding inside the border.
    const int p = Style::kMetricCardPadding;
    // The frame paints its border inside the widget, so the margins must cover the border as well
    // as the padding.
    layout->setContentsMargins(borderWidths() + QMargins(p, p, p, p));
    layout->setSpacing(0);
    m_label->setObjectName(QStringLiteral("metric-label"));
    m_value->setObjectName(QStringLiteral("metric-value"));
    m_value->setWordWrap(true);
    layout->addWidget(m_label);
    layout->addSpacing(kValueAbove);
    layout->addWidget(m_value);
    layout->addStretch(1);
    // Comes last because a new hint is inserted before the closing stretch, which must already be
    // in the layout.
    setHint(hint);
}

QString MetricCard::label() const
{
    return m_label->text();
}

QString MetricCard::value() const
{
    return m_value->text();
}

QString MetricCard::hint() const
{
    // isHidden() reports an explicit hide, so the hint can be read even before the card itself is
    // on screen.
    return m_hint && !m_hint->isHidden() ? m_hint->text() : QString();
}

void MetricCard::setValue(const QString &value)
{
    m_value->setText(value);
    if (m_oneLine) {
        fitValue();
    }
}

void MetricCard::setValueOnOneLine()
{
    m_oneLine = true;
    m_value->setWordWrap(false);
    // The value must not widen the card; its type gives way instead.
    m_value->setSizePolicy(QSizePolicy::Ignored, m_value->sizePolicy().verticalPolicy());
    fitValue();
}

void MetricCard::resizeEvent(QResizeEvent *event)
{
    EdgedFrame::resizeEvent(event);
    if (m_oneLine) {
        fitValue();
    }
}

void MetricCard::fitValue()
{
    // The full size is read once, after the style sheet has been applied and before any shrinking;
    // read later, a reduced size could pass for the full one.
    if (m_valuePx == 0) {
        m_value->ensurePolished();
        m_valuePx = m_value->font().pixelSize();
    }
    QFont font = m_value->font();
    font.setPixelSize(m_valuePx);
    // Smaller type keeps the full line, so the hint stays level with its neighbours'.
    m_value->setMinimumHeight(QFontMetrics(font).height());
    const int needed = QFontMetrics(font).horizontalAdvance(m_value->text());
    const int room = contentsRect().width() - layout()->contentsMargins().left() -
                     layout()->contentsMargins().right();
    // Scales in proportion to the room: 28 px type needing 200 px with 150 available becomes 28 *
    // 150 / 200 = 21 px. The result does not go below 14 px, even if the text is then still too
    // wide.
    const int px = needed <= room
                       ? m_valuePx
                       : std::max(kSmallestValuePx, m_valuePx * room / std::max(1, needed));
    // Resizing calls this often; the style sheet is set again only when the size really changes.
    if (px != m_shownPx) {
        m_shownPx = px;
        // A sheet of its own: the application's sheet sets the size, and outranks setFont.
        m_value->setStyleSheet(px == m_valuePx ? QString()
                                               : QStringLiteral("font-size: %1px;").arg(px));
    }
}

void MetricCard::setHint(const QString &hint)
{
    if (!m_hint) {
        if (hint.isEmpty()) {
            return;
        }
        m_hint = makeLabel(hint, QStringLiteral("metric-hint"));
        m_hint->setObjectName(QStringLiteral("metric-hint"));
        m_hint->setWordWrap(true);
        // Between the value and the closing stretch.
        auto *column = static_cast<QVBoxLayout *>(layout());
        // With four items the spacing goes in at index 3 and the hint at index 4, so the stretch
        // stays last.
        column->insertSpacing(column->count() - 1, kValueBelow);
        column->insertWidget(column->count() - 1, m_hint);
    }
    m_hint->setText(hint);
    // An empty hint hides the label but keeps it for reuse; the spacing above it remains in the
    // layout.
    m_hint->setVisible(!hint.isEmpty());
}

QString MetricCard::toneName() const
{
    switch (m_tone) {
    case MetricTone::Red:
        return QStringLiteral("red");
    case MetricTone::Blue:
        return QStringLiteral("blue");
    case MetricTone::Green:
        return QStringLiteral("green");
    case MetricTone::Amber:
        return QStringLiteral("amber");
    }
    // Reached only by a value outside the enumerators, which is treated as red.
    return QStringLiteral("red");
}
