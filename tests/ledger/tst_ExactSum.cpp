#include "ExactSum.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// The exact sum behind the totals: it must come back to the same double whatever the order
// of the additions and of the amounts taken back.
class TestExactSum : public QObject {
    Q_OBJECT
private slots:
    void nearestDouble_data();
    void nearestDouble();
    void orderNeverMatters();
};

namespace {

// A double with 17 digits, which tell any two doubles apart.
QString bits(double value)
{
    return QString::number(value, 'g', 17);
}

}  // namespace

void TestExactSum::nearestDouble_data()
{
    QTest::addColumn<QList<double>>("added");       // a negative count in `times` subtracts
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<double>("sum");
    QTest::newRow("nothing") << QList<double>{} << QList<qint64>{} << 0.0;
    QTest::newRow("a tenth ten times, which adding in turn makes 0.9999999999999999")
        << QList<double>{0.1} << QList<qint64>{10} << 1.0;
    QTest::newRow("a cent beside a trillion, the trillion taken back")
        << QList<double>{1e12, 0.01, 1e12} << QList<qint64>{1, 1, -1} << 0.01;
    QTest::newRow("a credit") << QList<double>{-5.0, 2.5} << QList<qint64>{1, 1} << -2.5;
    QTest::newRow("back to zero is +0") << QList<double>{-0.1, 0.1} << QList<qint64>{3, 3} << 0.0;
    QTest::newRow("weekly: five payments") << QList<double>{9.99} << QList<qint64>{5} << 49.95;
    QTest::newRow("a tie rounds to even, down") << QList<double>{1.0, std::ldexp(1.0, -53)} << QList<qint64>{1, 1}
                                                << 1.0;
    QTest::newRow("a tie rounds to even, up")
        << QList<double>{1.0 + std::ldexp(1.0, -52), std::ldexp(1.0, -53)} << QList<qint64>{1, 1}
        << 1.0 + std::ldexp(1.0, -51);
    QTest::newRow("just over a tie rounds up")
        << QList<double>{1.0, std::ldexp(1.0, -53), std::ldexp(1.0, -80)} << QList<qint64>{1, 1, 1}
        << 1.0 + std::ldexp(1.0, -52);
    QTest::newRow("the smallest doubles") << QList<double>{std::ldexp(1.0, -1074)} << QList<qint64>{3}
                                          << std::ldexp(3.0, -1074);
    QTest::newRow("the largest amount many times") << QList<double>{1e12} << QList<qint64>{1'000'000'000} << 1e21;
}

void TestExactSum::nearestDouble()
{
    QFETCH(QList<double>, added);
    QFETCH(QList<qint64>, times);
    QFETCH(double, sum);
    ExactSum exact;
    for (qsizetype i = 0; i < added.size(); ++i) {
        if (times[i] < 0)
            exact.Subtract(added[i], static_cast<std::uint64_t>(-times[i]));
        else
            exact.Add(added[i], static_cast<std::uint64_t>(times[i]));
    }
    QCOMPARE(bits(exact.Value()), bits(sum));
}

void TestExactSum::orderNeverMatters()
{
    // Multiples of 2^-10 whose sums fit in 64 bits: the exact sum is an integer there, and
    // its conversion to double is the nearest, ties to even.
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<std::int64_t> units(-(std::int64_t(1) << 52), std::int64_t(1) << 52);
    std::vector<std::int64_t> values(200);
    for (std::int64_t& value : values)
        value = units(random);
    ExactSum exact;
    std::int64_t kept = 0;
    std::vector<bool> in(values.size(), false);
    for (int step = 0; step < 5000; ++step) {
        const std::size_t i = random() % values.size();
        const double amount = std::ldexp(static_cast<double>(values[i]), -10);
        if (in[i]) {
            exact.Subtract(amount);
            kept -= values[i];
        } else {
            exact.Add(amount);
            kept += values[i];
        }
        in[i] = !in[i];
        QCOMPARE(bits(exact.Value()), bits(std::ldexp(static_cast<double>(kept), -10)));
    }
}

QTEST_APPLESS_MAIN(TestExactSum)
#include "tst_ExactSum.moc"
