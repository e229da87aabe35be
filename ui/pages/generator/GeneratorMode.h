#pragma once

#include "core/store/StoreRecords.h"

#include <QDateTime>
#include <QWidget>

// One mode of the generator: its own selections, the bets they stand for and the plan saving
// them would store.
class GeneratorMode : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual qint64 betCount() const = 0;
    // The plan of what is on screen now; throws UserError with the message to show.
    virtual Plan plan(const QDateTime &now) const = 0;

Q_SIGNALS:
    // The selections or the bet count changed.
    void changed();
};
