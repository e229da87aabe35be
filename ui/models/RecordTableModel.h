#pragma once

#include "ui/models/TableCell.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>

// One column of a record table: its header, how it is painted and what it shows of a record.
// Balls columns give a BallCell, Tags columns a QStringList, the others their display text.
// (A constructor rather than default member initialisers: GCC 12 fails on those of a class
// template's std::function members in braced lists.)
template<typename Record>
struct TableColumn
{
    using Value = std::function<QVariant(const Record &)>;
    using Tone = std::function<QString(const Record &)>;

    TableColumn(QString header, CellKind kind, Value value,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, Tone tone = Tone())
        : header(std::move(header))
        , kind(kind)
        , value(std::move(value))
        , alignment(alignment)
        , tone(std::move(tone))
    {
    }

    QString header;
    CellKind kind;
    Value value;
    Qt::Alignment alignment;
    Tone tone; // Tag cells only
};

// A table over a list of records, one row each; the page names its columns once, in order, with
// an enum of its own:
//   enum Column { Issue, Date, Numbers };
//   RecordTableModel<Draw> model({{u"期号"_s, CellKind::Strong, [](const Draw &d) { return d.issue;
//   }}, …});
template<typename Record>
class RecordTableModel : public QAbstractTableModel
{
public:
    explicit RecordTableModel(QList<TableColumn<Record>> columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent)
        , m_columns(std::move(columns))
    {
    }

    void setRecords(QList<Record> records)
    {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }
    const QList<Record> &records() const { return m_records; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_records.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= m_records.size()) {
            return {};
        }
        const TableColumn<Record> &column = m_columns.at(index.column());
        const Record &record = m_records.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return displayText(column, record);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        case CellRole::Kind:
            return int(column.kind);
        case CellRole::Balls:
            return column.kind == CellKind::Balls || column.kind == CellKind::Badges
                       ? column.value(record)
                       : QVariant();
        case CellRole::Tags:
            return column.kind == CellKind::Tags ? column.value(record) : QVariant();
        case CellRole::Tone:
            return column.tone ? column.tone(record) : QString();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return m_columns.at(section).header;
        }
        if (role == Qt::TextAlignmentRole) {
            // A header narrower than its text breaks it onto a second line.
            return int(m_columns.at(section).alignment) | Qt::TextWordWrap;
        }
        return {};
    }

private:
    static QString displayText(const TableColumn<Record> &column, const Record &record)
    {
        const QVariant value = column.value(record);
        switch (column.kind) {
        case CellKind::Balls:
        case CellKind::Badges:
            return ballCellText(value.value<BallCell>());
        case CellKind::Tags:
            return value.toStringList().join(u' ');
        default:
            return value.toString();
        }
    }

    QList<TableColumn<Record>> m_columns;
    QList<Record> m_records;
};
