/*
 * Builds a window of the program under a dark or a light palette, grabs it as an image and
 * measures how far its text stands out from what is behind it. A data row names palette, window
 * and control; MakeScene turns the window's name into a Scene, and the scene turns the control's
 * name into rectangles in window coordinates, whose pixels are then read and judged. The palette
 * has to be set before the scene is built, and Areas has to run before the grab, as it may disable
 * the control. Scenes are built afresh for every row, while the application's palette is shared by
 * them all and is put back after each.
 */
#include "BreakdownPanel.h"
#include "CustomButton.h"
#include "DateControl.h"
#include "ForecastChart.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "winAbout.h"
#include "winLicense.h"
#include "windowAddSub.h"
#include "windowSpending.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QChart>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Ratios run from 1 for equal colours to 21 for black on white. Only the selected row may get by
// with less: a highlight pair of 4:1 would lower its limit to 0.85 * 4 = 3.4, while the dark
// palette's pair, about 6.5:1, gives 5.5 and so leaves 4.5 in force.
constexpr double Required = 4.5;
// The share of a colour pair's contrast that the thinnest smoothed strokes still reach.
constexpr double SmoothingAllowance = 0.85;

// Relative luminance from 0 for black to 1 for white; the three weights add up to 1. Alpha is
// ignored, so a pixel has to be opaque to mean anything here.
double Luminance(QRgb pixel)
{
    // Undoes the sRGB curve, since only linear light may be summed. Values up to 10 take the
    // straight part; 128 has a share of 0.502 and comes out as about 0.216, far below half.
    auto channel = [](int value) {
        const double share = value / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The lighter colour goes on top whichever argument it is, so the order of the two does not
// matter. Adding 0.05 keeps black from dividing by zero: mid grey (0.216) on black gives 0.266 /
// 0.05, about 5.3.
double Contrast(QRgb a, QRgb b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// What one area of a rendering shows: its commonest colour is the background, and the
// pixel farthest from that in luminance is the text.
struct Reading {
    QRgb background = 0;
    QRgb text = 0;
    // The ratio of a colour to itself, which is also what an area of one single colour gets: a
    // control whose text is missing fails instead of passing unread.
    double contrast = 1;
};

// The area must be non-empty and lie inside the image, which the test checks before it calls this.
// A single odd pixel is enough to be taken for the text, so a frame, a grid line or an arrow left
// in the area would falsify the result; that is why the areas are drawn in from the edges.
Reading Read(const QImage& shot, const QRect& area)
{
    // Alpha is forced to opaque, so that pixels differing in nothing but alpha count as one
    // colour.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    Reading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.background = it.key();
        }
    // Starts below zero so that the background itself, at distance 0, is accepted when there is no
    // other colour; text is then set as well, and the contrast comes out as 1.
    double farthest = -1;
    const double background = Luminance(reading.background);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The distance is taken both ways, so light text on dark and dark text on light are found
        // by the same loop. Smoothed edges lie between the two colours and lose to the full
        // strokes.
        const double distance = std::abs(Luminance(it.key()) - background);
        if (distance > farthest) {
            farthest = distance;
            reading.text = it.key();
        }
    }
    reading.contrast = Contrast(reading.background, reading.text);
    return reading;
}

// qt6ct's "darker" colour scheme, as a user with a dark desktop theme has it.
QPalette DarkPalette()
{
    // A role has one colour for the active and inactive states together and another for the
    // disabled one.
    struct Role {
        QPalette::ColorRole role;
        QRgb normal;
        QRgb disabled;
    };
    // Colours are written 0xAARRGGBB. All are opaque but PlaceholderText, whose alpha of 0x80 lets
    // about half of the background through.
    static constexpr Role roles[] = {
        {QPalette::WindowText, 0xffffffff, 0xff808080},  {QPalette::Button, 0xff424245, 0xff424245},
        {QPalette::Light, 0xff979797, 0xff979797},       {QPalette::Midlight, 0xff5e5c5b, 0xff5e5c5b},
        {QPalette::Dark, 0xff302f2e, 0xff302f2e},        {QPalette::Mid, 0xff4a4947, 0xff4a4947},
        {QPalette::Text, 0xffffffff, 0xff808080},        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xffffffff, 0xff808080},  {QPalette::Base, 0xff3d3d3d, 0xff3d3d3d},
        {QPalette::Window, 0xff222020, 0xff222020},      {QPalette::Shadow, 0xffe7e4e0, 0xffe7e4e0},
        {QPalette::Highlight, 0xff12608a, 0xff12608a},   {QPalette::HighlightedText, 0xfff9f9f9, 0xff808080},
        {QPalette::Link, 0xff0986d3, 0xff0986d3},        {QPalette::LinkVisited, 0xffa70b06, 0xffa70b06},
        {QPalette::AlternateBase, 0xff5c5b5a, 0xff5c5b5a}, {QPalette::ToolTipBase, 0xff3f3f36, 0xff3f3f36},
        {QPalette::ToolTipText, 0xffffffff, 0xffffffff}, {QPalette::PlaceholderText, 0x80ffffff, 0x80ffffff},
    };
    QPalette palette;
    // Active and Inactive get the same colour, so a reading does not depend on whether the window
    // has the focus. fromRgba keeps the alpha that the placeholder's colour needs; building a
    // QColor straight from the number would make it opaque.
    for (const Role& entry : roles) {
        palette.setColor(QPalette::Active, entry.role, QColor::fromRgba(entry.normal));
        palette.setColor(QPalette::Inactive, entry.role, QColor::fromRgba(entry.normal));
        palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
    }
    return palette;
}

