/*
 * Checks that a write through SafeWrite either puts the whole new file in place or leaves the old
 * one as it was, with no temporary file left over. Most tests run once for each entry point,
 * ToDevice and ToPath, by way of Write() and the rows that AddForEachWay makes. Each row gets a
 * fresh folder from init(), arranges files and links in it, writes, and then compares contents,
 * permissions and the full list of names. DiskSync is replaced where the order of syncs or a
 * failed one matters, and a forked process plays the part of a save that is killed or still
 * running.
 */
#include "DiskSync.h"
#include "SafeWrite.h"

#include "../support/SmallDisk.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The entry point under test: Device calls SafeWrite::ToDevice, Path calls SafeWrite::ToPath.
enum class Way { Device, Path };

// Builds what is in the folder before the write.
using Arrange = std::function<void(const QDir& folder)>;

const QByteArray OldBytes = "the older file\n";
const QByteArray NewBytes = "the new file\n";

// Has to return void, because the QVERIFY and QCOMPARE macros leave the function with a plain
// return. After a failure here the test is marked as failed, but its caller still runs on.
void WriteFile(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    // Set after the writing, for two reasons: the umask would cut down a mode given at creation,
    // and a mode such as 0444 would stop a later open for writing.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // The odd text keeps a file that cannot be opened apart from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

mode_t ModeOf(const QString& path)
{
    struct stat status {};
    // The mask drops the file type bits and keeps the permissions along with the set-user,
    // set-group and sticky bits. stat follows links, so for a link this is the mode of the file
    // behind it. A failed stat gives 0.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The target is stored as given. A relative one is resolved from the folder that holds the link,
// not from the working folder of the test.
void Link(const QDir& folder, const QString& name, const QString& target)
{
    std::filesystem::create_symlink(target.toStdString(), folder.filePath(name).toStdString());
}

// Every name in the folder and the folders below it, links not followed.
QStringList Tree(const QString& root)
{
    QStringList names;
    // The iterator also returns names that start with a dot, so a hidden temporary file left
    // behind shows up in the comparisons.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.toStdString()))
        names << QString::fromStdString(entry.path().lexically_relative(root.toStdString()).string());
    // The iterator gives no fixed order, so the names are sorted; expected lists must be written
    // in sorted order too.
    names.sort();
    return names;
}

// Writes the bytes either way: as a device, or as a writer that opens the path itself.
void Write(Way way, const QString& destination, const QByteArray& bytes)
{
    if (way == Way::Device) {
        SafeWrite::ToDevice(destination, [&](QIODevice& device) { device.write(bytes); });
        return;
    }
    SafeWrite::ToPath(destination, [&](const QString& temporaryPath) {
        QFile file(temporaryPath);
        // QFile buffers what it is given, so a write can look complete and still fail later. The
        // flush brings such a failure out while the writer can still throw.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
    });
}

// A save by another process, stopped half way through its writing until it is let go on
// or killed.
class SaveElsewhere {
public:
    // Returns once the child is in the middle of its save: the child writes the new bytes to the
    // device, sends one byte through started_, and then blocks reading goOn_, while the parent
    // waits for that byte. No sleeping is needed to hit the right moment.
    explicit SaveElsewhere(const QString& destination)
    {
        // The pipes must exist before the fork so that both processes hold their ends.
        if (::pipe(started_) != 0 || ::pipe(goOn_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            // The child has to end by _exit on every path. If it returned from here it would run
            // the rest of the test a second time, and its copy of the temporary folder object
            // would delete the folder under the parent.
            try {
                SafeWrite::ToDevice(destination, [this](QIODevice& device) {
                    device.write(NewBytes);
                    char signal = 's';
                    [[maybe_unused]] const auto told = ::write(started_[1], &signal, 1);
                    [[maybe_unused]] const auto heard = ::read(goOn_[0], &signal, 1);
                });
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        char signal = 0;
        if (child_ > 0 && ::read(started_[0], &signal, 1) != 1)
            child_ = -1;
    }
    ~SaveElsewhere()
    {
        // A test that fails early returns without ending the child, which would otherwise stay
        // blocked on its pipe.
        if (child_ > 0)
            Kill();
    }
    // Two copies would both try to kill and reap the same process.
    SaveElsewhere(const SaveElsewhere&) = delete;
    SaveElsewhere& operator=(const SaveElsewhere&) = delete;

    bool Writing() const { return child_ > 0; }

    // Call this only while Writing() is true: with child_ at -1, kill would signal every process
    // this user may signal. The wait makes sure the child is gone, and its open files closed,
    // before the test looks at the folder.
    void Kill()
    {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

    // Whether the save then ended well.
    bool GoOn()
    {
        const char signal = 'g';
        int status = 0;
        // The byte must go out before the wait, as the child does not end until it has read it.
        const bool finished = ::write(goOn_[1], &signal, 1) == 1 && ::waitpid(child_, &status, 0) == child_;
        // Marks the child as dealt with, so the destructor does not kill a process number that may
        // by now belong to another process.
        child_ = -1;
        // The exit code means something only after a normal exit. It is 0 when ToDevice returned
        // and 1 when it threw.
        return finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    // In both pipes index 0 is the end to read from and index 1 the end to write to.
    int started_[2] = {-1, -1};
    int goOn_[2] = {-1, -1};
    pid_t child_ = -1;
};

mode_t UsualMode()
{
    // The mask can only be read by setting another, so it is 0 for a moment and then put back.
    // With a mask of 022 the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// Lets Way and Arrange be columns of a Qt Test table. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Arrange)

class SafeWriteTest : public QObject {
    Q_OBJECT

private:
    QString PathOf(const QString& name) const { return folder_->filePath(name); }
    QDir Folder() const { return QDir(folder_->path()); }

    // What a sync was about to put on the disk, and what the destination held at that moment.
    QString Described(DiskSync::Step step, const QString& path, const QString& destination) const
    {
        QString synced;
        if (step == DiskSync::Step::FileData) {
            // The temporary file's name is not known beforehand, so a name ending in .part is
            // replaced by a fixed text that the test can compare. Another path is shown as it is
            // and would make the comparison fail.
            const QString name = QFileInfo(path).fileName().endsWith(".part") ? QStringLiteral("the new file") : path;
            synced = "data of " + name + ": " + Contents(path);
        } else {
            // Compared in canonical form, since the temporary folder may itself be reached through
            // a link.
            const bool ours = QFileInfo(path).canonicalFilePath() == QFileInfo(folder_->path()).canonicalFilePath();
            synced = "entries of " + (ours ? QStringLiteral("the folder") : path);
        }
        return synced + " | target: " + Contents(destination);
    }

    // Optional so that init() can build a new one for each row; emplace destroys the one before,
    // which removes its folder.
    std::optional<QTemporaryDir> folder_;

    // Adds two rows for one case, named "NAME, as a device" and "NAME, by path". The fold streams
    // the way first and then the columns in order, so a table that uses this must declare its way
    // column first. With no further columns the row holds the way alone.
    static void AddForEachWay(const char* name, auto&&... columns)
    {
        ((QTest::addRow("%s, as a device", name) << Way::Device) << ... << columns);
        ((QTest::addRow("%s, by path", name) << Way::Path) << ... << columns);
    }

private slots:
    void init()
    {
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }
    // Runs after each row, a failed one too. A replacement set by a test captures that test's
    // locals by reference and must not outlive it.
    void cleanup() { DiskSync::ReplaceForTests({}); }

    void writesTheFileTheUserMeant_data();
    void writesTheFileTheUserMeant();
    void failsLeavingEverythingAsItWas_data();
    void failsLeavingEverythingAsItWas();
    void aWriterThatGivesUpLeavesTheOldFile_data();
    void aWriterThatGivesUpLeavesTheOldFile();
    void namesTheReasonOfAFullDisk_data();
    void namesTheReasonOfAFullDisk();
    void aReplacedFileKeepsItsOwner();
    void syncsTheDataThenRenamesThenSyncsTheFolder_data();
    void syncsTheDataThenRenamesThenSyncsTheFolder();
    void aFailedSyncLeavesTheOldFile_data();
    void aFailedSyncLeavesTheOldFile();
    void removesWhatKilledSavesLeftOnly_data();
    void removesWhatKilledSavesLeftOnly();
};

void SafeWriteTest::writesTheFileTheUserMeant_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("written");  // the file that holds the new bytes afterwards
    QTest::addColumn<int>("mode");  // its permissions afterwards; -1 for a new file's
    QTest::addColumn<QStringList>("tree");

    const Arrange nothing = [](const QDir&) {};
    const Arrange groupReadable = [](const QDir& folder) { WriteFile(folder.filePath("list.txt"), OldBytes, 0640); };
    const Arrange ownerOnly = [](const QDir& folder) { WriteFile(folder.filePath("list.txt"), OldBytes, 0600); };
    const Arrange absoluteLink = [](const QDir& folder) {
        QVERIFY(folder.mkdir("data"));
        WriteFile(folder.filePath("data/real.txt"), OldBytes, 0640);
        Link(folder, "list.txt", folder.filePath("data/real.txt"));
    };
    const Arrange relativeLink = [](const QDir& folder) {
        QVERIFY(folder.mkdir("data"));
        WriteFile(folder.filePath("data/real.txt"), OldBytes, 0640);
        Link(folder, "list.txt", "data/real.txt");
    };
    // Two steps: list.txt leads to data/middle.txt, whose target real.txt is looked up inside
    // data. The write has to reach the last file and leave both links in place.
    const Arrange chainOfLinks = [](const QDir& folder) {
        QVERIFY(folder.mkdir("data"));
        WriteFile(folder.filePath("data/real.txt"), OldBytes, 0640);
        Link(folder, "data/middle.txt", "real.txt");
        Link(folder, "list.txt", "data/middle.txt");
    };
    // The folder data is there but the file is not, so the write must create data/real.txt and not
    // put a plain file where the link was.
    const Arrange danglingLink = [](const QDir& folder) {
        QVERIFY(folder.mkdir("data"));
        Link(folder, "list.txt", "data/real.txt");
    };
    const QStringList linked{"data", "data/real.txt", "list.txt"};

    AddForEachWay("new file", nothing, "list.txt", "list.txt", -1, QStringList{"list.txt"});
    AddForEachWay("replaced file keeps 0640", groupReadable, "list.txt", "list.txt", 0640, QStringList{"list.txt"});
    AddForEachWay("replaced file keeps 0600", ownerOnly, "list.txt", "list.txt", 0600, QStringList{"list.txt"});
    AddForEachWay("through an absolute link", absoluteLink, "list.txt", "data/real.txt", 0640, linked);
    AddForEachWay("through a relative link", relativeLink, "list.txt", "data/real.txt", 0640, linked);
    AddForEachWay("through a chain of links", chainOfLinks, "list.txt", "data/real.txt", 0640,
                  QStringList{"data", "data/middle.txt", "data/real.txt", "list.txt"});
    AddForEachWay("through a link to a missing file", danglingLink, "list.txt", "data/real.txt", -1, linked);
}

void SafeWriteTest::writesTheFileTheUserMeant()
{
    QFETCH(Way, way);
    QFETCH(Arrange, arrange);
    QFETCH(QString, destination);
    QFETCH(QString, written);
    QFETCH(int, mode);
    QFETCH(QStringList, tree);
    arrange(Folder());
    // Taken before the write, because a rename onto the link itself would replace it with a plain
    // file.
    const bool wasLink = QFileInfo(PathOf(destination)).isSymLink();

    Write(way, PathOf(destination), NewBytes);

    QCOMPARE(Contents(PathOf(written)), NewBytes);
    // A new file gets what the umask leaves of 0666. A replaced one keeps its own mode, such as
    // 0640, although its bytes now sit in a different file.
    QCOMPARE(ModeOf(PathOf(written)), mode < 0 ? UsualMode() : mode_t(mode));
    QCOMPARE(QFileInfo(PathOf(destination)).isSymLink(), wasLink);
    // An exact match of the names also shows that no temporary file stayed behind.
    QCOMPARE(Tree(folder_->path()), tree);
}

void SafeWriteTest::failsLeavingEverythingAsItWas_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("reason");

    // A rename needs write permission on the folder and not on the file it replaces, so a
    // read-only file has to be refused by a check of its own.
    const Arrange readOnly = [](const QDir& folder) { WriteFile(folder.filePath("list.txt"), OldBytes, 0444); };
    const Arrange readOnlyBehindLink = [](const QDir& folder) {
        WriteFile(folder.filePath("real.txt"), OldBytes, 0444);
        Link(folder, "list.txt", "real.txt");
    };
    const Arrange folderThere = [](const QDir& folder) {
        QVERIFY(folder.mkdir("list.txt"));
        WriteFile(folder.filePath("list.txt/inside.txt"), OldBytes);
    };
    const Arrange linkLoop = [](const QDir& folder) {
        Link(folder, "list.txt", "other.txt");
        Link(folder, "other.txt", "list.txt");
    };
    const Arrange fileAsFolder = [](const QDir& folder) { WriteFile(folder.filePath("notes"), OldBytes); };

    AddForEachWay("read-only file", readOnly, "list.txt", "The file is read-only.");
    AddForEachWay("read-only file behind a link", readOnlyBehindLink, "list.txt", "The file is read-only.");
    // The lambda is wrapped in Arrange because an entry must have exactly the type of its column.
    // The reasons in this row, the next and the last are the system's own error texts, compared
    // word for word.
    AddForEachWay("missing folder", Arrange([](const QDir&) {}), "missing/list.txt", "No such file or directory");
    AddForEachWay("a file where the folder should be", fileAsFolder, "notes/list.txt", "Not a directory");
    AddForEachWay("a folder at the destination", folderThere, "list.txt", "This is a folder, not a file.");
    AddForEachWay("links in a loop", linkLoop, "list.txt", "Too many levels of symbolic links");
}

// The message is "PATH: reason" for the path the user chose, and nothing on the disk moves.
void SafeWriteTest::failsLeavingEverythingAsItWas()
{
    QFETCH(Way, way);
    QFETCH(Arrange, arrange);
    QFETCH(QString, destination);
    QFETCH(QString, reason);
    arrange(Folder());
    const QStringList before = Tree(folder_->path());
    QHash<QString, QByteArray> contents;
    for (const QString& name : before) {
        // isFile follows links, so a link to a file is read through it, while folders and looping
        // links are left out and are checked by name only.
        if (QFileInfo(PathOf(name)).isFile())
            contents.insert(name, Contents(PathOf(name)));
    }

    try {
        Write(way, PathOf(destination), NewBytes);
        QFAIL("the write succeeded");
    } catch (const SafeWrite::Failure& failure) {
        // The path must be the one given to the write, not the target of a link or the name of the
        // temporary file.
        QCOMPARE(QString::fromUtf8(failure.what()), QDir::toNativeSeparators(PathOf(destination)) + ": " + reason);
    }

    QCOMPARE(Tree(folder_->path()), before);
    for (auto file = contents.cbegin(); file != contents.cend(); ++file)
        QCOMPARE(Contents(PathOf(file.key())), file.value());
}

void SafeWriteTest::aWriterThatGivesUpLeavesTheOldFile_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("partly");  // whether it wrote some bytes first
    AddForEachWay("at once", false);
    AddForEachWay("half way", true);
}

void SafeWriteTest::aWriterThatGivesUpLeavesTheOldFile()
{
    QFETCH(Way, way);
    QFETCH(bool, partly);
    const QString destination = PathOf("list.txt");
    WriteFile(destination, OldBytes, 0640);
    // Throws a plain runtime_error. The test expects a SafeWrite::Failure with the same text after
    // the path, so what a writer throws has to be caught and wrapped.
    const auto giveUp = [] { throw std::runtime_error("the list changed"); };

    try {
        if (way == Way::Device) {
            SafeWrite::ToDevice(destination, [&](QIODevice& device) {
                if (partly)
                    device.write(NewBytes);
                giveUp();
            });
        } else {
            SafeWrite::ToPath(destination, [&](const QString& temporaryPath) {
                if (partly)
                    WriteFile(temporaryPath, NewBytes);
                giveUp();
            });
        }
        QFAIL("the write succeeded");
    } catch (const SafeWrite::Failure& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), QDir::toNativeSeparators(destination) + ": the list changed");
    }

    QCOMPARE(Contents(destination), OldBytes);
    QCOMPARE(ModeOf(destination), mode_t(0640));
    // The half-written temporary file must be gone as well, not just the old file intact.
    QCOMPARE(Tree(folder_->path()), QStringList{"list.txt"});
}

void SafeWriteTest::namesTheReasonOfAFullDisk_data()
{
    QTest::addColumn<bool>("checksWrites");
    QTest::addColumn<int>("blockSize");
    // A writer like the PDF writer does not look at what its writes return; a failed write
    // larger than the file's buffer leaves nothing for the final flush to fail on.
    QTest::newRow("writer that checks its writes") << true << 4096;
    QTest::newRow("writer that ignores failed writes") << false << 4096;
    QTest::newRow("writer that ignores failed large writes") << false << 65536;
}

void SafeWriteTest::namesTheReasonOfAFullDisk()
{
    QFETCH(bool, checksWrites);
    QFETCH(int, blockSize);
    const SmallDisk disk;
    if (!disk.Problem().isEmpty())
        QSKIP(qPrintable("no small disk to fill: " + disk.Problem()));
    const QString destination = disk.FilePath("list.txt");
    // The old file has to be written before the disk is filled, as there is no room afterwards.
    WriteFile(destination, OldBytes, 0640);
    disk.Fill();

    try {
        SafeWrite::ToDevice(destination, [&](QIODevice& device) {
            // With 32 blocks the total is 131,072 bytes for blocks of 4096 and 2,097,152 bytes for
            // blocks of 65536.
            const QByteArray block(blockSize, 'x');
            for (int written = 0; written < 32; ++written) {
                // The write stands to the left of && so that it is made in each row; checksWrites
                // only decides whether a short write is acted on.
                if (device.write(block) != block.size() && checksWrites)
                    throw std::runtime_error(device.errorString().toStdString());
            }
        });
        QFAIL("the write succeeded");
    } catch (const SafeWrite::Failure& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), QDir::toNativeSeparators(destination) + ": No space left on device");
    }

    QCOMPARE(Contents(destination), OldBytes);
    QCOMPARE(disk.Entries(), QStringList{"list.txt"});
    QCOMPARE(ModeOf(destination), mode_t(0640));
}

// An administrator who saves a user's file must not take it over.
void SafeWriteTest::aReplacedFileKeepsItsOwner()
{
    if (::geteuid() != 0)
        QSKIP("only an administrator can give a file to someone else");
    const QString destination = PathOf("list.txt");
    WriteFile(destination, OldBytes, 0640);
    QCOMPARE(::chown(QFile::encodeName(destination).constData(), 4321, 8765), 0);

    // The new file is created by the administrator, so without a change of owner it would replace
    // the user's file as one of root's.
    Write(Way::Device, destination, NewBytes);

    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(destination).constData(), &status), 0);
    QCOMPARE(status.st_uid, uid_t(4321));
    QCOMPARE(status.st_gid, gid_t(8765));
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
}

