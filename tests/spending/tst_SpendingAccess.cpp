#include "BreakdownPanel.h"
#include "DonutChart.h"
#include "ForecastChart.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "windowSpending.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using WindowRecords::Record;

namespace {

// In euros and dollars, so that the currency pop-up shows.
RecordList twoCurrencies()
{
    return {
        Record({"Netflix", "Streaming", "Web", "Card", "€15.49", "Monthly", "11/18/2026", "12/18/2026", "No"}),
        Record({"Rent", "Bill", "", "Bank", "€1,250.00", "Monthly", "11/28/2026", "12/28/2026", "No"}),
        Record({"Spotify", "Streaming", "App", "PayPal", "$10.99", "Monthly", "11/20/2026", "12/20/2026", "No"}),
    };
}

RecordList oneCurrency()
{
    return {
        Record({"Netflix", "Streaming", "Web", "Card", "$15.49", "Monthly", "11/18/2026", "12/18/2026", "No"}),
        Record({"Car Insurance", "Bill", "", "Bank", "$612.40", "Annually", "03/10/2026", "03/10/2027", "Yes"}),
    };
}

QString describe(QAccessibleInterface& node, const QString& path)
{
    const QObject* object = node.object();
    return QStringLiteral("%1 (role %2, %3) \"%4\"")
        .arg(path)
        .arg(node.role())
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item"),
             node.text(QAccessible::Name));
}

// What a screen reader finds wrong: a part that takes the focus with no name, or one named
// only by its value (a pop-up on Linux) with no label tied to it. Hidden parts count too:
// they show as the list changes.
void audit(QAccessibleInterface& node, const QString& path, QStringList& faults)
{
    if (node.state().focusable) {
        const QString name = node.text(QAccessible::Name).trimmed();
        // A name the program gave is its own, though Qt's tables give it as their value too.
        const auto* widget = qobject_cast<const QWidget*>(node.object());
        const bool given = widget && widget->accessibleName() == name;
        if (name.isEmpty())
            faults << describe(node, path) + ": takes the focus and has no name";
        else if (!given && name == node.text(QAccessible::Value).trimmed()
                 && node.relations(QAccessible::Label).isEmpty())
            faults << describe(node, path) + ": named by its value, with no label tied to it";
    }
    for (int index = 0; index < node.childCount(); ++index)
        if (QAccessibleInterface* child = node.child(index))
            audit(*child, path + QLatin1Char('/') + QString::number(index), faults);
}

// What a screen reader says a control is: its label's words when a label is tied to it, else its name.
QString spokenAs(QAccessibleInterface& control)
{
    const auto labels = control.relations(QAccessible::Label);
    return labels.isEmpty() ? control.text(QAccessible::Name) : labels.front().first->text(QAccessible::Name);
}

// Every widget of the window that takes the focus in any way, the mouse's included.
QList<QWidget*> takingTheFocus(QWidget& window)
{
    QList<QWidget*> found;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->isWindow() && widget->isVisibleTo(&window) && widget->isEnabled()
            && widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
            found.append(widget);
    return found;
}

QString names(const QList<QWidget*>& widgets)
{
    QStringList texts;
    for (QWidget* widget : widgets) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        texts << QStringLiteral("%1 \"%2\"").arg(widget->metaObject()->className(),
                                                node ? node->text(QAccessible::Name) : QString());
    }
    return texts.join(QStringLiteral(", "));
}

// The widgets the focus goes to, one key press after another.
QList<QWidget*> pressRound(int presses, Qt::KeyboardModifiers modifiers)
{
    QList<QWidget*> visited;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited.append(QApplication::focusWidget());
    }
    return visited;
}

// In the forecast chart's viewport, the rent of twoCurrencies() being its first bar set.
QPoint halfWayUpDecembersRent(windowSpending& spending)
{
    ForecastChart& view = *spending.forecastChart;
    return view.mapFromScene(view.chart()->mapToScene(view.chart()->mapToPosition(QPointF(0, 625))));
}