// Any name but "dark" gives the standard palette of the current style, so the style has to be set
// before this is called.
QPalette PaletteNamed(const QString& name)
{
    return name == QLatin1String("dark") ? DarkPalette() : QApplication::style()->standardPalette();
}

// Where a control shows its text, in its window's coordinates: inside its frame, and clear of
// a pop-up's arrow and a button's rounded corners, so that only text can stand out.
QRect TextArea(QWidget* control)
{
    // A scroll area draws its text on its viewport, whose origin differs from the control's own,
    // so both the rectangle and the mapping start from the viewport.
    QWidget* shown = control;
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(control))
        shown = scrolled->viewport();
    // The margins depend on the kind of control, and a label keeps its whole rectangle. A combo
    // box of 120 by 30 pixels leaves 92 by 22, starting at (4, 4): 24 pixels go on the right for
    // the arrow and 4 on each other side.
    QRect area = shown->rect();
    if (qobject_cast<CustomButton*>(control))
        area.adjust(CustomButton::ArcSize / 2, 3, -CustomButton::ArcSize / 2, -3);
    else if (qobject_cast<QComboBox*>(control) || qobject_cast<DateControl*>(control))
        area.adjust(4, 4, -24, -4);
    else if (!qobject_cast<QLabel*>(control))
        area.adjust(4, 4, -4, -4);
    // Mapping to the window moves the corner and leaves the size as it is.
    return {shown->mapTo(control->window(), area.topLeft()), area.size()};
}

// One window under test, with the areas of each of its controls that show text.
class Scene {
public:
    // The test owns a scene through a pointer to this base, so the destructor has to be virtual
    // for the windows in the derived classes to go as well.
    virtual ~Scene() = default;
    // The window that is grabbed; the rectangles from Areas are relative to its top left corner.
    virtual QWidget& Window() = 0;
    // The control's text areas; a name ending in " disabled" names the control disabled.
    virtual QList<QRect> Areas(const QString& control) = 0;

protected:
    // Waits until the window is on screen, so that its layout is settled before positions are
    // asked for. The scenes drop the result; the test waits for the same window again and fails
    // there if it never shows.
    static bool Show(QWidget& window)
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// The main window with five records, enough for a striped, a plain and a selected row side by side
// with none of them doing double duty.
class MainScene : public Scene {
public:
    MainScene()
    {
        RecordList rows;
        for (const char* name : {"Netflix", "Hulu", "Spotify", "Adobe", "Dropbox"})
            rows.push_back(WindowRecords::Record(
                {name, "Streaming", "Browser", "Credit Card", "$15.49", "Monthly", "03/01/2024", "04/01/2024", "No"}));
        WindowRecords::Adopt(window_, rows);
        Show(window_);
        window_.listBox_subs->SelectRow(SelectedRow);
        // The style's focus frame shades the current cell; the rows' own colours are measured.
        window_.listBox_subs->clearFocus();
        // Shown explicitly, so that its text is in the grab whatever state the window left it in.
        window_.lblWorking->show();
    }

    QWidget& Window() override { return window_; }

