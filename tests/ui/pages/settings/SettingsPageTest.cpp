/*
 * Drives the settings page through its widgets and checks the text it shows, what ends up in the
 * store and which lists it asks the frame to read again. A test prepares the store, lists, clock
 * and dialog answers on the fixture, calls open(), feeds a file through chooseCsv or chooseBackup,
 * presses buttons and reads the outcome by object name. Database work runs on a worker, so
 * outcomes that depend on it are waited for, while states that must hold right after a click are
 * checked at once. The fixture plays the frame: it records the requests in reloads, and tests that
 * need fresh draws in the lists hand them over with setDraws.
 */
#include "tests/ui/ModelCheck.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/DateTimeText.h"
#include "core/backup/Backup.h"
#include "core/csv/Snapshot.h"
#include "core/store/Store.h"
#include "core/sync/SyncDigest.h"
#include "shell/Database.h"
#include "tests/support/LocalZone.h"
#include "tests/support/SnapshotSize.h"
#include "ui/frame/PageRegistry.h"
#include "ui/pages/settings/SettingsFileSection.h"
#include "ui/pages/settings/SettingsImportSection.h"
#include "ui/pages/settings/SettingsPage.h"
#include "ui/widgets/RecordTable.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStringDecoder>
#include <QTimeZone>

#include <memory>

namespace {

// Ends in a newline so that rows from newRow can be appended directly.
const QString kHeader =
    QStringLiteral("issue,date,front1,front2,front3,front4,front5,back1,back2\n");

// What an import, a synchronisation and a restore have the frame read again; a reset writes no
// log entry.
const Changes kDrawsPlansAndLogs = Change::Draws | Change::Plans | Change::Logs;
const Changes kDrawsAndPlans = Change::Draws | Change::Plans;

// Holds one page per test, made only when the test calls open(), so that everything the page looks
// at on opening can be arranged first. The helpers below reach the page through m_page and must
// not be called before open(), apart from write and read, which only touch files.
class SettingsPageTest : public UiTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first; result() then waits for the worker, so the lists are filled
        // before any page exists.
        UiTest::SetUp();
        // The lists as the frame loads them: the seeded store.
        m_fixture.lists.setDraws(
            m_fixture.onDatabase([](SqlConnection &db) { return loadDraws(db); }).result());
    }

    void TearDown() override
    {
        // Leave nothing running on the worker past the page.
        m_page.reset();
        // An empty job goes behind whatever the page had still queued.
        m_fixture.onDatabase([](SqlConnection &) {});
    }

    // Makes and shows the page, checks that opening asked for one reading of the logs and nothing
    // else, then empties the record. Later expectations on reloads therefore list only what the
    // test's own actions caused.
    SettingsPage *open()
    {
        m_page.reset(createPage(PageId::Settings, m_fixture.context()));
        m_page->resize(1100, 2400);
        // The page has to be shown: isVisible() is false for a child of a hidden window, and both
        // shown() and lineText() depend on it.
        m_page->show();
        auto *page = qobject_cast<SettingsPage *>(m_page.get());
        // Lets work that the page posted to itself while opening run before its requests are
        // looked at.
        deliverPostedEvents();
        // On opening, the page has the frame read its log and audits; the tests look at what
        // follows.
        EXPECT_EQ(m_fixture.reloads, QList<Changes> {Change::Logs});
        m_fixture.reloads.clear();
        return page;
    }

    // Searches the whole widget tree by object name and gives null when there is no such widget.
    // Parts of the page are built anew when their data changes, so look a widget up again after
    // such a change instead of keeping the pointer.
    template<typename T = QWidget>
    T *find(const char *name) const
    {
        return m_page->findChild<T *>(QString::fromLatin1(name));
    }

    QPushButton *button(const char *name) const { return find<QPushButton>(name); }

    // False for a widget that is hidden as well as for one that does not exist, so a test need not
    // know whether the page hides a part or removes it.
    bool shown(const char *name) const
    {
        const QWidget *widget = find(name);
        return widget && widget->isVisible();
    }

    // Empty when the label is missing, hidden or blank: an empty result means that the user is
    // told nothing. The waits for a notice or an error rely on this, as they end once the text is
    // no longer empty.
    QString lineText(const char *name) const
    {
        const QLabel *line = find<QLabel>(name);
        return line && line->isVisible() ? line->text() : QString();
    }

    // The figures of the import preview, as "caption value".
    QStringList figures(const char *container = "import-figures") const
    {
        QStringList texts;
        if (const QWidget *grid = find(container)) {
            // QLabel is itself a QFrame, so the labels inside the cells are found too. Only frames
            // with an accessible name are figures; the rest are passed over. A container that does
            // not exist gives an empty list.
            for (const QFrame *frame : grid->findChildren<QFrame *>()) {
                if (!frame->accessibleName().isEmpty())
                    texts.append(frame->accessibleName());
            }
        }
        return texts;
    }

    // Takes bytes, not text, so that the test decides the encoding of the file. Writing a name a
    // second time replaces its content.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_fixture.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed, and so flushed, when it goes out of scope on return; the page opens
        // it by its path only after that.
        file.write(bytes);
        return path;
    }

    QByteArray read(const QString &path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Hands the path over without the file dialog and waits until the page has either a preview or
    // an error. Both end the wait, so the caller has to check which one came.
    void chooseCsv(const QString &path)
    {
        qobject_cast<SettingsPage *>(m_page.get())->chooseCsvFile(path);
        ASSERT_TRUE(
            waitUntil([&] { return shown("csv-preview") || !lineText("data-error").isEmpty(); }));
    }

    // The counterpart of chooseCsv for backup files, with the same rule: the wait ends on the
    // restore preview or on the error, and the caller tells them apart.
    void chooseBackup(const QString &path)
    {
        qobject_cast<SettingsPage *>(m_page.get())->chooseBackupFile(path);
        ASSERT_TRUE(waitUntil(
            [&] { return shown("restore-preview") || !lineText("backup-error").isEmpty(); }));
    }

    // Presses a button and waits until the named line says something. That line must be blank
    // before the press, or the wait would end at once on the old text; choosing a new CSV file
    // blanks the data notice, which lets a test import twice.
    void clickAndWaitFor(const char *buttonName, const char *line)
    {
        QPushButton *pressed = button(buttonName);
        ASSERT_TRUE(pressed);
        // click() does nothing on a disabled button, so without this check a blocked button would
        // only show up as a wait that runs out.
        ASSERT_TRUE(pressed->isEnabled()) << buttonName;
        pressed->click();
        ASSERT_TRUE(waitUntil([&] { return !lineText(line).isEmpty(); })) << line;
    }

    // Counts the rows of the model, so it does not matter how many of them fit on the screen.
    int logRows() const { return find<RecordTable>("log-table")->model()->rowCount(); }

    // Declared before the page so that it is destroyed after it: the page is built on the
    // fixture's context.
    PageFixture m_fixture;
    std::unique_ptr<QWidget> m_page;
};

// A row of the template's shape for a new issue of 2030.
QString newRow(int n, const QString &front = QStringLiteral("1,2,3,4,5"))
{
    // n gives both the issue and the day, so newRow(2) is "30002,2030-01-02,1,2,3,4,5,1,2". It has
    // to stay between 1 and 31 to make a real date of January. The front numbers go in as one
    // piece with their own commas, which lets a test pass numbers out of range.
    return QStringLiteral("%1,2030-01-%2,%3,1,2\n")
        .arg(30000 + n)
        .arg(n, 2, 10, QChar(u'0'))
        .arg(front);
}

} // namespace

