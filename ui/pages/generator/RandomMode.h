#pragma once

#include "core/plans/ConditionEntries.h"
#include "core/plans/Picking.h"
#include "ui/pages/generator/GeneratorMode.h"

#include <QList>

class NumberEntry;
class NumberPicker;
class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// Random mode: the conditions with the required and excluded numbers on the left, the
// generated tickets on the right (stacked at 1250 px or less). Its bet count is the number of
// tickets generated.
class RandomMode : public GeneratorMode
{
    Q_OBJECT

public:
    explicit RandomMode(QWidget *parent = nullptr);

    qint64 betCount() const override { return m_tickets.size(); }
    Plan plan(const QDateTime &now) const override;

    // Replaces the tickets by a batch generated under the conditions on screen and returns how
    // many there are; throws UserError and keeps the tickets when the generator refuses.
    qsizetype generate();

    const QList<Ticket> &tickets() const { return m_tickets; }
    const ConditionEntries &entries() const { return m_entries; }
    const MarkedNumbers &frontMarks() const { return m_front; }
    const MarkedNumbers &backMarks() const { return m_back; }

Q_SIGNALS:
    // "生成号码" was pressed; the page runs generate() and shows the notices.
    void generateRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QFrame *conditionsPanel();
    QFrame *resultPanel();
    QWidget *conditionGrid();
    NumberEntry *addField(QWidget *grid, int index, const QString &caption, const QString &hint,
                          double minimum, double maximum, QString ConditionEntries::*field);
    void showSummary();
    void showTickets();

    ConditionEntries m_entries;
    MarkedNumbers m_front;
    MarkedNumbers m_back;
    QList<Ticket> m_tickets;

    QBoxLayout *m_columns = nullptr;
    QLabel *m_summary = nullptr;
    NumberPicker *m_frontPicker = nullptr;
    NumberPicker *m_backPicker = nullptr;
    QLabel *m_resultTitle = nullptr;
    QPushButton *m_clear = nullptr;
    QScrollArea *m_list = nullptr;
    QFrame *m_empty = nullptr;
};
