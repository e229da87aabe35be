#pragma once

#include "ui/pages/common/PageContext.h"
#include "ui/pages/generator/ActionBar.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class DantuoMode;
class GeneratorMode;
class ManualMode;
class PageAction;
class QLabel;
class RandomMode;
class SegmentedSwitch;
class WheelMode;

// The number selection centre: random tickets under conditions, manual single and compound bets,
// dan-tuo bets and wheels, each mode keeping its own selections while the user switches; the
// current result is saved as a plan in the store, on the worker, without locking the page. A
// wheel and its check over the stored draws are made off the interface thread.
class GeneratorPage : public QWidget
{
    Q_OBJECT

public:
    explicit GeneratorPage(const PageContext &context, QWidget *parent = nullptr);
    ~GeneratorPage() override;

    SegmentedSwitch *modeSwitch() const { return m_switch; }
    RandomMode *randomMode() const { return m_random; }
    ManualMode *manualMode() const { return m_manual; }
    DantuoMode *dantuoMode() const { return m_dantuo; }
    WheelMode *wheelMode() const { return m_wheel; }
    ActionBar *actionBar() const { return m_bar; }
    GeneratorMode *currentMode() const;

Q_SIGNALS:
    // A plan has been stored.
    void saved();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showMode(int index);
    void showCount();
    void generate();
    void generateWheel();
    void checkWheelOverDraws();
    void save();
    void setNotices(const QString &error, const QString &success);

    const PageContext &m_context;
    SegmentedSwitch *m_switch;
    RandomMode *m_random;
    ManualMode *m_manual;
    DantuoMode *m_dantuo;
    WheelMode *m_wheel;
    QLabel *m_error;
    QLabel *m_success;
    QPointer<ActionBar> m_bar; // sits on the content area once shown
    PageAction *m_saving;
    PageAction *m_wheelMaking;
    PageAction *m_wheelReview;
    // Set when the page goes: a search still running for it stops.
    std::shared_ptr<std::atomic<bool>> m_leaving = std::make_shared<std::atomic<bool>>(false);
};