// Follows one import from the file to the store. The first row has a date with slashes and its
// numbers in falling order, and both are accepted; the second has a 40 among the front numbers,
// above the limit of 35, and becomes an error. That gives 2 data rows, 1 valid issue, 1 new draw
// and 1 error row.
TEST_F(SettingsPageTest, ImportsAGb18030FileWithChineseHeaders)
{
    const QString path =
        write(QStringLiteral("开奖.csv"),
              // "期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2" in GB18030, as bytes:
              // a Windows Qt has no GB18030 encoder to make them with.
              QByteArray::fromHex("c6dabac52cbfaabdb1c8d5c6da2cc7b0c7f8312cc7b0c7f8322cc7b0c7f8"
                                  "332cc7b0c7f8342cc7b0c7f8352cbaf3c7f8312cbaf3c7f8320d0a") +
                  "27001,2027/1/2,5,4,3,2,1,2,1\r\n27002,2027-01-04,1,2,3,4,40,1,2\r\n");
    open();
    chooseCsv(path);
    EXPECT_EQ(find<QLabel>("file-name")->text(), QStringLiteral("开奖.csv"));
    EXPECT_EQ(figures(), QStringList({"文件数据行 2", "有效期数 1", "可新增 1", "相同记录 0",
                                      "冲突记录 0", "错误行 1"}));
    // Rows are counted with the header as row 1, so the second data row is row 3.
    EXPECT_TRUE(visibleLabelTexts(find("preview-errors"))
                    .contains(QStringLiteral("• Row 3: 27002 前区号码超出 01?35")));
    EXPECT_FALSE(find("preview-conflicts"));
    // These Chinese headers, one column for each number, need no note. Headers such as 红球1, or one
    // column for the whole front zone, do get one, as later tests show.
    EXPECT_FALSE(find("reading-note"));

    clickAndWaitFor("import-add-only", "data-notice");
    EXPECT_EQ(lineText("data-notice"),
              QStringLiteral("导入完成：新增 1 期，更新 0 期，跳过 0 期。"));
    // One request for all three lists, although the import touches draws and log alike.
    EXPECT_EQ(m_fixture.reloads, QList<Changes>({kDrawsPlansAndLogs}));
    // The preview may close later than the notice appears, so it is waited for instead of being
    // checked at once.
    ASSERT_TRUE(waitUntil([&] { return !shown("csv-preview"); }));
    EXPECT_EQ(find<QLabel>("file-name")->text(), QStringLiteral("点击选择需要导入的开奖文件"));
    // The new entry reaches the table by way of the lists that are read again, not straight from
    // the import.
    ASSERT_TRUE(waitUntil([&] { return logRows() == 1; }));
    const QAbstractItemModel *log = find<RecordTable>("log-table")->model();
    EXPECT_EQ(log->index(0, 1).data().toString(), QStringLiteral("开奖.csv"));
    EXPECT_EQ(log->index(0, 2).data().toString(), QStringLiteral("1"));
    // Column 6 holds the number of error rows, here the one with the 40.
    EXPECT_EQ(log->index(0, 6).data().toString(), QStringLiteral("1"));
    const QList<Draw> stored =
        m_fixture.onDatabase([](SqlConnection &db) { return loadDraws(db); }).result();
    // The draws come newest first, and 27001 is later than the issues of the snapshot, so the
    // imported draw leads the list.
    EXPECT_EQ(stored.first().issue, QStringLiteral("27001"));
    // The file had 5,4,3,2,1: the numbers are stored in rising order.
    EXPECT_EQ(stored.first().front, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(stored.first().source, QStringLiteral("开奖.csv"));
}

// The file is judged by its extension, in any case of letters, before its content matters: the
// same bytes are accepted as DRAWS.CSV and refused as draws.txt.
TEST_F(SettingsPageTest, AcceptsUpperCaseCsvAndRefusesOtherFilesKeepingTheirName)
{
    const QByteArray content = (kHeader + newRow(1)).toUtf8();
    open();
    chooseCsv(write(QStringLiteral("DRAWS.CSV"), content));
    EXPECT_TRUE(shown("csv-preview"));
    EXPECT_EQ(lineText("data-error"), QString());

    chooseCsv(write(QStringLiteral("draws.txt"), content));
    EXPECT_EQ(lineText("data-error"), QStringLiteral("当前阶段只支持 CSV 文件。"));
    // A refused file also takes away the preview of the file before it, so that the import buttons
    // cannot act on a file other than the one named.
    EXPECT_FALSE(shown("csv-preview"));
    EXPECT_EQ(find<QLabel>("file-name")->text(), QStringLiteral("draws.txt"));

    // Through the dialog, which offers CSV files first.
    m_fixture.openPath = m_fixture.filePath(QStringLiteral("DRAWS.CSV"));
    // The fixture answers the dialog with openPath, and from there the file must take the same way
    // to a preview as one that is handed over directly.
    find("csv-field")->findChild<QPushButton *>()->click();
    ASSERT_TRUE(waitUntil([&] { return shown("csv-preview"); }));
    EXPECT_TRUE(m_fixture.openFilters.first().startsWith(QStringLiteral("CSV 文件 (*.csv *.CSV)")));
}

// Writes three stored draws back out as CSV, so that each row matches its draw in the store. With
// nothing new and nothing in conflict, neither way of importing has anything to do and both
// buttons are disabled.
TEST_F(SettingsPageTest, AFileAlreadyStoredLeavesNothingToImport)
{
    QString csv = kHeader;
    // The numbers are written without leading zeros; they must still count as the same records,
    // since they are compared as numbers.
    for (const Draw &draw : loadSnapshotDraws().mid(0, 3)) {
        csv += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
                   .arg(draw.issue, draw.date)
                   .arg(draw.front[0])
                   .arg(draw.front[1])
                   .arg(draw.front[2])
                   .arg(draw.front[3])
                   .arg(draw.front[4])
                   .arg(draw.back[0])
                   .arg(draw.back[1]);
    }
    open();
    chooseCsv(write(QStringLiteral("stored.csv"), csv.toUtf8()));
    EXPECT_EQ(figures(), QStringList({"文件数据行 3", "有效期数 3", "可新增 0", "相同记录 3",
                                      "冲突记录 0", "错误行 0"}));
    EXPECT_FALSE(button("import-add-only")->isEnabled());
    EXPECT_FALSE(button("import-overwrite")->isEnabled());
}

TEST_F(SettingsPageTest, TwelveBadRowsShowEightAndTheLogCountsTwelve)
{
    // One good row, then the twelve from n = 2 to 13 with a 99 among the front numbers. The good
    // row is row 2 of the file, which makes 30002 row 3.
    QString csv = kHeader + newRow(1);
    for (int n = 2; n <= 13; ++n)
        csv += newRow(n, QStringLiteral("1,2,3,4,99"));
    open();
    const QString path = write(QStringLiteral("bad.csv"), csv.toUtf8());
    chooseCsv(path);
    const QStringList errors = visibleLabelTexts(find("preview-errors"));
    EXPECT_EQ(errors.size(), 1 + 8 + 1); // heading, eight errors, the rest
    EXPECT_EQ(errors.at(1), QStringLiteral("• Row 3: 30002 前区号码超出 01?35"));
    // Twelve errors less the eight listed leave four for this line.
    EXPECT_EQ(lineText("preview-more-errors"), QStringLiteral("另有 4 条错误"));

    // Bad rows do not hold up the import: the good one is written, and the log entry counts all
    // twelve errors, not just the eight that were listed.
    clickAndWaitFor("import-overwrite", "data-notice");
    ASSERT_TRUE(waitUntil([&] { return logRows() == 1; }));
    EXPECT_EQ(find<RecordTable>("log-table")->model()->index(0, 6).data().toString(),
              QStringLiteral("12"));

    // The same file again, once the frame has reloaded: a new preview, its new draw now stored.
    m_fixture.lists.setDraws(
        m_fixture.onDatabase([](SqlConnection &db) { return loadDraws(db); }).result());
    chooseCsv(path);
    EXPECT_TRUE(shown("csv-preview"));
    EXPECT_TRUE(figures().contains(QStringLiteral("相同记录 1")));
    // Choosing a file clears the notice of the import before it, even when it is the same file
    // again.
    EXPECT_EQ(lineText("data-notice"), QString());
}

// The stored draw 26139 has other numbers than this file, which makes the row a conflict and not
// an error. The file puts the front numbers into one column and the back numbers into another, and
// the sales column at the end is no obstacle to reading it.
TEST_F(SettingsPageTest, ConflictsShowBothSidesAndTheCompatibleReadingIsNamed)
{
    open();
    chooseCsv(
        write(QStringLiteral("other.csv"),
              "期号,开奖日期,前区号码,后区号码,销售额\n26139,2026-12-05,01 08 16 24 35,03 11,1\n"));
    EXPECT_EQ(lineText("reading-note"), QStringLiteral("已按兼容格式读取"));
    EXPECT_TRUE(figures().contains(QStringLiteral("冲突记录 1")));
    const QStringList lines = visibleLabelTexts(find("preview-conflicts"));
    // The whole list of labels is compared, so the order counts too: heading, issue, stored side,
    // imported side, with the numbers padded to two digits.
    EXPECT_EQ(lines,
              QStringList({"同一期号内容冲突", "26139", "本地：2026-12-05 03 13 17 29 32 + 04 05",
                           "导入：2026-12-05 01 08 16 24 35 + 03 11"}));
    // The only issue of the file is in conflict, yet this button stays enabled. It is disabled
    // when the rows are all identical to stored ones; here the import can still run and would skip
    // the conflict.
    EXPECT_TRUE(button("import-add-only")->isEnabled());
}

// A seven-digit issue loses the first two digits of its year: 2026139 becomes 26139. It is then
// compared with the store under the short form, which is why the first file gives one identical
// record and nothing new.
TEST_F(SettingsPageTest, FullYearIssuesAreReadAsFiveDigitsByEitherReader)
{
    open();
    chooseCsv(write(QStringLiteral("full-year.csv"),
                    "期号,开奖日期,红球1,红球2,红球3,红球4,红球5,蓝球1,蓝球2\n"
                    "2026139,2026-12-05,3,13,17,29,32,4,5\n"));
    // Two notes on one line, parted by a semicolon: the headers were read in the compatible way,
    // and the issue was shortened. Under the template's headers only the second one remains.
    EXPECT_EQ(lineText("reading-note"),
              QStringLiteral("已按兼容格式读取；7 位期号已按年份转为 5 位，如 2026139 → 26139"));
    EXPECT_EQ(figures(), QStringList({"文件数据行 1", "有效期数 1", "可新增 0", "相同记录 1",
                                      "冲突记录 0", "错误行 0"}));

    // Under the template's columns too; one of another year than its date is refused.
    chooseCsv(write(QStringLiteral("template.csv"),
                    "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                    "2026139,2026-12-05,3,13,17,29,32,4,5\n"
                    "2026138,2026-12-03,1,2,3,4,5,1,2\n"
                    "2025137,2026-12-01,1,2,3,4,6,1,2\n"));
    EXPECT_EQ(lineText("reading-note"),
              QStringLiteral("7 位期号已按年份转为 5 位，如 2026139 → 26139"));
    // Of the three rows, 26139 is identical to the stored draw, 26138 is new, and 2025137 is
    // refused because its date lies in 2026. So 2 are valid, 1 is new, 1 is the same and 1 is an
    // error.
    EXPECT_EQ(figures(), QStringList({"文件数据行 3", "有效期数 2", "可新增 1", "相同记录 1",
                                      "冲突记录 0", "错误行 1"}));
    EXPECT_TRUE(
        visibleLabelTexts(find("preview-errors"))
            .contains(QStringLiteral("• Row 4: 7 位期号 2025137 与开奖日期的年份 2026 不一致")));
    EXPECT_TRUE(button("import-add-only")->isEnabled());
}

TEST_F(SettingsPageTest, CancellingEitherConfirmationChangesNothing)
{
    open();
    // The answer to both questions of this test: the user says no.
    m_fixture.confirmation = false;
    // Counts the draws in the store itself, as the lists would not show a write that the page
    // failed to report.
    const auto rows = [&] {
        return m_fixture
            .onDatabase([](SqlConnection &db) {
                return db.select(QStringLiteral("SELECT COUNT(*) AS n FROM draws")).first().values;
            })
            .result();
    };
    // The extra draw gives the reset something to remove. On the seeded store alone a reset would
    // leave the count as it was, and the comparison at the end could not tell whether it had run.
    m_fixture.onDatabase([](SqlConnection &db) {
        importDraws(db, {{"27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}, "x.csv"}},
                    QStringLiteral("x.csv"), false);
    });
    const QVariantList before = rows();
    button("import-reset")->click();
    // Lets any job that was queued in spite of the answer finish, so that its effect would be seen
    // by the checks below.
    m_fixture.drainWorker();
    EXPECT_EQ(m_fixture.confirmationTexts,
              QStringList {
                  QStringLiteral("确定恢复内置历史快照吗？手动导入且不在快照中的开奖记录将被移除，"
                                 "选号方案不受影响。")});
    EXPECT_EQ(lineText("data-notice"), QString());
    EXPECT_EQ(lineText("data-error"), QString());

    // The backup is taken from this very store, so restoring it would not change the number of
    // draws. That no restore ran is seen from the blank lines and the empty list of reloads.
    chooseBackup(write(
        QStringLiteral("b.json"),
        backupFileText(
            m_fixture.onDatabase([](SqlConnection &db) { return buildBackup(db); }).result())));
    find<QCheckBox>("restore-understood")->setChecked(true);
    find<QLineEdit>("restore-phrase")->setText(QStringLiteral("gdcefx"));
    button("restore-confirm")->click();
    m_fixture.drainWorker();
    EXPECT_EQ(m_fixture.confirmationTexts.last(),
              QStringLiteral("恢复将替换当前所有开奖、方案、策略和日志数据。确定继续吗？"));
    EXPECT_EQ(lineText("backup-notice"), QString());
    EXPECT_EQ(lineText("backup-error"), QString());
    // After a no the preview stays, so the user can confirm again without choosing the file anew.
    EXPECT_TRUE(shown("restore-preview"));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(m_fixture.reloads.isEmpty());
}

// Both conditions are needed together. The phrase is compared exactly: a trailing space or capital
// letters disable the button again.
TEST_F(SettingsPageTest, TheRestoreButtonWaitsForTheTickAndTheExactPhrase)
{
    open();
    chooseBackup(write(
        QStringLiteral("b.JSON"),
        backupFileText(
            m_fixture.onDatabase([](SqlConnection &db) { return buildBackup(db); }).result())));
    QPushButton *restore = button("restore-confirm");
    QLineEdit *phrase = find<QLineEdit>("restore-phrase");
    EXPECT_EQ(phrase->placeholderText(), QStringLiteral("gdcefx"));
    EXPECT_EQ(phrase->accessibleName(), QStringLiteral("请输入“gdcefx”以确认"));
    EXPECT_FALSE(restore->isEnabled());
    // The phrase comes first and the tick second, so that each is seen to be insufficient alone;
    // after that only the phrase is changed, with the tick left in place.
    phrase->setText(QStringLiteral("gdcefx"));
    EXPECT_FALSE(restore->isEnabled()); // not ticked
    find<QCheckBox>("restore-understood")->setChecked(true);
    EXPECT_TRUE(restore->isEnabled());
    phrase->setText(QStringLiteral("gdcefx "));
    EXPECT_FALSE(restore->isEnabled());
    phrase->setText(QStringLiteral("GDCEFX"));
    EXPECT_FALSE(restore->isEnabled());

    // The name is checked before the content: b.txt is refused for its extension, while bad.json
    // gets past that and fails on its format. The first refusal also takes away the preview of the
    // good backup.
    chooseBackup(write(QStringLiteral("b.txt"), "{}"));
    EXPECT_EQ(lineText("backup-error"), QStringLiteral("请选择 JSON 备份文件。"));
    EXPECT_FALSE(shown("restore-preview"));
    chooseBackup(write(QStringLiteral("bad.json"), "{\"format\":\"X\"}"));
    EXPECT_EQ(lineText("backup-error"), QStringLiteral("不支持的备份格式或版本"));
}

TEST_F(SettingsPageTest, RestoresTheChosenBackup)
{
    // A backup of another store: one plan and one more draw.
    QTemporaryDir other;
    QByteArray text;
    {
        // The second store lives only inside this block. It is closed before the page opens, and
        // just its text is carried over, as if the file had come from another machine.
        Database db(other.filePath(QStringLiteral("other.db")));
        startStore(db);
        importDraws(db, {{"27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}, "x.csv"}},
                    QStringLiteral("x.csv"), false);
        addPlan(db, {0,
                     QStringLiteral("方案"),
                     QStringLiteral("单式"),
                     {{{1, 2, 3, 4, 5}, {1, 2}}},
                     1,
                     2,
                     QString(),
                     QStringLiteral("2026-12-01T08:00:00.000Z")});
        // A fixed clock makes the time of creation predictable: 13:45 UTC on 19 December 2026,
        // which the preview has to show.
        text = backupFileText(
            buildBackup(db, [] { return QDateTime(QDate(2026, 12, 19), QTime(13, 45), Qt::UTC); }));
    }
    open();
    chooseBackup(write(QStringLiteral("full.json"), text));
    EXPECT_EQ(lineText("restore-created"),
              storedTimeText(QStringLiteral("2026-12-19T13:45:00.000Z")));
    EXPECT_EQ(lineText("restore-version"), QStringLiteral("v1 · sqlite"));
    // The other store was started with the snapshot, so one more draw makes snapshotSize() + 1.
    // Its import also wrote one log entry, which is the single one counted here.
    EXPECT_EQ(figures("restore-counts"),
              QStringList({QStringLiteral("开奖 %1").arg(snapshotSize() + 1), "方案 1", "策略 0",
                           "导入日志 1", "官方审计 0"}));

    find<QCheckBox>("restore-understood")->setChecked(true);
    find<QLineEdit>("restore-phrase")->setText(QStringLiteral("gdcefx"));
    clickAndWaitFor("restore-confirm", "backup-notice");
    EXPECT_EQ(lineText("backup-notice"),
              QStringLiteral("恢复完成：%1 期开奖、1 个方案、0 个策略。").arg(snapshotSize() + 1));
    EXPECT_EQ(m_fixture.reloads, QList<Changes>({kDrawsPlansAndLogs}));
    ASSERT_TRUE(waitUntil([&] { return !shown("restore-preview"); }));
    // The one row matches the single log entry counted in the backup.
    ASSERT_TRUE(waitUntil([&] { return logRows() == 1; }));
    const QList<Plan> plans =
        m_fixture.onDatabase([](SqlConnection &db) { return listPlans(db); }).result();
    // An assertion, not an expectation: first() below needs a list that is not empty.
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans.first().name, QStringLiteral("方案"));
}

// 01:30 on the 20th in a zone eight hours ahead is 17:30 UTC on the 19th, so the suggested name
// carries the 19th. The time inside the file is the same instant in UTC.
TEST_F(SettingsPageTest, TheBackupIsNamedByItsUtcDateAndSavedWhereTheUserChose)
{
    // 2026-12-20 01:30 in a zone eight hours east of UTC.
    m_fixture.now = QDateTime(QDate(2026, 12, 20), QTime(1, 30), QTimeZone(8 * 3600));
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("saved.json"));
    open();
    QPushButton *download = button("backup-download");
    download->click();
    // Checked without a wait: the button has to change during the click itself, so that it cannot
    // be pressed a second time while the backup is being built.
    EXPECT_EQ(download->text(), QStringLiteral("处理中…"));
    EXPECT_FALSE(download->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !lineText("backup-notice").isEmpty(); }));
    EXPECT_EQ(lineText("backup-notice"), QStringLiteral("完整备份已生成并下载。"));
    EXPECT_EQ(m_fixture.saveSuggestions,
              QStringList {QStringLiteral("青岚大乐透-backup-2026-12-19.json")});
    EXPECT_EQ(download->text(), QStringLiteral("下载完整备份"));
    const QByteArray saved = read(*m_fixture.savePath);
    // Fixes the layout as well as the content: the format comes first, and the text is indented by
    // two spaces.
    EXPECT_TRUE(saved.startsWith("{\n  \"format\": \"VARDELO_BACKUP\""));
    EXPECT_EQ(parseBackupText(saved).createdAt(), QStringLiteral("2026-12-19T17:30:00.000Z"));

    // Cancelling the save dialog writes nothing and says nothing.
    m_fixture.savePath.reset();
    download->click();
    // Cancelling leaves no notice and no error to wait for. The button being enabled again is the
    // sign that the operation has ended.
    ASSERT_TRUE(waitUntil([&] { return download->isEnabled(); }));
    // The second request got as far as the dialog, so the missing notice comes from the
    // cancelling.
    EXPECT_EQ(m_fixture.saveSuggestions.size(), 2);
    EXPECT_EQ(lineText("backup-notice"), QString());
    EXPECT_EQ(lineText("backup-error"), QString());
}

TEST_F(SettingsPageTest, ABackupTheRestoreWouldRefuseIsNotOffered)
{
    // The raw text of this one audit already fills the limit. Whatever else the backup holds takes
    // it beyond, so its exact size need not be known here.
    m_fixture.onDatabase([](SqlConnection &db) {
        addSyncAudit(db, {0, QStringLiteral("https://x"), QString(), 200, QString(), 0, 0,
                          QString(), QString(), QString(kBackupTextLimit, u'x'), 0, 0, 0, 0,
                          QStringLiteral("2026-12-03T08:00:00.000Z")});
    });
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("saved.json"));
    open();
    button("backup-download")->click();
    // Given a longer wait than elsewhere, since a text of more than a hundred million characters
    // has to be built first.
    ASSERT_TRUE(waitUntil([&] { return !lineText("backup-error").isEmpty(); }, 60000));
    // The size is captured instead of compared, because it depends on everything else in the
    // backup; the rest of the message has to match from end to end.
    const QRegularExpressionMatch match =
        QRegularExpression(
            QStringLiteral("^备份文件将有 (\\d+) 个字符，超过 100 MB 安全上限（104857600 "
                           "个字符），恢复时会被拒绝，因此没有写入$"))
            .match(lineText("backup-error"));
    ASSERT_TRUE(match.hasMatch()) << lineText("backup-error").toStdString();
    EXPECT_GT(match.captured(1).toLongLong(), kBackupTextLimit);
    EXPECT_EQ(lineText("backup-notice"), QString());
    EXPECT_EQ(m_fixture.saveSuggestions, QStringList()); // the user is not asked where to save
    // Nothing is written either, although the fixture had a path ready to answer with.
    EXPECT_FALSE(QFile::exists(*m_fixture.savePath));
}

