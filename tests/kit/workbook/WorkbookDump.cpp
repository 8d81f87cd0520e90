/*
 * Runs a Python script on a workbook in a separate process and turns the JSON it prints into a
 * WorkbookDump. RunReader blocks until the script ends and throws with its error output if it
 * fails; Read then copies the JSON into the dump, one section after another.
 */
#include "WorkbookDump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <stdexcept>

namespace {

QByteArray RunReader(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral(WORKBOOK_READER_PYTHON),
                 {QStringLiteral(WORKBOOK_READER_SCRIPT), path});
    // Waits without a limit; the default would give up after 30 seconds and could leave the output
    // incomplete.
    reader.waitForFinished(-1);
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        throw std::runtime_error("The workbook reader failed on " + path.toStdString() + ": "
                                 + reader.readAllStandardError().toStdString()
                                 + reader.errorString().toStdString());
    }
    return reader.readAllStandardOutput();
}

}  // namespace

WorkbookDump WorkbookDump::Read(const QString& path)
{
    const QJsonObject found = QJsonDocument::fromJson(RunReader(path)).object();
    WorkbookDump dump;
    for (const QJsonValue name : found[QStringLiteral("sheets")].toArray())
        dump.sheets_ << name.toString();
    for (const QJsonValue entry : found[QStringLiteral("cells")].toArray()) {
        const QJsonObject cell = entry.toObject();
        QStringList borders;
        for (const QJsonValue side : cell[QStringLiteral("borders")].toArray())
            borders << side.toString();
        // The key is column first, then row, the order in which HasCell and CellAt look it up.
        dump.cells_.insert({cell[QStringLiteral("column")].toInt(), cell[QStringLiteral("row")].toInt()},
                           {cell[QStringLiteral("text")].toString(), cell[QStringLiteral("type")].toString(),
                            cell[QStringLiteral("bold")].toBool(), borders});
    }
    const QJsonObject widths = found[QStringLiteral("widths")].toObject();
    // JSON object keys are texts, so column "10" becomes 10 here.
    for (auto width = widths.begin(); width != widths.end(); ++width)
        dump.widths_.insert(width.key().toInt(), width.value().toDouble());
    dump.cellStyles_ = found[QStringLiteral("cellStyles")].toInt();
    // Parts come as an array because a QJsonObject sorts its keys, which would lose the archive's
    // order.
    for (const QJsonValue entry : found[QStringLiteral("parts")].toArray()) {
        const QJsonObject part = entry.toObject();
        dump.parts_.append({part[QStringLiteral("name")].toString(), part[QStringLiteral("text")].toString().toUtf8()});
    }
    return dump;
}