// In the ring's viewport, the middle of its largest slice, which starts at twelve o'clock.
QPoint inTheLargestSlice(windowSpending& spending)
{
    DonutChart& view = *spending.breakdown->Donut();
    const QPieSlice& slice = *view.Series()->slices().front();
    const QRectF plot = view.chart()->plotArea();
    const double radius = std::min(plot.width(), plot.height()) / 2 * view.Series()->pieSize() * 0.75;
    const double angle = qDegreesToRadians(slice.startAngle() + slice.angleSpan() / 2);
    const QPointF inRing = plot.center() + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    return view.mapFromScene(view.chart()->mapToScene(inRing));
}

using Control = std::function<QWidget*(windowSpending&)>;
using Point = std::function<QPoint(windowSpending&)>;

}  // namespace

Q_DECLARE_METATYPE(RecordList)
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Point)

// The spending window as a screen reader and a keyboard user meet it: every part that takes
// the focus is named, a pop-up by the label tied to it; Tab goes round every one of them;
// the charts take no focus, their figures being in the tables.
class TestSpendingAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyFocusablePartIsNamed_data();
    void everyFocusablePartIsNamed();
    void tabGoesRoundEveryControl_data();
    void tabGoesRoundEveryControl();
    void chartsTakeNoFocus_data();
    void chartsTakeNoFocus();
    void chartsStillNameWhatIsUnderThePointer_data();
    void chartsStillNameWhatIsUnderThePointer();
    void headingsAreTiedToWhatTheyName_data();
    void headingsAreTiedToWhatTheyName();

private:
    windowSpending* open(RecordList records);

    std::optional<WindowFixture<>> fixture;
};

void TestSpendingAccess::init()
{
    fixture.emplace(LocalDateTime{{2026, 12, 13}, 10 * 3600});
}

void TestSpendingAccess::cleanup()
{
    fixture.reset();
}

windowSpending* TestSpendingAccess::open(RecordList records)
{
    WindowRecords::Adopt(*fixture->window, std::move(records));
    fixture->window->Actions().spending->trigger();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* spending = qobject_cast<windowSpending*>(top); spending && spending->isVisible()) {
            // Where the keys go: a window is "active" to Qt already while the main window is.
            spending->activateWindow();
            return QTest::qWaitFor([spending] { return QApplication::activeWindow() == spending; }) ? spending
                                                                                                  : nullptr;
        }
    }
    return nullptr;
}

void TestSpendingAccess::everyFocusablePartIsNamed_data()
{
    QTest::addColumn<RecordList>("records");
    QTest::newRow("no subscriptions") << RecordList();
    QTest::newRow("one currency") << oneCurrency();
    QTest::newRow("two currencies") << twoCurrencies();
}