// There is no wait between the click and the checks: the page makes this file without going to the
// worker.
TEST_F(SettingsPageTest, TheTemplateIsBuiltByThePage)
{
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("template.csv"));
    open();
    button("import-template")->click();
    EXPECT_EQ(m_fixture.saveSuggestions, QStringList {QStringLiteral("大乐透开奖导入模板.csv")});
    // The file begins with the UTF-8 byte order mark and its last row has no line end. The hex
    // escape stops at BF because the letter i that follows is not a hex digit; a header starting
    // with a letter from a to f would need the literal to be split.
    EXPECT_EQ(read(*m_fixture.savePath),
              "\xEF\xBB\xBFissue,date,front1,front2,front3,front4,front5,back1,back2\n"
              "26139,2026-12-05,1,8,16,24,35,3,11");
}

// Even numbers up to 50 are left out of 1 to 60. That is 25 gaps, from 26002 to 26050, and 35
// draws that remain.
TEST_F(SettingsPageTest, TwentyFiveMissingIssuesListTwentyAndTheCount)
{
    QList<Draw> draws;
    for (int n = 1; n <= 60; ++n) {
        if (n % 2 == 0 && n <= 50)
            continue; // 25 gaps
        // The dates rise with the issue and never go past day 28, so each is a real one: n = 27
        // gives 2026-01-28, n = 28 gives 2026-02-01 and n = 60 gives 2026-03-05. A date out of
        // order could upset the integrity check for a reason other than the gaps.
        draws.prepend({QStringLiteral("26%1").arg(n, 3, 10, QChar(u'0')),
                       QStringLiteral("2026-%1-%2")
                           .arg(1 + n / 28, 2, 10, QChar(u'0'))
                           .arg(1 + n % 28, 2, 10, QChar(u'0')),
                       {1, 2, 3, 4, 5},
                       {1, 2},
                       QString()});
    }
    sortDraws(draws);
    // Replaces the draws that SetUp loaded. The store keeps its own, so the figures below show
    // that the check works on the frame's lists.
    m_fixture.lists.setDraws(draws);
    open();
    const QString gaps = lineText("integrity-gaps");
    EXPECT_TRUE(gaps.startsWith(QStringLiteral("检测到的期号缺口：26002、26004、26006")))
        << gaps.toStdString();
    // The twentieth gap is 26040, the last one to be named; 26042 would be the twenty-first and
    // counts only towards the total of 25.
    EXPECT_TRUE(gaps.contains(QStringLiteral("26040 等 25 期"))) << gaps.toStdString();
    EXPECT_FALSE(gaps.contains(QStringLiteral("26042")));
    EXPECT_EQ(lineText("complete-pill"), QStringLiteral("! 需要检查"));
    EXPECT_TRUE(figures("integrity-cells").contains(QStringLiteral("期号缺口 25")));
    EXPECT_EQ(lineText("integrity-total"), QStringLiteral("35 期"));

    // New lists come in place.
    m_fixture.lists.setDraws(draws.mid(draws.size() - 1));
    // A single draw has no neighbour to leave a gap to. The text is read right after setDraws, so
    // the page must update during that call.
    EXPECT_EQ(lineText("complete-pill"), QStringLiteral("● 数据完整"));
    EXPECT_EQ(
        lineText("integrity-gaps"),
        QStringLiteral("当前区间未检测到期号序列缺口；号码范围、重复期号和日期排序同时参与检查。"));
}

