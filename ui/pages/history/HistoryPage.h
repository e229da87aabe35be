#pragma once

#include "ui/pages/common/PageContext.h"
#include "ui/pages/history/HistoryRows.h"
#include "ui/pages/history/HistoryTexts.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class MetricCard;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordTable;
template<typename Record>
class RecordTableModel;

// The draw database ("开奖数据库"): the stored draws inside the five-year window of the page's
// reference date, searchable and in pages of 30, the issue gaps of the window, and the official
// five-year refresh: running, or how it ended, also when it was started on an earlier visit. The
// reference date is fixed when the page opens and moves only on refresh.
class HistoryPage : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryPage(const PageContext &context, QWidget *parent = nullptr);

    const QDateTime &referenceTime() const { return m_reference; }
    const HistoryWindowRows &window() const { return m_window; }
    const HistoryRowPage &shownPage() const { return m_page; }
    const std::optional<HistoryStatus> &status() const { return m_status; }
    bool isRefreshing() const;

Q_SIGNALS:
    // Stored draws changed (after a refresh); the refresh has had the frame reload them.
    void dataChanged();

private:
    QWidget *buildCards();
    QWidget *buildGapDetail();
    QWidget *buildSearchBar();
    QWidget *buildTable();

    void refresh();
    // How the last refresh ended, unless a page has shown it already: the done status (with the
    // plans' check) or the failed one. True when it succeeded.
    bool showRefreshEnd();
    void updateRefreshButton();
    void showStatus(const HistoryStatus &status);
    // The window of the reference date over the frame's draws, then its cards, the search and
    // the page.
    void takeWindow(int wantedPage);
    void showWindow(int wantedPage);
    void showMatches(int wantedPage);
    void showPage(int wantedPage);

    const PageContext &m_context;
    QDateTime m_reference;
    HistoryWindowRows m_window;
    QList<Draw> m_matches;
    HistoryRowPage m_page;
    std::optional<HistoryStatus> m_status;

    QPushButton *m_refreshButton;
    QList<MetricCard *> m_cards;
    QLabel *m_statusLine = nullptr;
    QWidget *m_gapDetail = nullptr;
    QLabel *m_gapText = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_matchCount = nullptr;
    RecordTableModel<Draw> *m_model = nullptr;
    RecordTable *m_table = nullptr;
    QLabel *m_emptyRow = nullptr;
    QPushButton *m_previous = nullptr;
    QLabel *m_pager = nullptr;
    QPushButton *m_next = nullptr;
};