void TestSpendingAccess::everyFocusablePartIsNamed()
{
    QFETCH(RecordList, records);
    windowSpending* spending = open(records);
    QVERIFY(spending);
    QStringList faults;
    audit(*QAccessible::queryAccessibleInterface(spending), QStringLiteral("window"), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestSpendingAccess::tabGoesRoundEveryControl_data()
{
    everyFocusablePartIsNamed_data();
}

void TestSpendingAccess::tabGoesRoundEveryControl()
{
    QFETCH(RecordList, records);
    windowSpending* spending = open(records);
    QVERIFY(spending);
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    const QList<QWidget*> controls = takingTheFocus(*spending);
    QVERIFY2(controls.contains(first), qPrintable(names({first})));

    const auto count = static_cast<int>(controls.size());
    const QList<QWidget*> forward = pressRound(count, Qt::NoModifier);
    QVERIFY2(forward.back() == first, qPrintable(names(controls) + "\n" + names(forward)));
    for (QWidget* control : controls)
        QVERIFY2(forward.count(control) == 1, qPrintable(names({control}) + " in " + names(forward)));

    // Shift+Tab goes the same way back.
    QList<QWidget*> backward = pressRound(count, Qt::ShiftModifier);
    std::reverse(backward.begin(), backward.end());
    QList<QWidget*> expected = forward;
    expected.prepend(expected.takeLast());  // where the way back ends
    QCOMPARE(names(backward), names(expected));
}

void TestSpendingAccess::chartsTakeNoFocus_data()
{
    QTest::addColumn<Control>("chart");
    QTest::newRow("the next 12 months") << Control([](windowSpending& spending) -> QWidget* {
        return spending.forecastChart;
    });
    QTest::newRow("the ring") << Control([](windowSpending& spending) -> QWidget* {
        return spending.breakdown->Donut();
    });
}

void TestSpendingAccess::chartsTakeNoFocus()
{
    QFETCH(Control, chart);
    windowSpending* spending = open(twoCurrencies());
    QVERIFY(spending);
    QWidget* shown = chart(*spending);
    QList<QWidget*> parts = shown->findChildren<QWidget*>();
    parts.prepend(shown);
    for (QWidget* part : parts)
        QVERIFY2(part->focusPolicy() == Qt::NoFocus, part->metaObject()->className());

    // A click on the picture leaves the focus where it was.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    auto* view = qobject_cast<QAbstractScrollArea*>(shown);
    QVERIFY(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestSpendingAccess::chartsStillNameWhatIsUnderThePointer_data()
{
    QTest::addColumn<Control>("chart");
    QTest::addColumn<Point>("where");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("a bar") << Control([](windowSpending& spending) -> QWidget* { return spending.forecastChart; })
                           << Point(halfWayUpDecembersRent) << "Dec 2026 · Bill: €1,250.00";
    QTest::newRow("a slice") << Control([](windowSpending& spending) -> QWidget* {
        return spending.breakdown->Donut();
    }) << Point(inTheLargestSlice) << "Bill: €15,000.00 a year (98.8%)";
}

void TestSpendingAccess::chartsStillNameWhatIsUnderThePointer()
{
    QFETCH(Control, chart);
    QFETCH(Point, where);
    QFETCH(QString, toolTip);
    windowSpending* spending = open(twoCurrencies());
    QVERIFY(spending);
    auto* view = qobject_cast<QAbstractScrollArea*>(chart(*spending));
    QVERIFY(view);
    QTest::mouseMove(view->viewport(), where(*spending));
    QTRY_COMPARE(QToolTip::text(), toolTip);
}

void TestSpendingAccess::headingsAreTiedToWhatTheyName_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");  // with Alt, to the control
    QTest::newRow("the currency pop-up")
        << Control([](windowSpending& spending) -> QWidget* { return spending.cmbCurrency; }) << "Currency:"
        << int(Qt::Key_C);
    QTest::newRow("the next 12 months")
        << Control([](windowSpending& spending) -> QWidget* { return spending.tableForecast; })
        << "The next 12 months, by type" << int(Qt::Key_N);
    QTest::newRow("yearly cost by group")
        << Control([](windowSpending& spending) -> QWidget* { return spending.breakdown->Table(); })
        << "Yearly cost by group" << int(Qt::Key_Y);
    QTest::newRow("subscriptions by yearly cost")
        << Control([](windowSpending& spending) -> QWidget* { return spending.tableSubscriptions; })
        << "Subscriptions by yearly cost" << int(Qt::Key_S);
}

void TestSpendingAccess::headingsAreTiedToWhatTheyName()
{
    QFETCH(Control, control);
    QFETCH(QString, label);
    QFETCH(int, key);
    windowSpending* spending = open(twoCurrencies());
    QVERIFY(spending);
    QWidget* named = control(*spending);
    QList<QLabel*> headings;
    for (QLabel* heading : spending->findChildren<QLabel*>())
        if (heading->buddy() == named)
            headings.append(heading);
    QCOMPARE(headings.size(), 1);
    // The heading says whom it labels; Qt's tables cannot say who labels them, so theirs is their name.
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(headings.front());
    QCOMPARE(heading->text(QAccessible::Name), label);
    const auto labelled = heading->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.front().first->object(), named);
    QCOMPARE(spokenAs(*QAccessible::queryAccessibleInterface(named)), label);

    spending->breakdown->Tabs()->setFocus();
    QTest::keyClick(spending, static_cast<Qt::Key>(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), named);
}

QTEST_MAIN(TestSpendingAccess)
#include "tst_SpendingAccess.moc"