// An audit's first issue is what a server sent: the whole of it names the file, made safe.
TEST_F(SettingsPageTest, TheRawFileIsNamedByTheWholeFirstIssue)
{
    // Two names that must not be used as they came. The slashes would point to other folders, and
    // U+202E turns the direction of the text, so that the second would look like "aexe.json" while
    // really ending in .exe. The first gets underscores for its slashes, the second loses the
    // hidden character, and both end in .json.
    m_fixture.onDatabase([](SqlConnection &db) {
        for (const QString &issue :
             {QStringLiteral("26139/../26140"), QStringLiteral("a\u202Enosj.exe")}) {
            addSyncAudit(db, {0, QStringLiteral("https://webapi.sporttery.cn/x"), QString(64, u'0'),
                              200, QString(), 2, 0, issue, QString(), QStringLiteral("{}"), 1, 0, 2,
                              0, QStringLiteral("2026-12-03T08:00:00.000Z")});
        }
    });
    // The dialog is cancelled both times; the names suggested to it are recorded all the same.
    m_fixture.savePath.reset();
    open();
    ASSERT_TRUE(waitUntil([&] { return find("audit-1") && find("audit-2"); }));
    for (const char *row : {"audit-1", "audit-2"})
        find(row)->findChild<QPushButton *>(QStringLiteral("audit-download"))->click();
    EXPECT_EQ(m_fixture.saveSuggestions,
              (QStringList {QStringLiteral("official-dlt-26139_.._26140.json"),
                            QStringLiteral("official-dlt-anosj.exe.json")}));
}

