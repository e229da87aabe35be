#pragma once

#include <QFrame>

class QLabel;

enum class MetricTone { Red, Blue, Green, Amber };

// One key figure: the label in small muted type, the value large and bold under it, and an
// optional hint line. The tone colours the card's top edge.
class MetricCard : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString tone READ toneName CONSTANT)

public:
    MetricCard(const QString &label, const QString &value, const QString &hint = {},
               MetricTone tone = MetricTone::Red, QWidget *parent = nullptr);

    QString label() const;
    QString value() const;
    QString hint() const; // empty when the card has no hint line
    // For a card whose figure follows the page's choices.
    void setValue(const QString &value);
    void setHint(const QString &hint);
    MetricTone tone() const { return m_tone; }
    QString toneName() const;

private:
    MetricTone m_tone;
    QLabel *m_label;
    QLabel *m_value;
    QLabel *m_hint = nullptr;
};
