#pragma once

#include "core/analysis/Backtest.h"

#include <QList>
#include <QWidget>

class BacktestPeriodView;
class MetricCard;
class QFrame;
class QLabel;
class QVBoxLayout;

// The sections of a shown backtest result: the five summary tiles, the prize comparison, the
// comparison rules and the period table. Each is read from the result alone (its config copy,
// not the controls). The widgets are made once and filled anew by every result, so that a run
// does not pay for building and styling them again.
class BacktestResultView : public QWidget
{
    Q_OBJECT

public:
    explicit BacktestResultView(QWidget *parent = nullptr);

    // Shows the result with the period of openIssue open, if it has one.
    void showResult(const BacktestResult &result, const QString &openIssue);
    BacktestPeriodView *periods() const { return m_periods; }

private:
    struct PrizeLine
    {
        QFrame *row;
        QLabel *name;
        QLabel *strategy;
        QLabel *baseline;
    };

    QWidget *makeSummary();
    QFrame *makePrizePanel();
    QFrame *makeRulesPanel();
    QFrame *makePeriodPanel();
    void showSummary(const BacktestResult &result);
    void showPrizes(const BacktestResult &result);
    void showRules(const BacktestResult &result);
    PrizeLine makePrizeLine(bool header);

    MetricCard *m_draws = nullptr;
    MetricCard *m_winningTickets = nullptr;
    MetricCard *m_winningDraws = nullptr;
    MetricCard *m_ticketDifference = nullptr;
    MetricCard *m_drawDifference = nullptr;
    QVBoxLayout *m_prizeColumn = nullptr;
    QFrame *m_prizeHeader = nullptr;
    QLabel *m_noPrize = nullptr;
    QList<PrizeLine> m_prizeLines; // as many as the most prizes shown yet; the extra ones hidden
    QList<QLabel *> m_rules; // the three that name figures
    BacktestPeriodView *m_periods = nullptr;
};
