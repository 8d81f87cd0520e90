/*
 * Finds the texts a widget would cut off by comparing font metrics with the rectangle its style
 * leaves for text. ClippedTexts picks the texts and the room by the widget's class; the room
 * helpers fill in a style option from the widget's own state and ask its style for the matching
 * rectangle. Each path ends in check, which appends to one list, so a widget with several texts
 * can yield several reports.
 */
#include "ClippedTexts.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this much of the style's room free on either side of its text.
constexpr int LineEditSideMargin = 2;

// Narrows the contents rectangle in three steps: the style takes off the frame, then the edit's
// own text margins go, then the fixed side margin. A style room 200 wide without text margins
// leaves 196.
QRect lineEditRoom(const QLineEdit* edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->contentsRect();
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    return room.marginsRemoved(edit->textMargins()).adjusted(LineEditSideMargin, 0, -LineEditSideMargin, 0);
}

// Asks for the edit field of a closed pop-up, so the arrow's share is left out. The option must
// say it is not editable, since a style may place the field differently for an editable one.
QRect popUpRoom(const QComboBox* popUp)
{
    QStyleOptionComboBox box;
    box.initFrom(popUp);
    box.editable = false;
    box.frame = popUp->hasFrame();
    box.subControls = QStyle::SC_All;
    const QRect field = popUp->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, popUp);
    return field.adjusted(1, 0, -1, 0);  // the style draws the current item this far in
}

QRect buttonRoom(const QPushButton* button)
{
    QStyleOptionButton face;
    face.initFrom(button);
    face.text = button->text();
    face.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button);
}

// A text exactly as large as the room fits. The height is that of a whole line in the font, so
// even an empty text is reported when the room is too low.
void check(const QWidget* control, const QStringList& texts, QRect room, QStringList& clipped)
{
    const QFontMetrics metrics = control->fontMetrics();
    for (const QString& text : texts) {
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << QString("%1 needs %2x%3 and has %4x%5")
                           .arg(text.isEmpty() ? QString("a line") : '"' + text + '"')
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
    }
}

QStringList items(const QComboBox* popUp)
{
    QStringList texts;
    for (int i = 0; i < popUp->count(); ++i)
        texts << popUp->itemText(i);
    return texts;
}

}  // namespace

QStringList ClippedTexts(const QWidget* control)
{
    QStringList clipped;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // The ampersand that marks a shortcut key is not drawn, so it is not measured. The text is
        // copied first because remove changes the string it is called on.
        check(label, {QString(label->text()).remove(QLatin1Char('&'))}, label->contentsRect(), clipped);
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        check(button, {QString(button->text()).remove(QLatin1Char('&'))}, buttonRoom(button), clipped);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        check(edit, {edit->text(), edit->placeholderText()}, lineEditRoom(edit), clipped);
    } else if (const auto* popUp = qobject_cast<const QComboBox*>(control)) {
        if (popUp->isEditable())
            check(popUp->lineEdit(), items(popUp), lineEditRoom(popUp->lineEdit()), clipped);
        else
            check(popUp, items(popUp), popUpRoom(popUp), clipped);
    } else if (const auto* spinBox = qobject_cast<const QAbstractSpinBox*>(control)) {
        // Its text is shown by a line edit of its own, set in the box's edit field.
        const QLineEdit* shown = spinBox->findChild<const QLineEdit*>();
        check(shown, {shown->text()}, lineEditRoom(shown), clipped);
    } else {
        // An unknown class counts as a finding, so a caller that expects an empty list fails
        // instead of passing unmeasured.
        clipped << QString("a %1, which this check does not know").arg(control->metaObject()->className());
    }
    return clipped;
}
