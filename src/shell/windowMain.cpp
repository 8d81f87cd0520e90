#include "windowMain.h"

#include "AnchorLayout.h"
#include "CustomButton.h"
#include "DataFileReader.h"
#include "DataFileWriter.h"
#include "EventPass.h"
#include "ExcelExport.h"
#include "FileType.h"
#include "FittedFont.h"
#include "Helpers.h"
#include "ListViews.h"
#include "PdfExport.h"
#include "PdfPreviewControl.h"
#include "PrintedReport.h"
#include "PrinterSetupFile.h"
#include "ReadCommandLine.h"
#include "RollForward.h"
#include "VantrellSubscriptions.h"
#include "winAbout.h"
#include "windowAddSub.h"
#include "windowEditSub.h"
#include "window_PDFView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>

#include <algorithm>

namespace {

constexpr QSize DesignSize(1064, 600);
constexpr Qt::Edges LeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges RightBottom = Qt::RightEdge | Qt::BottomEdge;
constexpr std::size_t NamesInMessage = 10;

// Sizes are given in the window's own units, so a caption fits its box on any screen.
QFont boldFont(const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

QString namesList(const std::vector<std::string>& names)
{
    QStringList shown;
    for (std::size_t i = 0; i < names.size() && i < NamesInMessage; ++i)
        shown.append(names[i].empty() ? QObject::tr("(no name)") : QString::fromStdString(names[i]));
    QString list = shown.join(QStringLiteral(", "));
    if (names.size() > NamesInMessage)
        list += QObject::tr(" and %1 more").arg(names.size() - NamesInMessage);
    return list;
}

QDate toQDate(const CalendarDate& date)
{
    return QDate(date.year, date.month, date.day);
}

}  // namespace

windowMain::windowMain(Clock& clock, Prompts& prompts, QWidget* parent)
    : QWidget(parent), clock_(clock), prompts_(prompts)
{
    setWindowTitle(VantrellSubscriptions::ProductName());
    resize(DesignSize);
    setMinimumSize(1064, 400);
    setMaximumSize(32000, 32000);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(background);
    setAutoFillBackground(true);
    createControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

windowMain::~windowMain() = default;

void windowMain::createControls()
{
    auto* layout = new AnchorLayout(this, DesignSize);

    listBox_subs = new ReportDataListBox(this);
    listBox_subs->Header().PaintHeaderContent = [this](QPainter& painter, int column, const QRect& rect) {
        return listBox_subs_PaintHeaderContent(painter, column, rect);
    };
    listBox_subs->Cells().PaintCellBackground = [this](QPainter& painter, int row, int column, const QRect& rect) {
        return listBox_subs_PaintCellBackground(painter, row, column, rect);
    };
    listBox_subs->Cells().CellKeyDown = [this](int row, int column, int key, Qt::KeyboardModifiers modifiers) {
        return listBox_subs_CellKeyDown(row, column, key, modifiers);
    };
    layout->addWidget(listBox_subs, {0, 0, 1064, 513}, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    lblWorking = new QLabel(tr("WORKING"), this);
    lblWorking->setFont(boldFont(font(), 22));
    lblWorking->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblWorking->setAlignment(Qt::AlignCenter);
    lblWorking->hide();
    layout->addWidget(lblWorking, {929, 517, 123, 63}, RightBottom);

    auto makeTotal = [this, layout](const QString& caption, const QString& accessibleName, QRect labelGeometry,
                                    QRect fieldGeometry, QLabel*& label, QLineEdit*& field) {
        label = new QLabel(caption, this);
        label->setFont(boldFont(font(), 12));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field = new QLineEdit(QStringLiteral("$0.00"), this);
        field->setFont(boldFont(font(), 12));
        field->setAlignment(Qt::AlignCenter);
        field->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
        field->setAccessibleName(accessibleName);
        label->setBuddy(field);
        layout->addWidget(label, labelGeometry, RightBottom);
        layout->addWidget(field, fieldGeometry, RightBottom);
    };
    makeTotal(tr("Still due this month:"), tr("Still due this month"), {671, 526, 126, 20}, {817, 525, 102, 22},
              lblStillDue, txtStillDue);
    makeTotal(tr("Due next month:"), tr("Due next month"), {671, 559, 125, 20}, {817, 559, 102, 22}, lblDueNext,
              txtDueNext);

    const QColor green(128, 255, 128), cyan(128, 255, 255), red(255, 128, 128), yellow(255, 255, 128),
        white(255, 255, 255);
    auto makeButton = [this, layout](const QString& caption, QColor fill, QRect geometry, void (windowMain::*handler)()) {
        auto* button = new CustomButton(caption, fill, this);
        layout->addWidget(button, geometry, LeftBottom);
        connect(button, &QAbstractButton::clicked, this, handler);
        return button;
    };
    btnLoad = makeButton(tr("Load Data"), green, {20, 517, 80, 32}, &windowMain::btnLoad_Pressed);
    btnSave = makeButton(tr("Save Data"), green, {20, 558, 80, 32}, &windowMain::btnSave_Pressed);
    button_addSub = makeButton(tr("Add Subscription"), green, {112, 517, 124, 32}, &windowMain::button_addSub_Pressed);
    button_editSub = makeButton(tr("Edit Subscription"), cyan, {112, 558, 124, 32}, &windowMain::button_editSub_Pressed);
    button_editSub->setDisabledTextColor(QColor(192, 192, 192));
    button_removeSub =
        makeButton(tr("Delete Subscription"), red, {248, 518, 124, 32}, &windowMain::button_removeSub_Pressed);
    btnSaveToExcel = makeButton(tr("Export To Excel"), yellow, {248, 558, 124, 32}, &windowMain::btnSaveToExcel_Pressed);
    btnPrint = makeButton(tr("Print"), yellow, {384, 517, 124, 32}, &windowMain::btnPrint_Pressed);
    btnPDF = makeButton(tr("Export to PDF"), yellow, {384, 558, 124, 32}, &windowMain::btnPDF_Pressed);
    btnAbout = makeButton(tr("About"), white, {520, 558, 132, 32}, &windowMain::btnAbout_Pressed);

    layout->activate();  // places the controls at their design sizes, which the captions must fit
    FitCaptionsTogether({btnLoad, btnSave, button_addSub, button_editSub, button_removeSub, btnSaveToExcel, btnPrint, btnPDF,
                 btnAbout},
                CustomButton::ArcSize / 2);
    FitCaptionsTogether({lblStillDue, lblDueNext}, 0);

    popRecordsShowing = new QComboBox(this);
    popRecordsShowing->addItems({tr("Show All"), tr("Due Next Month"), tr("Due This Month")});
    popRecordsShowing->setFont(boldFont(font(), 12));
    popRecordsShowing->setAccessibleName(tr("Records showing"));
    layout->addWidget(popRecordsShowing, {520, 521, 132, 25}, LeftBottom);
    connect(popRecordsShowing, &QComboBox::activated, this, &windowMain::popRecordsShowing_SelectionChanged);
}

void windowMain::Event_Opening()
{
    ReadCommandLine::CommandLineLoad();
    LoadFromArguments(ReadCommandLine::args);
}

void windowMain::LoadFromArguments(const QStringList& arguments)
{
    if (arguments.size() > 1)
        LoadSubsFromCommandLine(arguments.at(1));
}

void windowMain::AddSubsRow(const RecordPtr& record)
{
    listBox_subs->Model().AppendRow(record);
}

void windowMain::setWorking(bool working)
{
    lblWorking->setVisible(working);
    if (working)
        lblWorking->repaint();
}

bool windowMain::confirmDiscardingChanges()
{
    if (!UpdatedData)
        return true;
    switch (prompts_.AskUnsavedChanges()) {
    case Prompts::UnsavedChoice::Save:
        return SaveData();
    case Prompts::UnsavedChoice::Discard:
        return true;
    case Prompts::UnsavedChoice::Cancel:
        break;
    }
    return false;
}

void windowMain::LoadSubsFromFile()
{
    if (!confirmDiscardingChanges())
        return;
    setWorking(true);
    const QString path = prompts_.OpenFileName(FileTypeGroup1::Text());
    if (path.isEmpty()) {
        setWorking(false);
        return;
    }
    loadFile(path);
}

void windowMain::LoadSubsFromCommandLine(const QString& path)
{
    if (!confirmDiscardingChanges())
        return;
    setWorking(true);
    loadFile(path);
}

void windowMain::loadFile(const QString& path)
{
    // Open first: a file that cannot be read leaves the list as it was.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setWorking(false);
        prompts_.Message(tr("Error reading file: ") + file.errorString());
        return;
    }
    listBox_subs->Model().Clear();
    listBox_subs->ClearSortIndicator();
    RecordList().swap(SubsMasterData);

    SubscriptionTableModel& model = listBox_subs->Model();
    auto showLoaded = [this, &model](bool everything) {
        const auto shown = static_cast<std::size_t>(model.rowCount());
        const std::size_t loaded = SubsMasterData.size();
        // Rows join the list in growing steps, so a long file does not lay the list out
        // again a thousand times.
        if (loaded == shown || (!everything && loaded - shown < std::max(DataFileReader::BatchSize, shown / 4)))
            return;
        const auto first = SubsMasterData.cbegin() + static_cast<std::ptrdiff_t>(shown);
        std::size_t widest = 0;
        for (auto record = first; record != SubsMasterData.cend(); ++record)
            widest = std::max(widest, (*record)->size());
        model.WidenTo(static_cast<int>(widest));
        model.AppendRows(first, SubsMasterData.cend());
    };
    DataFileReader reader(SubsMasterData, [&showLoaded](RecordList::const_iterator first, RecordList::const_iterator last) {
        showLoaded(false);
        if (static_cast<std::size_t>(last - first) == DataFileReader::BatchSize)
            EventPass::Run();
    });
    QString error;
    try {
        std::vector<char> buffer(std::size_t(1) << 20);
        while (true) {
            const qint64 count = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
            if (count < 0)
                throw std::runtime_error(file.errorString().toStdString());
            if (count == 0)
                break;
            reader.Feed({buffer.data(), static_cast<std::size_t>(count)});
        }
        reader.Finish();
    } catch (const std::exception& failure) {
        reader.Abandon();
        error = QString::fromUtf8(failure.what());
    }
    showLoaded(true);
    file.close();
    setWorking(false);
    if (!error.isEmpty())
        prompts_.Message(tr("Error reading file: ") + error);
    popRecordsShowing->setCurrentIndex(0);
    UpdatedData = false;
    UpdateAll();
}

bool windowMain::SaveData()
{
    setWorking(true);
    const QString path = prompts_.SaveFileName(FileTypeGroup1::Text(), QStringLiteral("subs.txt"));
    if (path.isEmpty()) {
        setWorking(false);
        return false;
    }
    // Written beside the file and moved over it only when complete, so a failed save
    // keeps the previous file whole.
    QSaveFile file(path);
    try {
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error(file.errorString().toStdString());
        DataFileWriter::Write(
            SubsMasterData, static_cast<std::size_t>(listBox_subs->ColumnCount()), DataFileWriter::PlatformLineEnd,
            [&file](std::string_view bytes) {
                if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
                    throw std::runtime_error(file.errorString().toStdString());
            },
            EventPass::Run);
        if (!file.commit())
            throw std::runtime_error(file.errorString().toStdString());
    } catch (const std::exception& failure) {
        file.cancelWriting();
        setWorking(false);
        prompts_.Message(tr("Could not save file: ") + QString::fromUtf8(failure.what()));
        return false;
    }
    setWorking(false);
    UpdatedData = false;
    return true;
}

void windowMain::UpdateAll()
{
    const RollForward::Outcome rolled = RollForward::UpdateAll(
        SubsMasterData, static_cast<std::size_t>(listBox_subs->ColumnCount()), clock_.today());
    if (rolled.changed)
        UpdatedData = true;
    listBox_subs->Model().RecordsChanged();

    const Balances totals = showBalances();

    // A row the roll-forward could not read is unreadable for the totals as well.
    std::vector<std::string> skipped = rolled.skipped;
    for (const std::string& name : totals.skipped)
        if (std::find(skipped.begin(), skipped.end(), name) == skipped.end())
            skipped.push_back(name);
    reportSkipped(skipped, tr("their dates were not moved forward and they are left out of the totals"));
}

void windowMain::CalculateBalances()
{
    reportSkipped(showBalances().skipped, tr("they are left out of the totals"));
}

Balances windowMain::showBalances()
{
    Balances totals = Balances::Calculate(SubsMasterData, clock_.now());
    txtStillDue->setText(QStringLiteral("$") + QString::fromStdString(Helpers::FormatAmount(totals.stillDue)));
    txtDueNext->setText(QStringLiteral("$") + QString::fromStdString(Helpers::FormatAmount(totals.dueNext)));
    return totals;
}

void windowMain::reportSkipped(const std::vector<std::string>& names, const QString& what)
{
    if (names.empty())
        return;
    prompts_.Message(tr("The date or cost of these subscriptions cannot be read, so %1: %2.\n\n"
                        "Correct them with \"Edit Subscription\".")
                         .arg(what, namesList(names)));
}

void windowMain::showRows(RecordList rows)
{
    listBox_subs->Model().SetRows(std::move(rows));
    listBox_subs->ClearSortIndicator();
}

void windowMain::ShowAllSubs()
{
    showRows(SubsMasterData);
}

void windowMain::ApplyNextMonthFilter()
{
    showRows(ListViews::AroundNextMonth(SubsMasterData, clock_.today()));
}

void windowMain::ShowRemainingThisMonth()
{
    showRows(ListViews::RemainingThisMonth(SubsMasterData, clock_.today()));
}

void windowMain::RefreshList()
{
    showRows(SubsMasterData);
    popRecordsShowing->setCurrentIndex(0);  // the list shows every record again
    listBox_subs->viewport()->repaint();
}

void windowMain::RemoveSub()
{
    const int row = listBox_subs->SelectedRowIndex();
    if (row < 0) {
        prompts_.Message(tr("Select a subscription to delete."));
        return;
    }
    const RecordPtr record = listBox_subs->Model().Record(row);
    const auto entry = std::find(SubsMasterData.begin(), SubsMasterData.end(), record);
    if (entry != SubsMasterData.end())
        SubsMasterData.erase(entry);
    listBox_subs->Model().RemoveRow(row);
    UpdatedData = true;
    CalculateBalances();
    // The next row takes the selection, so Delete can go on down the list.
    listBox_subs->SelectRow(std::min(row, listBox_subs->RowCount() - 1));
}

void windowMain::btnLoad_Pressed()
{
    LoadSubsFromFile();
}

void windowMain::btnSave_Pressed()
{
    SaveData();
}

void windowMain::button_addSub_Pressed()
{
    setWorking(true);
    NewWindowAddSub();
    UpdateAll();
    setWorking(false);
}

void windowMain::NewWindowAddSub()
{
    windowAddSub dialog(*this);
    dialog.exec();
}

void windowMain::button_editSub_Pressed()
{
    const int row = listBox_subs->SelectedRowIndex();
    if (row < 0) {
        prompts_.Message(tr("Select a row first."));
        return;
    }
    const RecordPtr record = listBox_subs->Model().Record(row);
    if (!record) {
        prompts_.Message(tr("Data mismatch\u2014reload required."));
        return;
    }
    QString* const edits[] = {&Edit_Name,        &Edit_Type,           &Edit_Platform,
                              &Edit_PaymentGateway, &Edit_Cost,        &Edit_BillingCycle,
                              &Edit_LastPaymentDate, &Edit_AutoRenews, &Edit_Expires};
    for (std::size_t key = 0; key < std::size(edits); ++key) {
        const std::string_view text = record->field(key);
        *edits[key] = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    windowEditSub dialog(*this);
    if (dialog.exec() == QDialog::Accepted) {
        // The row's record is the master list's own entry, so it keeps its place there.
        for (std::size_t key = 0; key < std::size(edits); ++key)
            record->setField(key, edits[key]->toStdString());
        RefreshList();
        listBox_subs->SelectRow(static_cast<int>(
            std::find(SubsMasterData.begin(), SubsMasterData.end(), record) - SubsMasterData.begin()));
        UpdatedData = true;
    }
    CalculateBalances();
}

void windowMain::button_removeSub_Pressed()
{
    RemoveSub();
}

void windowMain::btnSaveToExcel_Pressed()
{
    const QString path = prompts_.SaveFileName(FileTypeGroup2::Excel(), QString());
    if (path.isEmpty())
        return;
    try {
        ExcelExport::Write(path, listBox_subs->Model(), txtStillDue->text(), txtDueNext->text(),
                           QString::fromStdString(Helpers::FormatDate(clock_.today())));
    } catch (const std::exception& failure) {
        prompts_.Message(tr("Could not export to Excel: ") + QString::fromUtf8(failure.what()));
    }
}

void windowMain::btnPrint_Pressed()
{
    QPrinter printer(QPrinter::HighResolution);
    try {
        PrinterSetupFile::Read(QDir::current().filePath(QStringLiteral("PrinterSetup.txt")),
                               QPrinterInfo::availablePrinterNames())
            .ApplyTo(printer);
    } catch (const std::exception& failure) {
        prompts_.Message(QString::fromUtf8(failure.what()) + tr("\n\nPrinting goes on with the default settings."));
    }
    prompts_.Message(tr("Ensure that your printer's orientation is set to landscape mode."));
    if (!prompts_.ChoosePrinter(printer))
        return;
    if (!PrintedReport::Print(*listBox_subs, printer, toQDate(clock_.today()))) {
        // Printing into a file has no printer name; the file is what the user chose.
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        prompts_.Message(tr("The report could not be printed to \"%1\".").arg(target));
    }
}

void windowMain::btnPDF_Pressed()
{
    const QString path = prompts_.SaveFileName(FileTypeGroup3::MyPDF(), QStringLiteral("Ra Divizevivaved"));
    if (path.isEmpty())
        return;
    try {
        PdfExport::Write(path, *listBox_subs, toQDate(clock_.today()));
    } catch (const std::exception& failure) {
        prompts_.Message(tr("Could not export to PDF: ") + QString::fromUtf8(failure.what()));
        return;
    }
    window_PDFView* preview = window_PDFView::Instance();
    preview->PdfPreviewControl1()->LoadFile(path);
    preview->show();
    preview->raise();
    preview->activateWindow();
}

void windowMain::btnAbout_Pressed()
{
    try {
        winAbout::Instance().Show();
    } catch (const std::exception& failure) {
        prompts_.Message(QString::fromUtf8(failure.what()));
    }
}

void windowMain::popRecordsShowing_SelectionChanged(int index)
{
    switch (index) {
    case 0:
        ShowAllSubs();
        break;
    case 1:
        ApplyNextMonthFilter();
        break;
    case 2:
        ShowRemainingThisMonth();
        break;
    default:
        break;
    }
}

bool windowMain::listBox_subs_CellKeyDown(int row, int column, int key, Qt::KeyboardModifiers modifiers)
{
    const bool backwards = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    if (key == Qt::Key_Tab && !backwards && column < 8)
        listBox_subs->EditCell(row, column + 1);
    else if (backwards && column > 0)
        listBox_subs->EditCell(row, column - 1);
    return false;
}

bool windowMain::listBox_subs_PaintHeaderContent(QPainter& painter, int, const QRect& rect)
{
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.fillRect(rect, QColor(224, 224, 224));
    return false;
}

bool windowMain::listBox_subs_PaintCellBackground(QPainter& painter, int row, int, const QRect& rect)
{
    if (row % 2 == 0)
        painter.fillRect(rect, QColor(244, 254, 244));
    return false;
}

void windowMain::closeEvent(QCloseEvent* event)
{
    if (!confirmDiscardingChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}
