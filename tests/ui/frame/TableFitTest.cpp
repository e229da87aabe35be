#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"
#include "ui/widgets/RecordHeader.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

namespace {

// One table of a page: where it is, the column that may shorten its texts (-1: none), and whether
// all its columns fit at the window's width (otherwise it scrolls sideways).
struct TableCase
{
    PageId page;
    const char *name;
    int elastic;
    int fitsFrom; // the least window width at which every column is in view
};

const TableCase kTables[] = {
    {PageId::History, "history-table", 6, 1100},
    {PageId::Analysis, "frequency-table", -1, 1100},
    // Thirteen columns whose headers break only between words: all in view at the full width.
    {PageId::Analysis, "recent-shapes-table", -1, 1360},
    {PageId::Backtest, "backtest-periods", -1, 1100},
    {PageId::Settings, "log-table", 1, 1100},
};

// The words of the tables' headers: a header on two lines breaks between them, never inside one.
const QHash<QString, QStringList> &headerWords()
{
    static const QHash<QString, QStringList> words = [] {
        QHash<QString, QStringList> table;
        for (const char *header :
             {"前区 和值", "后区 和值", "不同 尾数", "训练 窗口", "策略 中奖 注数", "随机 平均",
              "策略 最佳 命中", "随机 平均 最佳", "开奖 日期", "出现 次数", "当前 遗漏",
              "区间 最大 遗漏"}) {
            const QStringList parts = QString::fromUtf8(header).split(u' ');
            table.insert(parts.join(QString()), parts);
        }
        return table;
    }();
    return words;
}

// Whether each line of shown is made of whole words of text.
bool breaksBetweenWords(const QString &text, const QString &shown)
{
    const QStringList words = headerWords().value(text, {text});
    qsizetype word = 0;
    for (const QString &line : shown.split(u'\n')) {
        QString rest = line;
        while (!rest.isEmpty() && word < words.size() && rest.startsWith(words[word]))
            rest.remove(0, words[word++].size());
        if (!rest.isEmpty() || line.isEmpty())
            return false;
    }
    return word == words.size();
}

// The frame over the seeded store with a long sync entry in the import log, at one window size;
// every long table of every page is checked there.
class TableFit : public SizedWindowTest
{
protected:
    void fillStore(SqlConnection &db) override
    {
        addImportLog(db, {0, QStringLiteral("近五年官方刷新"),
                          QStringLiteral("https://webapi.sporttery.cn/gateway/lottery/"
                                         "getHistoryPageListV1.qry（2021-12-19 至 2026-12-19）"),
                          0, 0, 752, 2, 0, QStringLiteral("2026-12-19T01:10:00.000Z")});
    }

    QAbstractItemView *open(const TableCase &table)
    {
        QWidget *content = WindowTest::open(table.page);
        if (QString::fromLatin1(table.name) == u"recent-shapes-table")
            content->findChild<QPushButton *>(QStringLiteral("analysis-view-structure"))->click();
        if (table.page == PageId::Backtest) {
            auto *run = content->findChild<QPushButton *>(QStringLiteral("backtest-run"));
            run->click();
            EXPECT_TRUE(waitUntil([&] { return run->isEnabled(); }, 30000));
        }
        auto *view = content->findChild<QAbstractItemView *>(QString::fromLatin1(table.name));
        // The import log arrives from the worker.
        waitUntil([&] { return view && view->isVisible() && view->model()->rowCount() > 0; });
        deliverPostedEvents();
        return view;
    }

    static QHeaderView *headerOf(QAbstractItemView *view)
    {
        if (auto *table = qobject_cast<QTableView *>(view))
            return table->horizontalHeader();
        return static_cast<QTreeView *>(view)->header();
    }
};

TEST_P(TableFit, EveryColumnIsInViewOrTheTableScrollsSidewaysWithinTheWindow)
{
    const QSize window = GetParam();
    for (const TableCase &table : kTables) {
        SCOPED_TRACE(table.name);
        QAbstractItemView *view = open(table);
        ASSERT_NE(view, nullptr);
        ASSERT_GT(view->model()->rowCount(), 0);
        QHeaderView *header = headerOf(view);
        const bool fits = window.width() >= table.fitsFrom;
        // The table's height is bounded by the window, so the sideways bar at its bottom is in
        // view with the table, not only below all its rows.
        EXPECT_LE(view->height(), window.height() - 260);
        if (fits) {
            EXPECT_LE(header->length(), view->viewport()->width());
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        } else {
            EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
        }

        // Texts fit their cells: a header within its lines, broken only between words, a cell
        // within its column (the elastic one elides instead).
        const QFontMetrics metrics(header->font());
        const int padding = 2 * 16;
        // A header is one line tall, or two when a text wraps.
        const int lines =
            header->height() >= header->sizeHint().height() + metrics.lineSpacing() ? 2 : 1;
        auto *shown = qobject_cast<RecordHeader *>(header);
        ASSERT_NE(shown, nullptr);
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QString text = view->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_TRUE(breaksBetweenWords(text, shown->shownText(c)))
                << shown->shownText(c).toStdString();
            EXPECT_LE(shown->shownText(c).count(u'\n') + 1, lines) << text.toStdString();
            // Its lines as painted, unbroken further.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, shown->shownText(c));
            EXPECT_LE(needed.width(), header->sectionSize(c) - padding) << text.toStdString();
            if (c != table.elastic) {
                EXPECT_GE(header->sectionSize(c), view->sizeHintForColumn(c)) << text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(VisualStyleWidths, TableFit, ::testing::ValuesIn(kVisualStyleSizes));

} // namespace
