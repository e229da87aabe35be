#pragma once

#include "core/plans/Picking.h"
#include "ui/pages/generator/GeneratorMode.h"
#include "ui/pages/generator/SelectionPanel.h"

// Manual mode: a single bet of 5 + 2 or a compound of more numbers, without upper limit.
class ManualMode : public GeneratorMode
{
    Q_OBJECT

public:
    explicit ManualMode(QWidget *parent = nullptr);

    qint64 betCount() const override { return betCountOf(m_selection); }
    Plan plan(const QDateTime &now) const override;
    const ManualSelection &selection() const { return m_selection; }

private:
    void refresh();

    ManualSelection m_selection;
    SelectionPanel m_panel;
};