void SafeWriteTest::syncsTheDataThenRenamesThenSyncsTheFolder_data()
{
    QTest::addColumn<Way>("way");
    AddForEachWay("replacing a file");
}

// A power cut at any moment leaves the old file or the whole new one: the new bytes are on
// the disk before the rename, and the rename before the write is done.
void SafeWriteTest::syncsTheDataThenRenamesThenSyncsTheFolder()
{
    QFETCH(Way, way);
    const QString destination = PathOf("list.txt");
    WriteFile(destination, OldBytes);
    QStringList steps;
    // An empty text tells SafeWrite that the sync went well. Nothing is synced here; each step
    // only notes what the files held when it was asked for.
    DiskSync::ReplaceForTests([&](DiskSync::Step step, const QString& path) {
        steps << Described(step, path, destination);
        return QString();
    });

    Write(way, destination, NewBytes);

    // The target still holds the old bytes at the first step and the new ones at the second, which
    // places the rename between them. The new bytes are read back through the path, so they had
    // left the writer's buffer by the first step.
    QCOMPARE(steps, (QStringList{"data of the new file: " + NewBytes + " | target: " + OldBytes,
                                 "entries of the folder | target: " + NewBytes}));
}

void SafeWriteTest::aFailedSyncLeavesTheOldFile_data()
{
    QTest::addColumn<Way>("way");
    AddForEachWay("data not on the disk");
}

