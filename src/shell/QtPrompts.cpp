/*
 * Puts the program's questions to the user in modal Qt dialogs placed over parent_. Each call
 * waits for the dialog to close and turns the result into a plain value; an empty file name means
 * that nothing was chosen.
 */
#include "QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QString QtPrompts::OpenFileName(const FileType& type)
{
    return QFileDialog::getOpenFileName(parent_, QString(), QString(), type.filter());
}

QString QtPrompts::SaveFileName(const FileType& type, const QString& proposedName)
{
    QFileDialog dialog(parent_, QString(), QString(), type.filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The extension carries a dot and the suffix needs none: ".msd" becomes "msd", which the
    // dialog adds to a name typed without an extension.
    dialog.setDefaultSuffix(type.extension.mid(1));
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtPrompts::Message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent_);
    box.exec();
}

Prompts::UnsavedChoice QtPrompts::AskUnsavedChanges()
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QObject::tr("The subscriptions have changes that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setInformativeText(QObject::tr("Do you want to save them first?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    // Escape and closing the box end up here as well, so giving no answer counts as Cancel.
    default:
        return UnsavedChoice::Cancel;
    }
}

bool QtPrompts::ChoosePrinter(QPrinter& printer)
{
    // The dialog works on the caller's printer itself, so the choices need no copying back.
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}
