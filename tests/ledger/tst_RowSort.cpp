// A long list is sorted in two halves at once and merged; the merge must give exactly the
// order of one plain stable sort, ties, case, shared beginnings and unreadable cells included.
#include "Fields.h"
#include "RowSort.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>

class TestRowSort : public QObject {
    Q_OBJECT

private slots:
    void halvesMergeAsOneSort_data();
    void halvesMergeAsOneSort();
};

namespace {

// Far beyond the size at which the rows are split between two threads, and odd.
constexpr int RowCount = 120'001;

// Names sharing their first twenty bytes, in both cases, with repeats; costs and dates with
// ties and some that do not read.
RecordList List()
{
    RecordList rows;
    for (int row = 0; row < RowCount; ++row) {
        const int n = (row * 7919) % 5003;
        std::string name = std::string(n % 3 ? "Streaming Service Pl" : "streaming service pl") + std::to_string(n % 97);
        const std::string cost = n % 41 == 0 ? "free" : "$" + std::to_string(n % 200) + ".99";
        const std::string date = n % 53 == 0 ? "" : "0" + std::to_string(1 + n % 9) + "/1" + std::to_string(n % 10) + "/2027";
        rows.push_back(std::make_shared<SubscriptionRecord>(SubscriptionRecord{
            name, "Streaming", "Web", "Card", cost, "Monthly", "01/01/2027", date, "No"}));
    }
    return rows;
}

std::string Folded(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return folded;
}

// The order one plain stable sort gives.
std::vector<int> Reference(const RecordList& rows, std::size_t column, bool descending)
{
    const auto key = [&](int row) -> std::optional<std::string> {
        const std::string_view cell = rows[static_cast<std::size_t>(row)]->field(column);
        if (column == Field::Cost) {
            if (cell.empty() || cell[0] != '$')
                return std::nullopt;
            std::string dollars(cell.substr(1, cell.find('.') - 1));
            return std::string(6 - dollars.size(), '0') + dollars;
        }
        if (column == Field::AutoRenews) {
            if (cell.size() != 10)
                return std::nullopt;
            return std::string(cell.substr(6, 4)) + std::string(cell.substr(0, 2)) + std::string(cell.substr(3, 2));
        }
        return Folded(cell);
    };
    std::vector<std::optional<std::string>> keys;
    std::vector<int> readable, unreadable;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        keys.push_back(key(row));
        (keys.back() ? readable : unreadable).push_back(row);
    }
    std::stable_sort(readable.begin(), readable.end(), [&](int a, int b) { return *keys[a] < *keys[b]; });
    if (descending) {
        std::reverse(readable.begin(), readable.end());
        std::reverse(unreadable.begin(), unreadable.end());
    }
    readable.insert(readable.end(), unreadable.begin(), unreadable.end());
    return readable;
}

}  // namespace

void TestRowSort::halvesMergeAsOneSort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    for (const bool descending : {false, true}) {
        const char* way = descending ? "down" : "up";
        QTest::addRow("names %s", way) << int(Field::Name) << descending;
        QTest::addRow("costs %s", way) << int(Field::Cost) << descending;
        QTest::addRow("renewal dates %s", way) << int(Field::AutoRenews) << descending;
    }
}

void TestRowSort::halvesMergeAsOneSort()
{
    QFETCH(int, column);
    QFETCH(bool, descending);
    const RecordList rows = List();
    const auto sorted = RowSort::SortedPositions(rows, static_cast<std::size_t>(column), descending);
    QVERIFY(sorted == Reference(rows, static_cast<std::size_t>(column), descending));
}

QTEST_APPLESS_MAIN(TestRowSort)
#include "tst_RowSort.moc"
