/*
 * Supplies one shared DeferredFeatures object, made by the first Get that succeeds and handed out
 * again by later calls. Get prefers a maker registered through Link and otherwise loads the module
 * from the first of two folders that has it. A static here owns the object, so callers of Get must
 * not delete it, whereas LoadFrom gives its caller a separate one.
 */
#include "DeferredFeaturesLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace DeferredFeaturesLoader {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DeferredFeaturesLoader", text);
}

// Ready even when Link is called from another file's static initialiser, because the variable is
// set up on first use.
Make& linked()
{
    static Make make = nullptr;
    return make;
}

std::unique_ptr<DeferredFeatures>& loaded()
{
    static std::unique_ptr<DeferredFeatures> features;
    return features;
}

// Where an installed program or one in its build folder keeps the module. Only folders fixed
// by the program's own place are searched, never the working folder or the environment.
QStringList moduleFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.path(), QDir::cleanPath(programFolder.filePath(QStringLiteral(VANTRELL_MODULE_FROM_PROGRAM)))};
}

std::unique_ptr<DeferredFeatures> load(const QString& folder, QString& error)
{
    const QString path = QDir(folder).filePath(QStringLiteral(VANTRELL_MODULE_FILE));
    // Kept loaded for the rest of the run: windows made by its code may outlive any caller.
    QLibrary library(path);
    if (!library.load()) {
        error = library.errorString();
        return nullptr;
    }
    const auto create = reinterpret_cast<CreateDeferredFeatures>(library.resolve(VANTRELL_DEFERRED_FEATURES_ENTRY));
    if (!create) {
        error = tr("%1 is not this program's module.").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    // Null means the module was built with another Revision, so its virtual functions may not line
    // up with this program's.
    std::unique_ptr<DeferredFeatures> features(create(DeferredFeatures::Revision));
    if (!features)
        error = tr("%1 belongs to another version of the program.").arg(QDir::toNativeSeparators(path));
    return features;
}

}  // namespace

bool Link(Make make)
{
    linked() = make;
    return true;
}

DeferredFeatures* Get(QString& error)
{
    if (!loaded() && linked())
        loaded().reset(linked()());
    // A failed attempt is not remembered, so the next Get searches again.
    if (!loaded()) {
        const QStringList folders = moduleFolders();
        QString reason;
        for (const QString& folder : folders) {
            if (!QDir(folder).exists(QStringLiteral(VANTRELL_MODULE_FILE)))
                continue;
            // The first folder holding the file decides: if loading fails there, the second is not
            // tried.
            loaded() = load(folder, reason);
            break;
        }
        if (!loaded()) {
            // Empty when neither folder held the file, so load never ran to give a reason.
            if (reason.isEmpty())
                reason = tr("%1 was not found beside the program or in %2.")
                             .arg(QStringLiteral(VANTRELL_MODULE_FILE), QDir::toNativeSeparators(folders.back()));
            error = tr("The exports, printing and the spending window could not be loaded: %1\n\n"
                       "Installing the program again should mend this.")
                        .arg(reason);
        }
    }
    return loaded().get();
}

std::unique_ptr<DeferredFeatures> LoadFrom(const QString& folder, QString& error)
{
    return load(folder, error);
}

}  // namespace DeferredFeaturesLoader
