/*
 * Serves the backtest's periods to the view as a tree of two levels without storing any nodes. An
 * index's internal id tells the levels apart and leads from a detail row back to its period, so
 * index, parent, period and isDetail must agree on that numbering. data finds the period through
 * period(), then answers with one cell's text for a period row or with the whole detail text for a
 * detail row.
 */
#include "ui/pages/backtest/BacktestPeriodModel.h"

#include "ui/models/TableCell.h"
#include "ui/pages/backtest/BacktestFigures.h"
#include "ui/pages/common/Formatting.h"

#include <QStringList>

namespace {

// Internal ids: 0 for a period row, 1 + the period's row for its detail row.
constexpr quintptr kPeriodRow = 0;

QString ticketText(const QList<int> &front, const QList<int> &back)
{
    return ballCellText(BallCell {front, back});
}

} // namespace

void BacktestPeriodModel::setPeriods(QList<BacktestPeriod> periods)
{
    // The reset makes the view drop its indexes and open rows, persistent indexes included.
    // References obtained from period() or periods() must not be used across it.
    beginResetModel();
    m_periods = std::move(periods);
    endResetModel();
}

// Searches from the top, so the first row wins if an issue occurs twice.
QModelIndex BacktestPeriodModel::periodIndex(const QString &issue) const
{
    for (qsizetype row = 0; row < m_periods.size(); ++row) {
        if (m_periods.at(row).draw.issue == issue) {
            return index(int(row), 0);
        }
    }
    return {};
}

const BacktestPeriod &BacktestPeriodModel::period(const QModelIndex &index) const
{
    // Needs a valid index of this model. The detail row under row 4 has id 5, which leads back to
    // period 4; its own row() is 0 and would give the wrong period.
    return m_periods.at(isDetail(index) ? qsizetype(index.internalId() - 1) : index.row());
}

bool BacktestPeriodModel::isDetail(const QModelIndex &index)
{
    // An invalid index, the root, counts as no detail row; parent and rowCount rely on this.
    return index.isValid() && index.internalId() != kPeriodRow;
}

QString BacktestPeriodModel::detailText(const BacktestPeriod &period)
{
    QStringList parts {QStringLiteral("当期开奖 ") +
                       ticketText(period.draw.front, period.draw.back)};
    for (qsizetype i = 0; i < period.strategyTickets.size(); ++i) {
        const Ticket &ticket = period.strategyTickets.at(i);
        parts.append(QStringLiteral("策略 %1 ").arg(i + 1) + ticketText(ticket.front, ticket.back));
    }
    return parts.join(QStringLiteral("；"));
}

QModelIndex BacktestPeriodModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= ColumnCount) {
        return {};
    }
    if (!parent.isValid()) {
        // Rows out of range give an invalid index, so period() is not led past the list.
        return row >= 0 && row < m_periods.size() ? createIndex(row, column, kPeriodRow)
                                                  : QModelIndex();
    }
    // The detail row hangs under the period's first cell only, as rowCount says.
    if (isDetail(parent) || parent.column() != 0 || row != 0) {
        return {};
    }
    // The id carries the parent's row plus one, as 0 already marks a period row: under row 4 it is
    // 5.
    return createIndex(0, column, quintptr(parent.row()) + 1);
}

QModelIndex BacktestPeriodModel::parent(const QModelIndex &child) const
{
    if (!isDetail(child)) {
        return {};
    }
    // The parent is given in column 0, the column that rowCount gives a child.
    return createIndex(int(child.internalId() - 1), 0, kPeriodRow);
}

int BacktestPeriodModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid()) {
        return int(m_periods.size());
    }
    // Each period has a detail row even without tickets, since its draw is shown there too. Detail
    // rows have no children, which ends the tree at two levels.
    return !isDetail(parent) && parent.column() == 0 ? 1 : 0;
}

int BacktestPeriodModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant BacktestPeriodModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const BacktestPeriod &shown = period(index);
    if (isDetail(index)) {
        // The text stands in the first column, which the view spans; the other columns stay empty
        // so that it is not repeated.
        if (index.column() == 0 && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
            return detailText(shown);
        }
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return cellText(shown, index.column());
    case Qt::AccessibleTextRole:
        // The small line is a role of its own, so it is joined on here to be part of the
        // accessible text.
        return index.column() == Training
                   ? cellText(shown, Training) + u' ' + data(index, SmallLineRole).toString()
                   : cellText(shown, index.column());
    case SmallLineRole:
        // The delegate tests this role for validity to choose two-line painting; an empty string
        // instead of an invalid value would turn every cell into a two-line one.
        return index.column() == Training ? QStringLiteral("%1期").arg(shown.trainingCount)
                                          : QVariant();
    case CellRole::Kind:
        return int(index.column() == Issue ? CellKind::Strong : CellKind::Text);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QString BacktestPeriodModel::cellText(const BacktestPeriod &period, int column)
{
    switch (column) {
    case Issue:
        return period.draw.issue;
    case Date:
        return period.draw.date;
    case Training:
        return period.trainingStartDate + QStringLiteral(" — ") + period.trainingEndDate;
    case StrategyWinners:
        return QString::number(period.strategyWinningTickets);
    case BaselineWinners:
        return figureText(period.baselineAverageWinningTickets);
    case StrategyBest:
        // Front hits, then back hits: 3 and 1 read "3+1".
        return QStringLiteral("%1+%2")
            .arg(period.strategyBestFrontHits)
            .arg(period.strategyBestBackHits);
    case BaselineBest:
        return decimalText(period.baselineAverageBestFrontHits, 2) + u'+' +
               decimalText(period.baselineAverageBestBackHits, 2);
    default:
        return {};
    }
}

QVariant BacktestPeriodModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The order must follow the Column enum, since the section is used as the position. A new
    // column needs its place in the enum, here and in cellText.
    static const QStringList headers {
        QStringLiteral("期号"),         QStringLiteral("日期"),     QStringLiteral("训练窗口"),
        QStringLiteral("策略中奖注数"), QStringLiteral("随机平均"), QStringLiteral("策略最佳命中"),
        QStringLiteral("随机平均最佳"),
    };
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headers.size()) {
        return headers.at(section);
    }
    return {};
}
