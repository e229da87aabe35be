#include "tests/support/PlanBuilder.h"
#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"
#include "ui/pages/analysis/FrequencyChart.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/GeneratorMode.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"
#include "ui/pages/plans/PasteTicketsDialog.h"
#include "ui/pages/plans/PlanCard.h"
#include "ui/pages/plans/PlanCardTitle.h"
#include "ui/pages/plans/PlansPage.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The texts that collided or broke, in the frame at the three window sizes of the visual style,
// over a store with plans named as the generator names them: checked by their geometry.
class TextFit : public SizedWindowTest
{
protected:
    void fillStore(SqlConnection &db) override
    {
        for (const char *type : {"胆拖", "复式"}) {
            const QString kind = QString::fromUtf8(type);
            addPlan(db, makePlan(kind + QStringLiteral("方案 2027/12/13 19:47:38"), kind,
                                 {{{1, 2, 3, 4, 5}, {1, 2}}},
                                 QStringLiteral("2027-12-13T11:47:38.000Z")));
        }
    }

    QScrollArea *pageScroll() const
    {
        return m_frame->findChild<QScrollArea *>(QStringLiteral("content"));
    }
};

// "遗漏 13遗漏 10": each omission line stands apart from the one beside it.
TEST_P(TextFit, OmissionsUnderTheChartDoNotTouch)
{
    const QList<FrequencyColumn *> columns =
        open(PageId::Analysis)->findChild<FrequencyChart *>()->columnViews();
    ASSERT_EQ(columns.size(), 35);
    for (qsizetype c = 1; c < columns.size(); ++c) {
        const QList<QRectF> left = columns[c - 1]->omissionRects();
        const QList<QRectF> right = columns[c]->omissionRects();
        ASSERT_EQ(left.size(), right.size());
        for (qsizetype i = 0; i < left.size(); ++i)
            EXPECT_GE(right[i].translated(columns[c]->pos()).left() -
                          left[i].translated(columns[c - 1]->pos()).right(),
                      4)
                << columns[c]->omissionText().toStdString();
    }
}

// The name of a plan beside or under the card's three buttons, on one line either way.
TEST_P(TextFit, APlanCardsNameIsOneLineClearOfItsButtons)
{
    auto *page = qobject_cast<PlansPage *>(open(PageId::Plans));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cards().size(), 2);
    for (PlanCard *card : page->cards()) {
        auto *title = card->findChild<PlanCardTitle *>();
        ASSERT_NE(title, nullptr);
        QLabel *name = title->heading();
        const QRect buttons(card->copyButton()->parentWidget()->geometry());
        EXPECT_FALSE(name->geometry().intersects(buttons)) << name->text().toStdString();
        EXPECT_LE(name->height(), name->fontMetrics().height() + 2) << name->text().toStdString();
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()));
        // Inside the card.
        EXPECT_LE(title->mapTo(card, name->geometry().bottomRight()).x(), card->width());
    }
}

// A refused save shows in the bar, over no more of the pickers than the bar itself; scrolled to
// its end, the page shows every back ball clear of the bar.
TEST_P(TextFit, ARefusedSaveAndTheBarLeaveTheBackBallsInReach)
{
    auto *page = qobject_cast<GeneratorPage *>(open(PageId::Generator));
    ASSERT_NE(page, nullptr);
    page->modeSwitch()->button(1)->click();
    deliverPostedEvents();
    ActionBar *bar = page->actionBar();
    const int barHeight = bar->height();
    bar->saveButton()->click();
    deliverPostedEvents();
    ASSERT_TRUE(bar->outcome()->isVisible());
    EXPECT_LE(bar->height(), barHeight + 2);
    EXPECT_TRUE(bar->isAncestorOf(bar->outcome()));

    QScrollBar *rows = pageScroll()->verticalScrollBar();
    rows->setValue(rows->maximum());
    deliverPostedEvents();
    auto *back = page->currentMode()->findChild<NumberPicker *>(QStringLiteral("back-picker"));
    ASSERT_NE(back, nullptr);
    QWidget *viewport = pageScroll()->viewport();
    for (int number = 1; number <= 12; ++number) {
        PickBall *ball = back->ball(number);
        const QRect shown(ball->mapTo(viewport, QPoint()), ball->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << number;
        EXPECT_FALSE(shown.intersects(bar->geometry())) << number;
    }
}

// More than five bad lines: "另有 N 行有问题" whole, the text still its room, the buttons in view.
TEST_P(TextFit, ThePasteDialogShowsEveryProblemLineWhole)
{
    auto *page = qobject_cast<PlansPage *>(open(PageId::Plans));
    ASSERT_NE(page, nullptr);
    page->pasteButton()->click();
    PasteTicketsDialog *dialog = page->pasteDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->textArea()->setPlainText(QStringLiteral("x\nx\nx\nx\nx\nx\nx\nx"));
    // Read after a pause in the typing, off the interface thread.
    ASSERT_TRUE(waitUntil([&] { return !dialog->isReading(); }));
    deliverPostedEvents();
    auto *problems = dialog->findChild<QLabel *>(QStringLiteral("paste-problems"));
    ASSERT_TRUE(problems->isVisible());
    EXPECT_TRUE(problems->text().endsWith(QStringLiteral("另有 3 行有问题")));
    EXPECT_GE(problems->height(), problems->heightForWidth(problems->width()));
    EXPECT_GE(dialog->textArea()->height(), dialog->textArea()->minimumHeight());
    EXPECT_LE(dialog->saveButton()->geometry().bottom(), dialog->height());
    EXPECT_GE(dialog->saveButton()->geometry().top(), problems->geometry().bottom());
    dialog->reject();
    deliverPostedEvents();
}

INSTANTIATE_TEST_SUITE_P(VisualStyleWidths, TextFit, ::testing::ValuesIn(kVisualStyleSizes));

} // namespace