void SafeWriteTest::aFailedSyncLeavesTheOldFile()
{
    QFETCH(Way, way);
    const QString destination = PathOf("list.txt");
    WriteFile(destination, OldBytes, 0640);
    QList<DiskSync::Step> steps;
    DiskSync::ReplaceForTests([&](DiskSync::Step step, const QString&) {
        steps << step;
        // Only the sync of the file's data fails. A sync of the folder would succeed, so the
        // failure cannot come from there.
        return step == DiskSync::Step::FileData ? QStringLiteral("Input/output error") : QString();
    });

    try {
        Write(way, destination, NewBytes);
        QFAIL("the write succeeded");
    } catch (const SafeWrite::Failure& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), QDir::toNativeSeparators(destination) + ": Input/output error");
    }

    // A single step means the write stopped before it came to sync the folder.
    QCOMPARE(steps, QList<DiskSync::Step>{DiskSync::Step::FileData});
    QCOMPARE(Contents(destination), OldBytes);
    QCOMPARE(ModeOf(destination), mode_t(0640));
    QCOMPARE(Tree(folder_->path()), QStringList{"list.txt"});
}

void SafeWriteTest::removesWhatKilledSavesLeftOnly_data()
{
    QTest::addColumn<Way>("way");
    AddForEachWay("next save");
}

