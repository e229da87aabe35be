#pragma once

#include "core/analysis/Backtest.h"
#include "ui/pages/common/PageContext.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <utility>

class BacktestResultView;
class PageAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The walk-forward backtest: the settings, a run over all stored draws off the interface thread,
// and its result: summary, prize comparison, the comparison rules and the periods, each of which
// opens to show its tickets. Nothing is stored; leaving the page forgets it all.
class BacktestPage : public QWidget
{
    Q_OBJECT

public:
    explicit BacktestPage(const PageContext &context, QWidget *parent = nullptr);

    // The settings as the controls hold them now, the seed trimmed.
    BacktestConfig config() const;
    // The issue whose tickets are open; it stays across runs.
    const QString &expandedIssue() const { return m_expandedIssue; }

private:
    QWidget *configurationPanel();
    QWidget *field(const QString &label, QWidget *control);
    QComboBox *choice(const QString &name, const QList<std::pair<QString, QVariant>> &options,
                      int current);
    void showMethod();
    void run();
    void showResult(const BacktestResult &result);

    const FrameLists &m_lists;
    QPushButton *m_runButton = nullptr;
    QComboBox *m_strategy = nullptr;
    QComboBox *m_trainingWindow = nullptr;
    QComboBox *m_validationCount = nullptr;
    QComboBox *m_ticketsPerDraw = nullptr;
    QComboBox *m_baselineRuns = nullptr;
    QLineEdit *m_seed = nullptr;
    QLabel *m_methodLabel = nullptr;
    QLabel *m_methodText = nullptr;
    QLabel *m_error = nullptr;
    PageAction *m_run = nullptr;
    QVBoxLayout *m_column = nullptr;
    BacktestResultView *m_result = nullptr; // made by the first run
    QString m_expandedIssue;
};