TEST_F(SettingsPageTest, AuditsAreCheckedOpenedAndSaved)
{
    const QString raw = QStringLiteral("{\"value\":{\"list\":[]}}");
    m_fixture.onDatabase([&](SqlConnection &db) {
        // Two records with the same raw text. The first carries the checksum of that text, the
        // second one that does not belong to it, so checking must pass for id 1 and warn for id 2.
        for (const QString &sha : {sha256Hex(raw), QString(64, u'0')}) {
            addSyncAudit(db, {0, QStringLiteral("https://webapi.sporttery.cn/x"), sha, 200,
                              QString(), raw.size(), 0, QString(), QString(), raw, 1, 0, 2, 0,
                              QStringLiteral("2026-12-03T08:00:00.000Z")});
        }
    });
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("raw.json"));
    open();
    ASSERT_TRUE(waitUntil([&] { return find("audit-1") && find("audit-2"); }));
    deliverPostedEvents(); // the rows of the first reading gone
    EXPECT_FALSE(shown("audit-empty"));
    // Newest first: the altered record (id 2) is the first row. The outcome shows in the row
    // pressed and on the notice line.
    const auto checkLine = [&](int id) {
        // Finds the label anew on each call, because opening the details builds the row again and
        // an older pointer would be stale.
        return find<QLabel>(QStringLiteral("audit-check-%1").arg(id).toLatin1().constData());
    };
    EXPECT_TRUE(checkLine(1)->isHidden());
    find("audit-1")->findChild<QPushButton *>(QStringLiteral("audit-check"))->click();
    // No wait here: the record is already loaded, and the check is done within the click.
    EXPECT_EQ(lineText("data-notice"), QStringLiteral("快照校验通过：SHA-256 与存档一致。"));
    EXPECT_TRUE(checkLine(1)->isVisible());
    EXPECT_TRUE(find("audit-1")->isAncestorOf(checkLine(1)));
    EXPECT_EQ(checkLine(1)->text(), QStringLiteral("快照校验通过：SHA-256 与存档一致。"));
    // The role tells success from error apart from the wording, so both outcomes are checked for
    // it.
    EXPECT_EQ(checkLine(1)->property("role").toString(),
              QStringLiteral("alert success audit-check-result"));
    find("audit-2")->findChild<QPushButton *>(QStringLiteral("audit-check"))->click();
    EXPECT_EQ(lineText("data-notice"), QStringLiteral("警告：快照内容与存档校验和不一致。"));
    EXPECT_EQ(checkLine(2)->text(), QStringLiteral("警告：快照内容与存档校验和不一致。"));
    EXPECT_EQ(checkLine(2)->property("role").toString(),
              QStringLiteral("alert error audit-check-result"));
    // Each record keeps its own outcome: checking the second leaves the text of the first alone,
    // while the notice line shows just the latest.
    EXPECT_EQ(checkLine(1)->text(), QStringLiteral("快照校验通过：SHA-256 与存档一致。"));

    // Without a first issue the raw file is named by the id.
    find("audit-2")->findChild<QPushButton *>(QStringLiteral("audit-download"))->click();
    EXPECT_EQ(m_fixture.saveSuggestions, QStringList {QStringLiteral("official-dlt-2.json")});
    EXPECT_EQ(read(*m_fixture.savePath), raw.toUtf8());
    m_fixture.saveSuggestions.clear();

    QPushButton *toggle =
        find("audit-1")->findChild<QPushButton *>(QStringLiteral("audit-details"));
    // click() does not move the focus by itself. It is set here so that there is a focus to be
    // kept when the row is rebuilt.
    toggle->setFocus(Qt::MouseFocusReason);
    toggle->click();
    ASSERT_TRUE(waitUntil([&] { return shown("audit-expanded"); }));
    // The row is built anew: the focus stays on its button, and the check's outcome with it.
    deliverPostedEvents();
    // The button is looked up again because toggle may point to the one from before the rebuild.
    EXPECT_EQ(QApplication::focusWidget(),
              find("audit-1")->findChild<QPushButton *>(QStringLiteral("audit-details")));
    EXPECT_EQ(checkLine(1)->text(), QStringLiteral("快照校验通过：SHA-256 与存档一致。"));
    EXPECT_TRUE(checkLine(1)->isVisible());
    EXPECT_EQ(find("audit-1")->findChild<QPushButton *>(QStringLiteral("audit-details"))->text(),
              QStringLiteral("收起"));
    const QStringList details = visibleLabelTexts(find("audit-expanded"));
    EXPECT_TRUE(details.contains(QStringLiteral("-"))); // no content type
    // The last four figures stored with the record are 1, 0, 2 and 0, in the order added, updated,
    // skipped and in conflict.
    EXPECT_TRUE(details.contains(QStringLiteral("新增 1 · 更新 0 · 跳过 2 · 冲突 0")));
    EXPECT_TRUE(details.contains(sha256Hex(raw)));
    QPlainTextEdit *rawText = find<QPlainTextEdit>("audit-raw");
    // The raw text stays folded away inside the open details until its own button is pressed.
    EXPECT_TRUE(rawText->isHidden());
    find<QPushButton>("audit-raw-toggle")->click();
    EXPECT_EQ(rawText->toPlainText(), raw);
    EXPECT_TRUE(rawText->isVisible());

    // Opening the other one closes the first.
    find("audit-2")->findChild<QPushButton *>(QStringLiteral("audit-details"))->click();
    // The rows that changed are settled before their buttons are searched for again; only one
    // record may be open at a time.
    deliverPostedEvents();
    EXPECT_EQ(find("audit-1")->findChild<QPushButton *>(QStringLiteral("audit-details"))->text(),
              QStringLiteral("详情"));
    EXPECT_EQ(find("audit-2")->findChild<QPushButton *>(QStringLiteral("audit-details"))->text(),
              QStringLiteral("收起"));
}