    // Knows three kinds of name: a row of the list, the header, and a widget with or without "
    // disabled". An unknown name gives an empty list, which the test reports as not found.
    QList<QRect> Areas(const QString& control) override
    {
        ReportDataListBox* list = window_.listBox_subs;
        const QHash<QString, int> rows{{"striped row", 0}, {"plain row", 1}, {"selected row", SelectedRow}};
        if (rows.contains(control)) {
            QList<QRect> cells;
            // One rectangle per column, so that each cell has to pass alone and a readable one
            // cannot hide an unreadable neighbour.
            for (int column = 0; column < list->ColumnCount(); ++column) {
                const QRect cell = list->visualRect(list->model()->index(rows.value(control), column));
                cells.append({list->viewport()->mapTo(&window_, cell.topLeft()), cell.size()});
            }
            return Inset(cells);
        }
        if (control == QLatin1String("header")) {
            // Sections are placed in the header's viewport, so their positions follow any sideways
            // scrolling before they are mapped to the window.
            QHeaderView* header = list->horizontalHeader();
            QList<QRect> sections;
            for (int section = 0; section < header->count(); ++section)
                sections.append({header->viewport()->mapTo(&window_, QPoint(header->sectionViewportPosition(section), 0)),
                                 QSize(header->sectionSize(section), header->height())});
            return Inset(sections);
        }
        // "btnLoad disabled" becomes the name "btnLoad" with the flag set, so that one table
        // serves both states.
        QString name = control;
        const bool disabled = name.endsWith(QLatin1String(" disabled"));
        name.remove(QLatin1String(" disabled"));
        const QHash<QString, QWidget*> controls{
            {"lblWorking", window_.lblWorking},         {"lblStillDue", window_.lblStillDue},
            {"lblDueNext", window_.lblDueNext},         {"txtStillDue", window_.txtStillDue},
            {"txtDueNext", window_.txtDueNext},         {"popRecordsShowing", window_.popRecordsShowing},
            {"btnLoad", window_.btnLoad},               {"btnSave", window_.btnSave},
            {"button_addSub", window_.button_addSub},   {"button_editSub", window_.button_editSub},
            {"button_removeSub", window_.button_removeSub}, {"btnSaveToExcel", window_.btnSaveToExcel},
            {"btnPrint", window_.btnPrint},             {"btnPDF", window_.btnPDF},
            {"btnAbout", window_.btnAbout},
        };
        QWidget* widget = controls.value(name);
        if (!widget)
            return {};
        // Takes effect in the picture because the test grabs the window after this call. Nothing
        // enables the widget again: the scene is thrown away after its one control.
        if (disabled)
            widget->setEnabled(false);
        return {TextArea(widget)};
    }

    static constexpr int SelectedRow = 2;

private:
    // Clear of the grid lines and the frame each cell or section is drawn with.
    static QList<QRect> Inset(QList<QRect> areas)
    {
        // Takes 6 pixels off the width and the height; a cell no larger than that becomes empty
        // and fails the test's check.
        for (QRect& area : areas)
            area.adjust(3, 3, -3, -3);
        return areas;
    }

    // Has to stand before window_, which refers to the window inside it: members are initialised
    // in the order they are declared. The clock stands at 10 March 2024, 14:00.
    WindowFixture<> fixture_{LocalDateTime{{2024, 3, 10}, 14 * 3600}};
    windowMain& window_ = *fixture_.window;
};

class AddDialogScene : public Scene {
public:
    // The fixed date keeps the dialog's date fields the same on every run, and the callback it is
    // given does nothing.
    AddDialogScene() : dialog_(QDate(2024, 3, 10), [](const QString&) {})
    {
        // Every input shows some text to read.
        dialog_.input_name->setText(QStringLiteral("Netflix"));
        dialog_.input_cost->setText(QStringLiteral("$15.49"));
        dialog_.input_platform->setEditText(QStringLiteral("Hulu"));
        dialog_.input_paymentGateway->setEditText(QStringLiteral("Paypal"));
        Show(dialog_);
        // Focus may select the name, and selected text shows the theme's highlight pair.
        dialog_.input_name->deselect();
    }

    QWidget& Window() override { return dialog_; }

