#include "ui/pages/generator/GeneratorPage.h"

#include "core/UserError.h"
#include "core/plans/Picking.h"
#include "core/plans/PlanReview.h"
#include "core/plans/WheelReview.h"
#include "core/rules/BetCount.h"
#include "core/rules/TicketExpansion.h"
#include "core/store/Store.h"
#include "core/wheels/Wheel.h"
#include "ui/pages/common/Formatting.h"
#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/DantuoMode.h"
#include "ui/pages/generator/ManualMode.h"
#include "ui/pages/generator/RandomMode.h"
#include "ui/pages/generator/WheelMode.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/SegmentedSwitch.h"

#include "shell/DatabaseWorker.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Between the page's last line and the action bar, scrolled to the end.
constexpr int kAboveBar = 16;

} // namespace

GeneratorPage::GeneratorPage(const PageContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_switch(new SegmentedSwitch({QStringLiteral("条件随机"), QStringLiteral("手动 / 复式"),
                                    QStringLiteral("胆拖"), QStringLiteral("旋转矩阵")}))
    , m_random(new RandomMode)
    , m_manual(new ManualMode)
    , m_dantuo(new DantuoMode)
    , m_wheel(new WheelMode)
    , m_error(makeLabel(QString(), QStringLiteral("alert error")))
    , m_success(makeLabel(QString(), QStringLiteral("alert success")))
    , m_bar(new ActionBar(this))
{
    m_switch->setObjectName(QStringLiteral("generator-mode"));
    m_switch->setAccessibleName(QStringLiteral("选号方式"));
    m_error->setObjectName(QStringLiteral("generator-error"));
    m_success->setObjectName(QStringLiteral("generator-success"));
    for (QLabel *notice : {m_error, m_success}) {
        notice->setWordWrap(true);
        notice->hide();
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makePageHeading(QStringLiteral("GENERATOR"), QStringLiteral("选号中心"),
                                      QStringLiteral("支持条件随机、手动复式与胆拖组合。"),
                                      m_switch));
    column->addSpacing(Style::kHeadingGap);
    for (GeneratorMode *mode :
         {static_cast<GeneratorMode *>(m_random), static_cast<GeneratorMode *>(m_manual),
          static_cast<GeneratorMode *>(m_dantuo), static_cast<GeneratorMode *>(m_wheel)}) {
        column->addWidget(mode);
        connect(mode, &GeneratorMode::changed, this, &GeneratorPage::showCount);
    }
    for (QLabel *notice : {m_error, m_success}) {
        column->addSpacing(Style::kAlertGap);
        column->addWidget(notice);
    }
    column->addStretch(1);
    // Scrolled to its end, the page shows all it holds above the bar.
    m_bar->ensurePolished();
    column->addSpacing(std::max(0, m_bar->cover() + kAboveBar - Style::kContentPaddingBottom));

    // A failed store shows on the error line and beside the save button.
    m_saving = new PageAction(
        m_bar->saveButton(), m_bar->saveButton()->text(),
        [this, line = errorLine(m_error)](const QString &message) {
            line(message);
            if (!message.isEmpty() && m_bar)
                m_bar->showOutcome(message, true);
        },
        this);
    m_wheelMaking = new PageAction(m_wheel->generateButton(), QStringLiteral("正在生成并验证…"),
                                   errorLine(m_error), this);
    m_wheelReview = new PageAction(m_wheel->reviewButton(), QStringLiteral("正在验证…"),
                                   errorLine(m_error), this);
    connect(m_switch, &SegmentedSwitch::currentChanged, this, &GeneratorPage::showMode);
    connect(m_wheel, &WheelMode::generateRequested, this, &GeneratorPage::generateWheel);
    connect(m_wheel, &WheelMode::reviewRequested, this, &GeneratorPage::checkWheelOverDraws);
    connect(m_random, &RandomMode::generateRequested, this, &GeneratorPage::generate);
    connect(m_bar->saveButton(), &QPushButton::clicked, this, &GeneratorPage::save);
    showMode(0);
}

GeneratorPage::~GeneratorPage()
{
    m_leaving->store(true);
    delete m_bar; // it sits on the content area, outside the page
}

GeneratorMode *GeneratorPage::currentMode() const
{
    switch (m_switch->currentIndex()) {
    case 1:
        return m_manual;
    case 2:
        return m_dantuo;
    case 3:
        return m_wheel;
    default:
        return m_random;
    }
}

void GeneratorPage::showMode(int index)
{
    m_random->setVisible(index == 0);
    m_manual->setVisible(index == 1);
    m_dantuo->setVisible(index == 2);
    m_wheel->setVisible(index == 3);
    showCount();
}

void GeneratorPage::showCount()
{
    // The bar can be gone before the page, as its host owns it while it is attached.
    if (!m_bar)
        return;
    const qint64 count = currentMode()->betCount();
    // The two-argument arg() fills both markers in one pass, so the inserted texts are not
    // searched for markers.
    m_bar->setSummary(
        QStringLiteral("当前：%1 注 / %2").arg(QString::number(count), yuanText(betCost(count))));
}

void GeneratorPage::generate()
{
    // Clears the previous result first, so an old success line cannot stand beside a new error.
    setNotices({}, {});
    try {
        const qsizetype count = m_random->generate();
        setNotices({}, QStringLiteral("已生成 %1 注不重复号码。").arg(count));
    } catch (const UserError &error) {
        setNotices(error.message(), {});
    }
}

void GeneratorPage::generateWheel()
{
    setNotices({}, {});
    const WheelRequest request = m_wheel->request();
    if (const QString problem = wheelRequestProblem(request); !problem.isNull()) {
        setNotices(problem, {});
        return;
    }
    // Counted before anything is made, as the other modes do.
    if (m_wheel->betCount() > kExpansionLimit) {
        setNotices(overLimitText(), {});
        return;
    }
    m_wheelMaking->run(runOffThread([request, leaving = m_leaving] {
                           return buildWheel(request, {kDefaultSearch, true, leaving.get()});
                       }),
                       [this](const Wheel &wheel) {
                           if (m_wheel->showWheel(wheel))
                               setNotices({},
                                          QStringLiteral("已生成 %1 注旋转矩阵，保证已逐一验证。")
                                              .arg(wheel.tickets.size()));
                       });
}

void GeneratorPage::checkWheelOverDraws()
{
    setNotices({}, {});
    if (!m_wheel->wheel())
        return;
    m_wheelReview->run(runOffThread([wheel = *m_wheel->wheel(), draws = m_context.lists.draws()] {
                           return reviewWheel(wheel, reviewDraws(draws, ReviewWindow::All));
                       }),
                       [this](const WheelReview &review) { m_wheel->showReview(review); });
}

void GeneratorPage::save()
{
    setNotices({}, {});
    Plan plan;
    try {
        plan = currentMode()->plan(m_context.shell.now());
    } catch (const UserError &error) {
        setNotices(error.message(), {});
        m_bar->showOutcome(error.message(), true);
        return;
    }
    m_saving->run(m_context.worker.run([plan](SqlConnection &db) { addPlan(db, plan); }),
                  [this] {
                      setNotices({}, QStringLiteral("方案已保存到本机。"));
                      m_bar->showOutcome(QStringLiteral("方案已保存到本机。"), false);
                      Q_EMIT saved();
                  },
                  {&m_context, Change::Plans});
}

// Sets both lines together, an empty text hiding its line, so setNotices({}, {}) clears
// everything.
void GeneratorPage::setNotices(const QString &error, const QString &success)
{
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    m_success->setText(success);
    m_success->setVisible(!success.isEmpty());
}

// Attaching waits until here because the page may not yet be inside its scroll area during
// construction. Repeated show events do no harm: with an unchanged host, attach() only places and
// raises the bar again.
void GeneratorPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_bar)
        m_bar->attach();
}

// Once attached, the bar is no child of the page and would stay visible over the next one.
void GeneratorPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_bar)
        m_bar->detach();
}
