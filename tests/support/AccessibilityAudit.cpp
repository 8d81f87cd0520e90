#include "AccessibilityAudit.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

// Rows, cells and headers of lists and tables are their view's content, read through it.
bool isItem(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Cell:
    case QAccessible::Row:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface* control)
{
    const QString name = control->text(QAccessible::Name);
    if (!name.isEmpty())
        return QStringLiteral("\"%1\"").arg(name);
    if (QObject* object = control->object()) {
        if (!object->objectName().isEmpty())
            return object->objectName();
        return QString::fromLatin1(object->metaObject()->className());
    }
    return QStringLiteral("a %1").arg(control->role());
}

QString describe(QWidget* widget)
{
    if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget))
        return describe(control);
    return QString::fromLatin1(widget->metaObject()->className());
}

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    if (!node || node->state().invisible)
        return;
    visit(node);
    if (isItem(node->role()))
        return;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

// Where Tab ends for a widget that hands its focus on.
QWidget* focusTarget(QWidget* widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// Widgets that take the focus in some way, the mouse's included, as the window shows them.
QList<QWidget*> focusable(QWidget& window)
{
    QList<QWidget*> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(&window) || !widget->isEnabled()
            || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy())
            continue;
        // The parts Qt puts inside a control take its focus for it.
        if (widget->objectName() == QLatin1String("qt_spinbox_lineedit"))
            continue;
        found.append(widget);
    }
    return found;
}

}  // namespace

QList<QWidget*> AccessibleControls(QWidget& window)
{
    QList<QWidget*> controls;
    walk(QAccessible::queryAccessibleInterface(&window), [&controls](QAccessibleInterface* node) {
        if (auto* widget = qobject_cast<QWidget*>(node->object()))
            controls.append(widget);
    });
    return controls;
}

QStringList AuditAccessibility(QWidget& window)
{
    QStringList faults;
    walk(QAccessible::queryAccessibleInterface(&window), [&faults, &window](QAccessibleInterface* node) {
        const QAccessible::State state = node->state();
        if (!state.focusable || isItem(node->role()) || node->object() == &window)
            return;
        const QString name = node->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) {
            faults << describe(node) + QStringLiteral(": takes the focus and has no name");
            return;
        }
        // A name the program gave is its own; one the platform took from the value needs a label.
        const auto* widget = qobject_cast<QWidget*>(node->object());
        const bool givenName = widget && widget->accessibleName().trimmed() == name;
        if (!givenName && name == node->text(QAccessible::Value).trimmed()
            && node->relations(QAccessible::Label).isEmpty())
            faults << describe(node) + QStringLiteral(": named by its value, with no label tied to it");
    });

    const QList<QWidget*> candidates = focusable(window);
    QSet<QWidget*> reached;
    if (QWidget* first = QApplication::focusWidget())
        reached.insert(focusTarget(first));
    // Twice round and a little more, so a Tab that sticks shows as unreached controls. A text
    // area that types the Tab is left with Ctrl+Tab, as its user leaves it.
    for (qsizetype press = 0; press < 2 * candidates.size() + 4; ++press) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_Tab);
        if (focused && QApplication::focusWidget() == focused)
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        if (QWidget* now = QApplication::focusWidget())
            reached.insert(focusTarget(now));
    }
    for (QWidget* widget : candidates) {
        if (!reached.contains(widget))
            faults << describe(widget) + QStringLiteral(": takes the focus but no Tab press reaches it");
    }
    return faults;
}
