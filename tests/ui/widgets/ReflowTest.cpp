#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "ui/pages/AboutPage.h"
#include "ui/pages/DashboardPage.h"
#include "ui/widgets/ReflowGrid.h"

namespace {

struct ReflowCase
{
    const char *page;
    const char *grid;
    int windowWidth;
    int columns;
};

void PrintTo(const ReflowCase &c, std::ostream *out)
{
    *out << c.grid << " at " << c.windowWidth;
}

class Reflow
    : public UiTest
    , public ::testing::WithParamInterface<ReflowCase>
{
};

TEST_P(Reflow, GridColumnsFollowTheWindowWidth)
{
    const ReflowCase &c = GetParam();
    PageFixture fixture;
    std::unique_ptr<QWidget> page;
    if (QByteArrayView(c.page) == "dashboard") {
        page = std::make_unique<DashboardPage>(fixture.context());
    } else {
        page = std::make_unique<AboutPage>(fixture.context());
    }
    page->resize(c.windowWidth, 900);
    page->show();
    settle();
    const auto *grid = page->findChild<ReflowGrid *>(QString::fromLatin1(c.grid));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), c.columns);
}

// The metric grid has two columns at 1250 px or less; the about page's features two at 1100 px.
INSTANTIATE_TEST_SUITE_P(Widths, Reflow,
                         ::testing::Values(ReflowCase {"dashboard", "metrics", 1360, 4},
                                           ReflowCase {"dashboard", "metrics", 1251, 4},
                                           ReflowCase {"dashboard", "metrics", 1250, 2},
                                           ReflowCase {"dashboard", "metrics", 1100, 2},
                                           ReflowCase {"about", "about-features", 1360, 3},
                                           ReflowCase {"about", "about-features", 1101, 3},
                                           ReflowCase {"about", "about-features", 1100, 2}),
                         [](const auto &info) {
                             return std::string(info.param.page) +
                                    std::to_string(info.param.windowWidth);
                         });

} // namespace
