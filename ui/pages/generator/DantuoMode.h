#pragma once

#include "core/plans/Picking.h"
#include "ui/pages/generator/GeneratorMode.h"
#include "ui/pages/generator/SelectionPanel.h"

// Dan-tuo mode: dan and drag numbers in the front area, the back area or both.
class DantuoMode : public GeneratorMode
{
    Q_OBJECT

public:
    explicit DantuoMode(QWidget *parent = nullptr);

    qint64 betCount() const override { return betCountOf(m_selection); }
    Plan plan(const QDateTime &now) const override;
    const DantuoSelection &selection() const { return m_selection; }

private:
    void refresh();

    DantuoSelection m_selection;
    SelectionPanel m_panel;
};
