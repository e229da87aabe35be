#pragma once

#include "ui/widgets/EdgedFrame.h"

class QLabel;

enum class MetricTone { Red, Blue, Green, Amber };

// One key figure: the label in small muted type, the value large and bold under it, and an
// optional hint line. The tone colours the card's 3 px top edge.
class MetricCard : public EdgedFrame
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
    // Keeps the value on one line: its type shrinks as far as needed to fit the card's width.
    void setValueOnOneLine();
    MetricTone tone() const { return m_tone; }
    QString toneName() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitValue();

    MetricTone m_tone;
    bool m_oneLine = false;
    int m_valuePx = 0; // the style's size of the value, taken before any shrinking
    int m_shownPx = 0;
    QLabel *m_label;
    QLabel *m_value;
    QLabel *m_hint = nullptr;
};