// A save killed half way leaves its new file beside the target, which the next save in that
// folder removes; a save still under way in another process keeps its own, and completes.
void SafeWriteTest::removesWhatKilledSavesLeftOnly()
{
    QFETCH(Way, way);
    WriteFile(PathOf("list.txt"), OldBytes);
    WriteFile(PathOf("other.txt"), OldBytes);
    // A file that happens to end in .part but that no save left behind, so matching by the ending
    // alone would wrongly delete it.
    WriteFile(PathOf(".notes.part"), OldBytes);
    const QStringList kept{".notes.part", "list.txt", "other.txt"};
    SaveElsewhere killed(PathOf("list.txt"));
    QVERIFY(killed.Writing());
    killed.Kill();
    const QStringList leftByKilled = Tree(folder_->path());
    // Exactly one extra name: the temporary file of the killed save.
    QCOMPARE(leftByKilled.size(), kept.size() + 1);
    SaveElsewhere underWay(PathOf("other.txt"));
    QVERIFY(underWay.Writing());
    // The save now under way may already have removed the killed one's file. Taking that name out
    // of the present list gives the right expectation either way, as removeAll does nothing for a
    // name that is not there.
    QStringList withoutKilledPart = Tree(folder_->path());
    for (const QString& name : leftByKilled) {
        if (!kept.contains(name))
            withoutKilledPart.removeAll(name);
    }

    Write(way, PathOf("list.txt"), NewBytes);

    // The file of the save under way is still in this list, so the write must have left it alone.
    QCOMPARE(Tree(folder_->path()), withoutKilledPart);
    QVERIFY(underWay.GoOn());
    QCOMPARE(Tree(folder_->path()), kept);
    QCOMPARE(Contents(PathOf("list.txt")), NewBytes);
    QCOMPARE(Contents(PathOf("other.txt")), NewBytes);
    QCOMPARE(Contents(PathOf(".notes.part")), OldBytes);
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "tst_SafeWrite.moc"
