#include "ui/widgets/MetricCard.h"

#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kValueAbove = 14;
constexpr int kValueBelow = 7;

} // namespace

MetricCard::MetricCard(const QString &label, const QString &value, const QString &hint,
                       MetricTone tone, QWidget *parent)
    : QFrame(parent)
    , m_tone(tone)
    , m_label(makeLabel(label, QStringLiteral("metric-label")))
    , m_value(makeLabel(value, QStringLiteral("metric-value")))
{
    setObjectName(QStringLiteral("metric-card"));
    setProperty("tone", toneName());
    Style::setRole(this, QStringLiteral("metric-card"));
    setMinimumHeight(Style::kMetricCardMinHeight);

    auto *layout = new QVBoxLayout(this);
    // The style's border is 3 px on top and 1 px elsewhere; padding comes on top of it.
    const int p = Style::kMetricCardPadding;
    layout->setContentsMargins(p + 1, p + 3, p + 1, p + 1);
    layout->setSpacing(0);
    m_label->setObjectName(QStringLiteral("metric-label"));
    m_value->setObjectName(QStringLiteral("metric-value"));
    m_value->setWordWrap(true);
    layout->addWidget(m_label);
    layout->addSpacing(kValueAbove);
    layout->addWidget(m_value);
    layout->addStretch(1);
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
    return m_hint && !m_hint->isHidden() ? m_hint->text() : QString();
}

void MetricCard::setValue(const QString &value)
{
    m_value->setText(value);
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
        column->insertSpacing(column->count() - 1, kValueBelow);
        column->insertWidget(column->count() - 1, m_hint);
    }
    m_hint->setText(hint);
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
    return QStringLiteral("red");
}