TEST_F(SettingsPageTest, TheSynchronisationReportsItsCountersAndTheBusyFlagsAreIndependent)
{
    open();
    QPushButton *sync = button("sync-now");
    // An import is made ready first, so that its button would be enabled and can show whether the
    // synchronisation blocks it.
    chooseCsv(write(QStringLiteral("n.csv"), (kHeader + newRow(1)).toUtf8()));
    sync->click();
    EXPECT_EQ(sync->text(), QStringLiteral("正在同步…"));
    EXPECT_FALSE(sync->isEnabled());
    // A running synchronisation blocks neither the import nor the reset nor the backup.
    EXPECT_TRUE(button("import-add-only")->isEnabled());
    EXPECT_TRUE(button("import-reset")->isEnabled());
    EXPECT_TRUE(button("backup-download")->isEnabled());
    // Stands for 3 added, 0 updated, 5 skipped and 2 in conflict. The skipped ones include the
    // conflicts, so the notice has to report 5 - 2 = 3 identical draws.
    m_fixture.sync.finishSync({3, 0, 5, 2});
    ASSERT_TRUE(waitUntil([&] { return !lineText("data-notice").isEmpty(); }));
    EXPECT_EQ(lineText("data-notice"),
              QStringLiteral("官方同步完成：新增 3 期，相同跳过 3 期，冲突 2 期（冲突未覆盖）。"));
    EXPECT_EQ(sync->text(), QStringLiteral("立即同步"));
    EXPECT_EQ(m_fixture.reloads, QList<Changes>({kDrawsPlansAndLogs}));

    // An import waiting for the worker blocks the synchronisation, not the backup.
    auto gate = std::make_shared<QSemaphore>();
    // Holds the worker on a semaphore, so that the import pressed next stays queued and the
    // buttons can be looked at in that state. The gate has to be released before the test ends, or
    // the jobs behind it would never run.
    auto blocked = m_fixture.worker->run([gate](SqlConnection &) { gate->acquire(); });
    button("import-add-only")->click();
    EXPECT_FALSE(sync->isEnabled());
    EXPECT_FALSE(button("import-reset")->isEnabled());
    EXPECT_FALSE(button("import-add-only")->isEnabled());
    EXPECT_TRUE(button("backup-download")->isEnabled());
    gate->release();
    ASSERT_TRUE(waitUntil([&] { return sync->isEnabled(); }));
    EXPECT_EQ(lineText("data-notice"),
              QStringLiteral("导入完成：新增 1 期，更新 0 期，跳过 0 期。"));

    // A failure shows its message; the frame reloads nothing.
    sync->click();
    m_fixture.sync.failSync(QStringLiteral("官方接口HTTP错误：503"));
    ASSERT_TRUE(waitUntil([&] { return !lineText("data-error").isEmpty(); }));
    EXPECT_EQ(lineText("data-error"), QStringLiteral("官方接口HTTP错误：503"));
    EXPECT_EQ(lineText("data-notice"), QString());
    // One request from the first synchronisation and one from the import; the failure has added
    // none.
    EXPECT_EQ(m_fixture.reloads.size(), 2);
}

