#include "QtPrompts.h"

#include "CycleDialog.h"
#include "VantrellSubscriptions.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace {

const QString LastFolderKey = QStringLiteral("lastFolder");

QString lastFolder()
{
    return QSettings().value(LastFolderKey).toString();
}

QString remembered(const QString& chosen)
{
    // Cancelling gives an empty text, which names no folder, so the last one is kept. Choosing
    // /home/a/subs.csv stores /home/a.
    if (!chosen.isEmpty())
        QSettings().setValue(LastFolderKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

}  // namespace

QString QtPrompts::OpenFileName(const FileType& type)
{
    return remembered(QFileDialog::getOpenFileName(parent_, QString(), lastFolder(), type.filters()));
}

QString QtPrompts::SaveFileName(const FileType& type, const QString& proposedName)
{
    QFileDialog dialog(parent_, QString(), lastFolder(), type.filters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(type.extension.mid(1));
    // A name typed without an extension takes the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &type](const QString& filter) {
        // The filter for every file matches no type, so the suffix set before stays. The captured
        // references hold because exec() below returns before dialog or type goes away.
        if (const FileType* chosen = type.withFilter(filter))
            dialog.setDefaultSuffix(chosen->extension.mid(1));
    });
    // A bare name goes in the last folder used; a whole path is where that file is.
    if (!proposedName.isEmpty())
        dialog.selectFile(QFileInfo(proposedName).isAbsolute() || lastFolder().isEmpty()
                              ? proposedName
                              : QDir(lastFolder()).filePath(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return remembered(dialog.selectedFiles().constFirst());
}

void QtPrompts::Message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, VantrellSubscriptions::ProductName(), text, QMessageBox::Ok, parent_);
    // Messages quote names and file lines as written; markup in them must not become a link.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Prompts::UnsavedChoice QtPrompts::AskUnsavedChanges()
{
    QMessageBox box(QMessageBox::Warning, VantrellSubscriptions::ProductName(),
                    QObject::tr("The subscriptions have changes that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setInformativeText(QObject::tr("Do you want to save them first?"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the window's close button also count as Cancel, so the default case takes in each
    // way out that is not a plain Save or Discard.
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    default:
        return UnsavedChoice::Cancel;
    }
}

bool QtPrompts::AskOverwriteChangedFile()
{
    QMessageBox box(QMessageBox::Warning, VantrellSubscriptions::ProductName(),
                    QObject::tr("The file was changed by another program since it was loaded. Overwrite it?"),
                    QMessageBox::Cancel, parent_);
    QPushButton* overwrite = box.addButton(QObject::tr("Overwrite"), QMessageBox::DestructiveRole);
    // With Cancel as the default, pressing Enter does not overwrite the other program's changes.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // A button added with its own text has no standard code for exec() to return, so the click is
    // told by the button's pointer, which box owns.
    return box.clickedButton() == overwrite;
}

bool QtPrompts::AskReloadChangedFile(const QString& path)
{
    // Asked once the window is back in front, perhaps long after the write: it names the file.
    QMessageBox box(QMessageBox::Question, VantrellSubscriptions::ProductName(),
                    QObject::tr("%1 was changed by another program. Load it again?").arg(QFileInfo(path).fileName()),
                    QMessageBox::Cancel, parent_);
    // A file's name is text, whatever markup it looks like.
    box.setTextFormat(Qt::PlainText);
    QPushButton* reload = box.addButton(QObject::tr("Load Again"), QMessageBox::AcceptRole);
    box.setDefaultButton(reload);
    box.exec();
    return box.clickedButton() == reload;
}

bool QtPrompts::ChoosePrinter(QPrinter& printer)
{
    // The dialog works on the caller's printer itself, so after true the chosen settings are
    // already in it.
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtPrompts::AskText(const QString& question, const QString& proposed)
{
    // An empty line accepted and a cancelled dialog both give an empty text; this flag tells them
    // apart.
    bool accepted = false;
    const QString text = QInputDialog::getText(parent_, VantrellSubscriptions::ProductName(), question,
                                               QLineEdit::Normal, proposed, &accepted);
    return accepted ? std::optional<QString>(text) : std::nullopt;
}

std::optional<BillingCycle::Counted> QtPrompts::AskBillingCycle()
{
    // Asked from the add or edit dialog, so it opens over that one.
    QWidget* over = QApplication::activeModalWidget();
    // With no modal dialog open the active one is null, and parent_ is used instead.
    CycleDialog dialog(over ? over : parent_.data());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Cycle();
}
