#pragma once

#include <QFrame>

class QLabel;

// The bet summary under the manual and dan-tuo pickers: the single bets, the amount and the note
// (hidden when there is none).
class BetSummary : public QFrame
{
    Q_OBJECT

public:
    explicit BetSummary(QWidget *parent = nullptr);

    void show(qint64 betCount, const QString &note);

    QLabel *countLabel() const { return m_count; }
    QLabel *costLabel() const { return m_cost; }
    QLabel *noteLabel() const { return m_note; }

private:
    QLabel *m_count;
    QLabel *m_cost;
    QLabel *m_note;
};