// The draws are written whether or not the page is still there, so telling the frame must not
// depend on the page being alive. Here the page is destroyed between the start and the end of the
// synchronisation.
TEST_F(SettingsPageTest, ASynchronisationFinishingAfterThePageWasLeftStillTellsTheFrame)
{
    open();
    button("sync-now")->click();
    m_page.reset();
    m_fixture.sync.finishSync({1, 0, 0, 0});
    ASSERT_TRUE(waitUntil([&] { return !m_fixture.reloads.isEmpty(); }));
    EXPECT_EQ(m_fixture.reloads, QList<Changes>({kDrawsPlansAndLogs}));
}

TEST_F(SettingsPageTest, AResetRestoresTheSnapshotAfterTheConfirmation)
{
    // This draw is not in the snapshot, so the reset has to remove it for the comparison at the
    // end to hold.
    m_fixture.onDatabase([](SqlConnection &db) {
        importDraws(db, {{"27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}, "x.csv"}},
                    QStringLiteral("x.csv"), false);
    });
    open();
    clickAndWaitFor("import-reset", "data-notice");
    EXPECT_EQ(lineText("data-notice"), QStringLiteral("已恢复内置历史开奖快照。"));
    EXPECT_EQ(m_fixture.reloads, QList<Changes>({kDrawsAndPlans}));
    // Compares the complete list of draws, which would also show a snapshot draw that was lost or
    // changed.
    EXPECT_EQ(m_fixture.onDatabase([](SqlConnection &db) { return loadDraws(db); }).result(),
              loadSnapshotDraws());
}

// After an import or a synchronisation that wrote draws, the notice names what the saved plans
// won on them: the draws the operation reports, without waiting for the frame's lists.
TEST_F(SettingsPageTest, NewDrawsAreCheckedAgainstThePlans)
{
    Plan plan;
    plan.id = 1;
    plan.name = QStringLiteral("我的方案");
    plan.tickets = {{{1, 2, 3, 4, 5}, {1, 2}}};
    plan.createdAt = QStringLiteral("2026-12-20T01:00:00.000Z");
    // The plan is put into the lists only and not into the store: the check takes the saved plans
    // from what the frame has read.
    m_fixture.lists.setPlans({plan});
    open();

    // A first prize and a 3 + 2 under the seven tiers.
    chooseCsv(write(QStringLiteral("new.csv"),
                    (kHeader + newRow(1) + newRow(2, QStringLiteral("1,2,3,30,31"))).toUtf8()));
    // The ticket is 1 2 3 4 5 + 1 2. Draw 30001 matches it completely, and 30002, with 1 2 3 30 31
    // + 1 2, matches three and two, so two wins are to be reported.
    clickAndWaitFor("import-add-only", "data-notice");
    const QString imported = QStringLiteral("导入完成：新增 2 期，更新 0 期，跳过 0 期。");
    // The result of the check is added to the notice as a second line once it is known, so the
    // notice can first appear without it.
    ASSERT_TRUE(waitUntil([&] { return lineText("data-notice") != imported; }));
    EXPECT_EQ(lineText("data-notice"), imported + QStringLiteral("\n已核对 1 个方案：2 注中奖"));

    // The synchronisation's new draw won nothing.
    button("sync-now")->click();
    // The second argument is the list of draws that the synchronisation wrote. This one shares no
    // number with the ticket, so the plan is checked and the line says that nothing was won.
    m_fixture.sync.finishSync({1, 0, 0, 0},
                              {{"30003", "2030-01-05", {20, 21, 22, 23, 24}, {11, 12}, {}}});
    const QString synced =
        QStringLiteral("官方同步完成：新增 1 期，相同跳过 0 期，冲突 0 期（冲突未覆盖）。");
    ASSERT_TRUE(waitUntil([&] { return lineText("data-notice").startsWith(synced); }));
    ASSERT_TRUE(waitUntil([&] { return lineText("data-notice") != synced; }));
    EXPECT_EQ(lineText("data-notice"), synced + QStringLiteral("\n已核对 1 个方案：未发现中奖"));

    // A synchronisation that wrote nothing adds no line; nor does an import of draws that are
    // all stored already.
    button("sync-now")->click();
    m_fixture.sync.finishSync({0, 0, 1, 0});
    const QString nothing =
        QStringLiteral("官方同步完成：新增 0 期，相同跳过 1 期，冲突 0 期（冲突未覆盖）。");
    ASSERT_TRUE(waitUntil([&] { return lineText("data-notice") == nothing; }));
    // Nothing is supposed to happen here, so there is no text to wait for. Emptying the worker
    // gives a late second line the chance to appear before the notice is compared again.
    m_fixture.drainWorker();
    EXPECT_EQ(lineText("data-notice"), nothing);
    // 30001 is identical to the stored draw and 30002 has other numbers than the stored one.
    // Adding only new draws writes neither, so both are skipped and there is nothing to check the
    // plan against.
    chooseCsv(write(QStringLiteral("again.csv"),
                    (kHeader + newRow(1) + newRow(2, QStringLiteral("1,2,3,4,6"))).toUtf8()));
    clickAndWaitFor("import-add-only", "data-notice");
    const QString conflicted = QStringLiteral("导入完成：新增 0 期，更新 0 期，跳过 2 期。");
    EXPECT_EQ(lineText("data-notice"), conflicted);
    m_fixture.drainWorker();
    EXPECT_EQ(lineText("data-notice"), conflicted);
}

// The page's lists come from the frame: it asks for them on opening and on "刷新", and shows what
// the frame reads whenever it does.
TEST_F(SettingsPageTest, TheLogAndTheAuditsAreTheFramesReadAgainOnRefresh)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return shown("log-empty"); }));
    // Writes behind the page's back, so that only a refresh can bring the entries in. An import
    // without a single draw still leaves a log entry.
    m_fixture.onDatabase([](SqlConnection &db) {
        importDraws(db, {}, QStringLiteral("other.csv"), false);
        addSyncAudit(db,
                     {0, QStringLiteral("https://webapi.sporttery.cn/x"), QString(64, u'0'), 200,
                      QString(), 2, 0, QStringLiteral("26139"), QString(), QStringLiteral("{}"), 1,
                      0, 2, 0, QStringLiteral("2026-12-03T08:00:00.000Z")});
    });
    find("log-section")->findChild<QPushButton *>(QStringLiteral("log-refresh"))->click();
    // The request is recorded during the click; the rows follow when the lists have been read.
    EXPECT_EQ(m_fixture.reloads, QList<Changes> {Change::Logs});
    ASSERT_TRUE(waitUntil([&] { return logRows() == 1 && find("audit-1"); }));
    EXPECT_EQ(find<RecordTable>("log-table")->model()->index(0, 1).data().toString(),
              QStringLiteral("other.csv"));
    find("audit-section")->findChild<QPushButton *>(QStringLiteral("audit-refresh"))->click();
    EXPECT_EQ(m_fixture.reloads, (QList<Changes> {Change::Logs, Change::Logs}));
    m_fixture.onDatabase([](SqlConnection &) {}); // behind that reading
    deliverPostedEvents();

    // Lists set by the frame come in place, without a reading of the page's own.
    m_fixture.lists.setLogs({}, {});
    // Both lists are emptied by one call. The table follows at once, while the widgets of the
    // audit rows may go a little later and are waited for.
    EXPECT_EQ(logRows(), 0);
    EXPECT_TRUE(shown("log-empty"));
    EXPECT_TRUE(waitUntil([&] { return !find("audit-1"); }));
}