    QList<QRect> Areas(const QString& control) override
    {
        const QHash<QString, QWidget*> controls{
            {"label_name", dialog_.label_name},
            {"label_type", dialog_.label_type},
            {"label_platform", dialog_.label_platform},
            {"label_paymentGateway", dialog_.label_paymentGateway},
            {"label_cost", dialog_.label_cost},
            {"label_billingCycle", dialog_.label_billingCycle},
            {"label_purchaseDate", dialog_.label_purchaseDate},
            {"label_autoRenews", dialog_.label_autoRenews},
            {"label_expires", dialog_.label_expires},
            {"input_name", dialog_.input_name},
            {"input_type", dialog_.input_type},
            {"input_platform", dialog_.input_platform},
            {"input_paymentGateway", dialog_.input_paymentGateway},
            {"input_cost", dialog_.input_cost},
            {"input_billingCycle", dialog_.input_billingCycle},
            {"input_purchaseDate", dialog_.input_purchaseDate},
            {"input_autoRenews", dialog_.input_autoRenews},
            {"input_expires", dialog_.input_expires},
            {"btn_add", dialog_.btn_add},
            {"btn_cancel", dialog_.btn_cancel},
        };
        // value() gives a null pointer for a name not in the table, which becomes an empty list
        // and not a crash in TextArea.
        QWidget* widget = controls.value(control);
        return widget ? QList<QRect>{TextArea(widget)} : QList<QRect>{};
    }

private:
    windowAddSub dialog_;
};

// The About window and the terms window it opens: both are looked up by their controls' names.
class NamedControlsScene : public Scene {
public:
    // Keeps a reference and shows the window at once, so the window must exist already and outlive
    // each call; a derived class sees to its lifetime.
    explicit NamedControlsScene(QWidget& window) : window_(window) { Show(window_); }

    QWidget& Window() override { return window_; }

    QList<QRect> Areas(const QString& control) override
    {
        // Searches by object name at any depth below the window, so a control renamed there is
        // reported as not found.
        auto* widget = window_.findChild<QWidget*>(control);
        return widget ? QList<QRect>{TextArea(widget)} : QList<QRect>{};
    }

private:
    QWidget& window_;
};

// Owns the About window, which has to be made before the base class can be handed a reference to
// it; the private constructor exists for that.
class AboutScene : public NamedControlsScene {
public:
    AboutScene() : AboutScene(std::make_unique<winAbout>()) {}
    // Made under the other theme, which the user then leaves for the current one.
    static std::unique_ptr<AboutScene> AfterThemeChange(const QPalette& current, const QPalette& other)
    {
        // The window is built under the other palette and must then follow the switch. For a
        // "dark" row it is made light and turned dark, so a colour fixed at construction would
        // show up as poor contrast. The current palette stays set on return.
        QApplication::setPalette(other);
        auto scene = std::make_unique<AboutScene>();
        QApplication::setPalette(current);
        QCoreApplication::processEvents();  // the change reaches open windows through the event loop
        return scene;
    }

private:
    // The base is initialised first, while the pointer still holds the window; the move into
    // about_ then hands over ownership without moving the window itself, so the base's reference
    // stays good.
    explicit AboutScene(std::unique_ptr<winAbout> about) : NamedControlsScene(*about), about_(std::move(about)) {}

