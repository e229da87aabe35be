#pragma once

#include "core/wheels/WheelRequest.h"

#include <QFrame>

class QLabel;

// The wheel mode's live figures: the wheel's tickets and their cost, the compound of the same
// numbers beside them, a note (a refusal or the limit), the guarantee in words and the lowest
// tier it gives under each rule.
class WheelFigures : public QFrame
{
    Q_OBJECT

public:
    explicit WheelFigures(QWidget *parent = nullptr);

    // note: why the request cannot be wheeled, the limit note, or nothing; the guarantee shows
    // whenever the request can be wheeled.
    void show(const WheelRequest &request, qint64 betCount, const QString &note);

    QLabel *countLabel() const { return m_count; }
    QLabel *costLabel() const { return m_cost; }
    QLabel *compoundLabel() const { return m_compound; }
    QLabel *noteLabel() const { return m_note; }
    QLabel *guaranteeLabel() const { return m_guarantee; }
    QLabel *tiersLabel() const { return m_tiers; }

private:
    QLabel *m_count;
    QLabel *m_cost;
    QLabel *m_compound;
    QLabel *m_note;
    QLabel *m_guarantee;
    QLabel *m_tiers;
};