// The log table's model as the frame's lists feed it: none, one, as many as the store lists
// (100), a few, none again.
TEST_F(SettingsPageTest, TheLogTablesModelPassesQtsModelTesterAsTheListsFeedIt)
{
    open();
    // Attached before the first change, so that it watches every step from the empty model
    // onwards.
    ModelCheck check(find<RecordTable>("log-table")->model());
    // Grows, grows to the limit, shrinks and empties, so that rows are both added and taken away.
    // The hint for an empty log must be there exactly when the count is 0.
    for (int count : {1, 100, 3, 0}) {
        QList<ImportLog> logs;
        for (int i = count; i >= 1; --i)
            logs.append({i, QStringLiteral("CSV手动导入"), QStringLiteral("%1.csv").arg(i), i, 0, 1,
                         0, i % 2, QStringLiteral("2026-12-03T08:00:00.000Z")});
        m_fixture.lists.setLogs(logs, {});
        EXPECT_EQ(logRows(), count);
        EXPECT_EQ(shown("log-empty"), count == 0);
    }
}

// A plan made on the evening of a draw, after its sales closed, is not checked against it, even
// where that evening is still the morning of the same date.
TEST_F(SettingsPageTest, NewDrawsWhoseSalesClosedBeforeAPlanWasMadeAreNotCheckedAgainstIt)
{
    // A POSIX zone eight hours west of UTC without summer time. It puts the local clock far from
    // that of the draws, so a comparison by local time would give another result.
    LocalZone losAngeles("PST8");
    Plan plan;
    plan.id = 1;
    plan.name = QStringLiteral("晚上的方案");
    // 5 + 0 on the first draw, nothing on the second.
    plan.tickets = {{{1, 2, 3, 4, 5}, {11, 12}}};
    // 13:00 UTC is 21:00 on 1 January eight hours east of UTC, but 05:00 of the same date in the
    // zone set above. Going by the local clock, the plan would seem to be older than that day's
    // draw.
    plan.createdAt = QStringLiteral("2030-01-01T13:00:00.000Z");
    m_fixture.lists.setPlans({plan});
    open();
    chooseCsv(write(QStringLiteral("new.csv"),
                    (kHeader + newRow(1) + newRow(2, QStringLiteral("6,7,8,9,10"))).toUtf8()));
    clickAndWaitFor("import-add-only", "data-notice");
    const QString imported = QStringLiteral("导入完成：新增 2 期，更新 0 期，跳过 0 期。");
    ASSERT_TRUE(waitUntil([&] { return lineText("data-notice") != imported; }));
    // Draw 30001 matches all five front numbers of the ticket and would be a win if it were
    // checked. As the plan came too late for it, only 30002 counts, and that has no number in
    // common with the ticket.
    EXPECT_EQ(lineText("data-notice").toStdString(),
              (imported + QStringLiteral("\n已核对 1 个方案：未发现中奖")).toStdString());
}

// Screen readers follow the order of the widgets, so a message shown below a preview must also
// come after it there. Both sections are tested in the one state where preview and error are
// visible together.
TEST_F(SettingsPageTest, TheLinesUnderBothPreviewsAreReadAfterThem)
{
    open();
    chooseCsv(write(QStringLiteral("new.csv"), (kHeader + newRow(1)).toUtf8()));
    chooseBackup(write(
        QStringLiteral("b.json"),
        backupFileText(
            m_fixture.onDatabase([](SqlConnection &db) { return buildBackup(db); }).result())));
    // The two previews are independent: choosing a backup leaves the CSV preview open.
    ASSERT_TRUE(shown("csv-preview"));
    ASSERT_TRUE(shown("restore-preview"));
    // An import or a restore that failed leaves the preview and says why below it.
    for (SettingsFileSection *section : m_page->findChildren<SettingsFileSection *>())
        section->errors()(QStringLiteral("无法写入数据库。"));
    // The messages were put straight into the sections, without a real failure of the database;
    // the page gets the chance to show them before the order is read.
    deliverPostedEvents();
    ASSERT_TRUE(shown("data-error"));
    ASSERT_TRUE(shown("backup-error"));
    // Returns one text for each place out of order, and they are printed if there are any.
    const QStringList faults = readingOrderFaults(m_page.get());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The preview tells what importing would do to the store as it is now: after a reset (or a
// restore, a synchronisation) the frame reloads the draws and the preview is classified anew.
TEST_F(SettingsPageTest, APreviewIsClassifiedAnewWhenTheStoredDrawsChange)
{
    const Draw imported {"27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}, "x.csv"};
    // Does the frame's part by hand: the preview compares the file with the lists, so a change in
    // the store has no effect on it until they are set again.
    const auto reloadDraws = [&] {
        m_fixture.lists.setDraws(
            m_fixture.onDatabase([](SqlConnection &db) { return loadDraws(db); }).result());
    };
    m_fixture.onDatabase(
        [&](SqlConnection &db) { importDraws(db, {imported}, QStringLiteral("x.csv"), false); });
    reloadDraws();
    open();
    // The same draw as the stored one, so the preview starts with one identical record and nothing
    // to import.
    chooseCsv(
        write(QStringLiteral("x.csv"), (kHeader + "27001,2027-01-02,1,2,3,4,5,1,2\n").toUtf8()));
    EXPECT_EQ(figures(), QStringList({"文件数据行 1", "有效期数 1", "可新增 0", "相同记录 1",
                                      "冲突记录 0", "错误行 0"}));
    EXPECT_FALSE(button("import-add-only")->isEnabled());

    clickAndWaitFor("import-reset", "data-notice");
    reloadDraws(); // as the frame does on the page's notice
    // The file is not chosen again. The new lists alone must turn its one row from identical to
    // new, and since that may take a moment it is waited for.
    ASSERT_TRUE(waitUntil([&] { return figures().contains("可新增 1"); }));
    EXPECT_EQ(figures(), QStringList({"文件数据行 1", "有效期数 1", "可新增 1", "相同记录 0",
                                      "冲突记录 0", "错误行 0"}));
    EXPECT_TRUE(button("import-add-only")->isEnabled());
    // The notice of the reset stays.
    EXPECT_EQ(lineText("data-notice"), QStringLiteral("已恢复内置历史开奖快照。"));

    // Stored again behind the preview (a synchronisation, a restore): nothing to add once more.
    m_fixture.onDatabase(
        [&](SqlConnection &db) { importDraws(db, {imported}, QStringLiteral("x.csv"), false); });
    reloadDraws();
    ASSERT_TRUE(waitUntil([&] { return figures().contains("可新增 0"); }));
    // Back to the first state: the row is identical once more, and both buttons have to follow,
    // not just the figures.
    EXPECT_FALSE(button("import-add-only")->isEnabled());
    EXPECT_FALSE(button("import-overwrite")->isEnabled());
}