    std::unique_ptr<winAbout> about_;
};

class TermsScene : public NamedControlsScene {
public:
    TermsScene() : NamedControlsScene(winLicense::Open()) {}
    ~TermsScene() override
    {
        // Closing may post a deferred deletion, which would otherwise wait for a later event loop;
        // delivering it here keeps the terms window from lingering into the next row.
        Window().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The spending window opened from the main window: its figures, its tables and the texts of
// its forecast chart, which draws its own colours.
class SpendingScene : public Scene {
public:
    SpendingScene()
    {
        WindowRecords::Adopt(main_, {
            WindowRecords::Record({"Netflix", "Streaming", "Web", "Card", "$15.49", "Monthly", "", "03/20/2024", "No"}),
            WindowRecords::Record({"Rent", "Bill", "", "Bank", "$900.00", "Monthly", "", "03/28/2024", "Yes"}),
            WindowRecords::Record({"Gym", "Bill", "", "Cash", "$12.00", "Weekly", "", "03/12/2024", "No"}),
            WindowRecords::Record({"Broken", "Bill", "", "", "$1.00", "Monthly", "", "some day", "Yes"}),
        });
        // Opened the way a user does it, through the menu action, and then looked up among the
        // main window's children.
        main_.Actions().spending->trigger();
        spending_ = main_.findChild<windowSpending*>();
        if (spending_)
            Show(*spending_);
    }

    // Falls back to the main window when no spending window was found, so that the test still has
    // a window to wait for; Areas then returns nothing and the row fails as not found.
    QWidget& Window() override { return spending_ ? static_cast<QWidget&>(*spending_) : main_; }

    QList<QRect> Areas(const QString& control) override
    {
        if (!spending_)
            return {};
        // The forecast's labels are drawn by the chart and are no widgets, so their places are
        // worked out from the plot area.
        if (control == QLatin1String("forecast amounts") || control == QLatin1String("forecast months"))
            return {ChartTextArea(control == QLatin1String("forecast amounts"))};
        if (control == QLatin1String("subscriptions row"))
            return RowCells(*spending_->tableSubscriptions, 1);
        if (control == QLatin1String("breakdown row"))
            return RowCells(*spending_->breakdown->Table(), 1);
        if (control == QLatin1String("breakdown tab")) {
            QTabBar* tabs = spending_->breakdown->Tabs();
            // Draws the tab's rectangle in by 6 pixels at the sides and 4 above and below, clear
            // of its border.
            const QRect tab = tabs->tabRect(1).adjusted(6, 4, -6, -4);
            return {{tabs->mapTo(spending_, tab.topLeft()), tab.size()}};
        }
        const QHash<QString, QWidget*> controls{
            {"lblMonthly", spending_->lblMonthly},
            {"lblYearly", spending_->lblYearly},
            {"lblCounts", spending_->lblCounts},
            {"lblHeadlineNote", spending_->lblHeadlineNote},
            {"lblLeftOut", spending_->lblLeftOut},
            {"caption", spending_->breakdown->Caption()},
            {"btnSaveChart", spending_->btnSaveChart},
        };
        QWidget* widget = controls.value(control);
        return widget ? QList<QRect>{TextArea(widget)} : QList<QRect>{};
    }

private:
    // Beside the plot area, where the amounts stand, or under it, where the months do.
    QRect ChartTextArea(bool amounts) const
    {
        ForecastChart* view = spending_->forecastChart;
        QChart* chart = view->chart();
        // The plot area is in the chart's own coordinates and goes through the scene to the view.
        // With a plot from (60, 20) to (459, 219) and a line height of 16, the amounts are sought
        // from (2, 12) to (57, 227) and the months from (62, 222) to (457, 238). The half line
        // above and below takes in labels centred on the topmost and lowest ticks.
        const QRect plot = view->mapFromScene(chart->mapRectToScene(chart->plotArea())).boundingRect();
        const int line = view->fontMetrics().height();
        const QRect area = amounts
            ? QRect(QPoint(2, plot.top() - line / 2), QPoint(plot.left() - 3, plot.bottom() + line / 2))
            : QRect(QPoint(plot.left() + 2, plot.bottom() + 3), QPoint(plot.right() - 2, plot.bottom() + 3 + line));
        return {view->viewport()->mapTo(spending_, area.topLeft()), area.size()};
    }

    QList<QRect> RowCells(QTableView& table, int row) const
    {
        QList<QRect> cells;
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            const QRect cell = table.visualRect(table.model()->index(row, column)).adjusted(3, 3, -3, -3);
            // Cells cut off or scrolled out of view are skipped, since the grab does not show them
            // whole. With none left the list is empty and the test fails.
            if (table.viewport()->rect().contains(cell))
                cells.append({table.viewport()->mapTo(spending_, cell.topLeft()), cell.size()});
        }
        return cells;
    }

    WindowFixture<> fixture_{LocalDateTime{{2024, 3, 10}, 14 * 3600}};
    windowMain& main_ = *fixture_.window;
    // A child of the main window, which deletes it; null when the action opened none.
    windowSpending* spending_ = nullptr;
};

// Builds the scene under the palette the application has at that moment. Just the theme change
// case needs the name, to work out which palette to start from. An unknown window gives null,
// which the test checks.
std::unique_ptr<Scene> MakeScene(const QString& window, const QString& palette)
{
    if (window == QLatin1String("main"))
        return std::make_unique<MainScene>();
    if (window == QLatin1String("add dialog"))
        return std::make_unique<AddDialogScene>();
    if (window == QLatin1String("about"))
        return std::make_unique<AboutScene>();
    if (window == QLatin1String("about after a theme change"))
        return AboutScene::AfterThemeChange(PaletteNamed(palette),
                                            PaletteNamed(palette == QLatin1String("dark") ? "light" : "dark"));
    if (window == QLatin1String("terms"))
        return std::make_unique<TermsScene>();
    if (window == QLatin1String("spending"))
        return std::make_unique<SpendingScene>();
    return nullptr;
}

QString Hex(QRgb colour)
{
    return QColor(colour).name();
}

}  // namespace

// Every text of the windows reads on what is behind it, under a dark theme and a light one:
// measured on the rendered pixels, at least 4.5:1 by the WCAG formula.
class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void textReadsOnItsBackground_data();
    void textReadsOnItsBackground();
};

