#include "ui/widgets/MetricCard.h"

#include "ui/widgets/PageParts.h"
#include "ui/style/Style.h"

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
    if (!hint.isEmpty()) {
        m_hint = makeLabel(hint, QStringLiteral("metric-hint"));
        m_hint->setObjectName(QStringLiteral("metric-hint"));
        m_hint->setWordWrap(true);
        layout->addSpacing(kValueBelow);
        layout->addWidget(m_hint);
    }
    layout->addStretch(1);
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
    return m_hint ? m_hint->text() : QString();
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
