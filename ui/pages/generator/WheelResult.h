#pragma once

#include "core/plans/WheelReview.h"
#include "core/wheels/Wheel.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// The wheel mode's result panel: the proven wheel (how many cases were checked, its first
// tickets) and, after "历史验证", its check over the stored draws: how often the guarantee's
// conditions were met, that it held each time, and the prizes.
class WheelResult : public QFrame
{
    Q_OBJECT

public:
    // Rows listed at most; the plan keeps every ticket.
    static constexpr int kListedTickets = 100;

    explicit WheelResult(QWidget *parent = nullptr);

    // Nothing: waiting for a wheel (the review goes too).
    void showWheel(const Wheel *wheel);
    void showReview(const WheelReview &review, const WheelRequest &request);

    QPushButton *reviewButton() const { return m_review; }
    QStringList ticketTexts() const;
    QStringList tileTexts() const;

private:
    QLabel *m_heading;
    QPushButton *m_review;
    QLabel *m_proof;
    QScrollArea *m_list;
    QFrame *m_empty;
    QWidget *m_reviewArea;
    QLabel *m_reviewText;
    QWidget *m_tiles;
};

// What the review says in words: how often the conditions were met and that the guarantee held.
QString reviewSentence(const WheelReview &review, const WheelRequest &request);