// Runs once, before any row. The style comes first because the light palette is taken from it, and
// an unknown style name fails here.
void TestContrast::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0.2.0"));
    QVERIFY(QApplication::setStyle(QStringLiteral("Fusion")));
}

// Runs after every row, failed ones too, so that a dark palette does not leak into the next.
void TestContrast::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// Makes 70 rows for each of the two palettes, 140 in all; the main window has 28 of them, as its
// nine buttons are measured both enabled and disabled. A control added here also needs an entry in
// its scene's Areas.
void TestContrast::textReadsOnItsBackground_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");

    const QStringList buttons{"btnLoad",        "btnSave",  "button_addSub", "button_editSub", "button_removeSub",
                              "btnSaveToExcel", "btnPrint", "btnPDF",        "btnAbout"};
    QStringList mainControls{"striped row", "plain row",   "selected row", "header",     "lblStillDue",
                             "lblDueNext",  "txtStillDue", "txtDueNext",   "lblWorking", "popRecordsShowing"};
    mainControls += buttons;
    for (const QString& button : buttons)
        mainControls.append(button + " disabled");
    const QList<std::pair<QString, QStringList>> windows{
        {"main", mainControls},
        {"add dialog",
         {"label_name", "label_type", "label_platform", "label_paymentGateway", "label_cost", "label_billingCycle",
          "label_purchaseDate", "label_autoRenews", "label_expires", "input_name", "input_type", "input_platform",
          "input_paymentGateway", "input_cost", "input_billingCycle", "input_purchaseDate", "input_autoRenews",
          "input_expires", "btn_add", "btn_cancel"}},
        {"about", {"lblProgramName", "lblVersionNumber", "lblCopywrite", "btnLicense", "lblLink", "Button1"}},
        {"about after a theme change", {"lblProgramName", "lblLink"}},
        {"terms", {"txtLicense", "btnOK"}},
        {"spending",
         {"lblMonthly", "lblYearly", "lblCounts", "lblHeadlineNote", "lblLeftOut", "btnSaveChart", "forecast amounts",
          "forecast months", "breakdown tab", "breakdown row", "caption", "subscriptions row"}},
    };
    for (const char* palette : {"dark", "light"})
        for (const auto& [window, controls] : windows)
            for (const QString& control : controls)
                QTest::addRow("%s / %s / %s", palette, qPrintable(window), qPrintable(control))
                    << QString::fromLatin1(palette) << window << control;
}

void TestContrast::textReadsOnItsBackground()
{
    QFETCH(QString, palette);
    QFETCH(QString, window);
    QFETCH(QString, control);
    const QPalette colours = PaletteNamed(palette);
    // Set before the scene is made, so that the windows are built with these colours.
    QApplication::setPalette(colours);

    const std::unique_ptr<Scene> scene = MakeScene(window, palette);
    QVERIFY(scene);
    QVERIFY(QTest::qWaitForWindowExposed(&scene->Window()));
    const QList<QRect> areas = scene->Areas(control);
    QVERIFY2(!areas.isEmpty(), qPrintable(control + " not found"));
    const QImage shot = scene->Window().grab().toImage();

    // A selection shows the theme's own pair, which the light Fusion theme sets below 4.5:1;
    // the list must keep that pair, give or take the thin strokes of smoothed text.
    const double required = control == QLatin1String("selected row")
        ? std::min(Required, SmoothingAllowance * Contrast(colours.color(QPalette::Highlight).rgb(),
                                                           colours.color(QPalette::HighlightedText).rgb()))
        : Required;
    for (const QRect& area : areas) {
        // Guards Read, which takes pixels without checking them against the image's edges.
        QVERIFY2(!area.isEmpty() && shot.rect().contains(area), qPrintable(control + " lies outside its window"));
        const Reading reading = Read(shot, area);
        QVERIFY2(reading.contrast >= required,
                 qPrintable(QStringLiteral("%1 on %2 is %3:1, less than %4:1")
                                .arg(Hex(reading.text), Hex(reading.background))
                                .arg(reading.contrast, 0, 'f', 2)
                                .arg(required, 0, 'f', 2)));
    }
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it.
QTEST_MAIN(TestContrast)
#include "tst_Contrast.moc"
