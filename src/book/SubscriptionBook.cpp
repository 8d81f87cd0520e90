/*
 * Keeps a list of subscription records in step with its file, with today's date and with the
 * running totals, and signals views as these change. A load passes the file's bytes through a
 * digest and a reader into records_, then UpdateAll rolls the dates and counts the totals anew. An
 * edit rolls and counts only the records it touches while running_ stands on today's date, and
 * otherwise falls back to UpdateAll. Both ways end at unreadable_, which decides whose names are
 * news to the caller. An edit changes the list before its signal goes out, and totalsChanged
 * follows once running_ is current.
 */
#include "SubscriptionBook.h"

#include "ContentDigest.h"
#include "DataFileReader.h"
#include "DataFileWriter.h"
#include "Fields.h"
#include "RegularFile.h"
#include "RollForward.h"
#include "SafeWrite.h"
#include "SubscriptionExtras.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The floor for columns_: an empty list, or one of short records, still shows every named field.
constexpr std::size_t NamedFields = Field::Count;
// No file of ours comes near this; a line of a million tabs must not make a million columns,
// each costing the list far more than its byte in the file. Its fields are all kept and saved.
constexpr std::size_t MostColumns = 64;
// Reads of a file that another program keeps writing, before the load gives up on it.
constexpr int MostReads = 3;

// The columns the list gives a record.
std::size_t columnsFor(const SubscriptionRecord& record)
{
    // A record with 12 listed fields asks for 12 columns, one with 70 gets 64.
    return std::min(SubscriptionExtras::ListedFields(record), MostColumns);
}

// Gives 0 for an empty range, so callers take the larger of this and a width they already have.
std::size_t widestOf(RecordList::const_iterator first, RecordList::const_iterator last)
{
    std::size_t widest = 0;
    for (; first != last; ++first)
        widest = std::max(widest, columnsFor(**first));
    return widest;
}

}  // namespace

// The clock is held by reference and must outlive the book. The empty totals are dated today, so a
// new book already counts as rolled and its first change takes the short way.
SubscriptionBook::SubscriptionBook(const Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), columns_(NamedFields), running_({}, clock.today())
{
}

SubscriptionBook::LoadOutcome SubscriptionBook::Load(const QString& path)
{
    LoadOutcome outcome;
    // Kept whole as of now, so that saving after the working folder changes writes this file.
    const QString wholePath = QFileInfo(path).absoluteFilePath();
    QFile file;
    if (const RegularFile::Opened opened = RegularFile::OpenForReading(path, file); !opened.ok) {
        outcome.error = opened.error;
        return outcome;
    }
    outcome.opened = true;
    // From here the old list is on its way out. With no path set, a load that fails midway cannot
    // leave the new records tied to the previous file.
    setFilePath(QString());
    stamp_ = FileStamp();
    // Before the first byte, so that a watch sees another program's write during the read.
    emit readingFile(wholePath);
    // The stamp describes the bytes read, from the open file: by the time the read ends, the
    // path may name a file another program put in its place.
    for (int reads = 1;; ++reads) {
        // The status is taken on both sides of the read. Only when the two are equal does the
        // digest stand for one state of the file; a status that cannot be had counts as a change.
        const std::optional<FileStatus> before = FileStatus::OfOpen(file);
        // A fresh digest for each try, or the bytes of an earlier read would be mixed into the
        // stamp.
        ContentDigest digest;
        const QString failure = readRecords(file, digest);
        const std::optional<FileStatus> after = FileStatus::OfOpen(file);
        if (!failure.isEmpty()) {
            outcome.error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + failure;
            break;
        }
        if (before && after && *before == *after) {
            stamp_ = FileStamp(*after, digest.Result());
            break;
        }
        // Written while it was read: the bytes may be half old, half new.
        if (reads == MostReads || !file.seek(0)) {
            outcome.error = tr("%1: it kept changing while it was read, so what is shown may be incomplete. "
                               "Load it again once the other program has finished with it.")
                                .arg(QDir::toNativeSeparators(path));
            break;
        }
    }
    file.close();
    // A file read only in part is not offered as the place to save to.
    if (outcome.error.isEmpty())
        setFilePath(wholePath);
    // Must come before UpdateAll, which sets the flag again when rolling moves a date: a book just
    // loaded can rightly have something to save.
    setUpdatedData(false);
    outcome.unreadable = UpdateAll();
    return outcome;
}

// Runs once per try, so it first drops whatever an earlier try loaded. Errors thrown while reading
// or parsing are caught here and returned as text, and the records taken in before them stay in
// the list.
QString SubscriptionBook::readRecords(QFile& file, ContentDigest& digest)
{
    RecordList().swap(records_);  // gives the memory back before the new file comes in
    columns_ = NamedFields;       // the list shows this file's widest line, not the last one's
    // The set holds bare addresses. A new record could be given the address of an old one, and its
    // name would then be held back as already reported.
    unreadable_.clear();
    emit reset();

    // Records are announced in growing steps, so a view does not lay itself out again a
    // thousand times for a long file.
    std::size_t announced = 0;
    // With 40000 records announced, the next signal waits for 10000 more, or for BatchSize if that
    // is larger. Passing true announces whatever is left, however little.
    auto announce = [this, &announced](bool everything) {
        const std::size_t loaded = records_.size();
        if (loaded == announced
            || (!everything && loaded - announced < std::max(DataFileReader::BatchSize, announced / 4)))
            return;
        const auto first = records_.cbegin() + static_cast<std::ptrdiff_t>(announced);
        // Only the new records are measured, and before the signal, so that a view asking for
        // ColumnCount in its slot gets the new width.
        columns_ = std::max(columns_, widestOf(first, records_.cend()));
        const std::size_t from = std::exchange(announced, loaded);
        emit recordsAppended(static_cast<qsizetype>(from), static_cast<qsizetype>(loaded - from));
    };
    DataFileReader reader(records_, [this, &announce](RecordList::const_iterator first, RecordList::const_iterator last) {
        // The reader adds straight into records_, so announcing needs no arguments. Progress runs
        // for full batches only, not for the shorter one a file may end with.
        announce(false);
        if (static_cast<std::size_t>(last - first) == DataFileReader::BatchSize && progress_)
            progress_();
    });
    QString failure;
    try {
        std::vector<char> buffer(std::size_t(1) << 20);
        while (true) {
            const qint64 count = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
            // QFile gives a negative count on an error and 0 at the end. Throwing sends a read
            // error down the same path as a parse error.
            if (count < 0)
                throw std::runtime_error(file.errorString().toStdString());
            if (count == 0)
                break;
            // The digest takes the same bytes as the reader, from the same buffer, so it describes
            // what was loaded and not what a second read might find.
            digest.AddData(QByteArrayView(buffer.data(), count));
            reader.Feed({buffer.data(), static_cast<std::size_t>(count)});
        }
        reader.Finish();
    } catch (const std::exception& error) {
        reader.Abandon();
        failure = QString::fromUtf8(error.what());
    }
    // Runs after success and failure alike, so that records below the last step still reach the
    // views.
    announce(true);
    byteOrderMark_ = reader.SkippedByteOrderMark();
    return failure;
}

// Ends in the same state as a load, but with no file behind it: the path is cleared, so
// FileChangedOnDisk answers false without looking at the old stamp.
SubscriptionBook::Names SubscriptionBook::Adopt(RecordList records)
{
    records_ = std::move(records);
    columns_ = std::max(NamedFields, widestOf(records_.cbegin(), records_.cend()));
    byteOrderMark_ = false;
    unreadable_.clear();
    setFilePath(QString());
    emit reset();
    if (!records_.empty())
        emit recordsAppended(0, static_cast<qsizetype>(records_.size()));
    setUpdatedData(false);
    return UpdateAll();
}

// The stamp, the flag and the path change only after ToDevice returns. When it throws, the book
// still belongs to its earlier file and still counts as modified.
void SubscriptionBook::Save(const QString& path)
{
    ContentDigest written;
    SafeWrite::ToDevice(path, [this, &written](QIODevice& device) {
        DataFileWriter::Write(
            records_, DataFileWriter::PlatformLineEnd, byteOrderMark_,
            [&device, &written](std::string_view bytes) {
                // A short write is a failure too, not only a negative count. Throwing here makes
                // ToDevice give up before the target is replaced.
                if (device.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
                    throw std::runtime_error(device.errorString().toStdString());
                written.AddData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            },
            progress_);
    });
    // Made from the digest of the bytes handed over, so the book's own save is not later taken for
    // another program's write.
    stamp_ = FileStamp::Of(path, written.Result());
    setUpdatedData(false);
    setFilePath(path);
}

SubscriptionBook::Names SubscriptionBook::Add(RecordPtr record)
{
    // Asked before anything changes. If the day has moved, the record joins as it is and UpdateAll
    // rolls it with the rest.
    const bool incremental = rolledToday();
    // Rolled before it joins, so views first see it with its current dates.
    const bool unreadable = incremental && rollJoining(*record);
    records_.push_back(std::move(record));
    emit recordsAppended(static_cast<qsizetype>(records_.size() - 1), 1);
    setUpdatedData(true);
    if (!incremental)
        return UpdateAll();
    const RecordPtr& added = records_.back();
    // The record was moved into the list, so it is reached through records_.back() from here on.
    running_.Append(added, running_.ShareOf(*added));
    emit totalsChanged();
    return noteUnreadable(added, unreadable);
}

SubscriptionBook::Names SubscriptionBook::AddAll(const RecordList& records)
{
    if (records.empty())
        return {};
    const bool incremental = rolledToday();
    // One flag per record, at the same index as in `records`; it stays empty when the day has
    // moved, and is then not read.
    std::vector<bool> unreadable;
    if (incremental)
        for (const RecordPtr& record : records)
            unreadable.push_back(rollJoining(*record));
    const std::size_t first = records_.size();
    records_.insert(records_.end(), records.begin(), records.end());
    columns_ = std::max(columns_, widestOf(records.cbegin(), records.cend()));
    emit recordsAppended(static_cast<qsizetype>(first), static_cast<qsizetype>(records.size()));
    setUpdatedData(true);
    if (!incremental)
        return UpdateAll();
    Names names;
    for (std::size_t i = 0; i < records.size(); ++i) {
        running_.Append(records[i], running_.ShareOf(*records[i]));
        for (std::string& name : noteUnreadable(records[i], unreadable[i]))
            names.push_back(std::move(name));
    }
    emit totalsChanged();
    return names;
}

// Fields the value does not have are left alone. Even an edit that changes nothing calls UpdateAll
// when the day has moved, so the caller finds the dates current either way.
SubscriptionBook::Names SubscriptionBook::Replace(const RecordPtr& record, const SubscriptionRecord& value)
{
    // An edit that changes nothing leaves nothing to save.
    const bool changes = WouldChange(*record, value);
    const bool incremental = rolledToday();
    if (!changes)
        return incremental ? Names() : UpdateAll();
    // Taken before the fields change: Change needs both what the record counted for and what it
    // counts for now.
    const RunningBalances::Share before = running_.ShareOf(*record);
    for (std::size_t key = 0; key < value.size(); ++key)
        if (record->field(key) != value.field(key))
            record->setField(key, value.field(key));
    const bool unreadable = incremental && rollJoining(*record);
    emit recordChanged(record);
    setUpdatedData(true);
    if (!incremental)
        return UpdateAll();
    running_.Change(records_, record, before, running_.ShareOf(*record));
    emit totalsChanged();
    return noteUnreadable(record, unreadable);
}

SubscriptionBook::Names SubscriptionBook::Rewrite(const RecordPtr& record, const SubscriptionRecord& value)
{
    const bool incremental = rolledToday();
    // Compares whole records, since WouldChange looks only at the value's keys and would miss
    // fields the record has beyond them.
    if (*record == value)
        return incremental ? Names() : UpdateAll();
    const RunningBalances::Share before = running_.ShareOf(*record);
    *record = value;
    const bool unreadable = incremental && rollJoining(*record);
    emit recordChanged(record);
    setUpdatedData(true);
    if (!incremental)
        return UpdateAll();
    running_.Change(records_, record, before, running_.ShareOf(*record));
    emit totalsChanged();
    return noteUnreadable(record, unreadable);
}

bool SubscriptionBook::WouldChange(const SubscriptionRecord& record, const SubscriptionRecord& value)
{
    // A missing key is written as an empty field, so it equals an empty text.
    for (std::size_t key = 0; key < value.size(); ++key)
        if (record.field(key) != value.field(key))
            return true;
    return false;
}

SubscriptionBook::Names SubscriptionBook::Insert(std::size_t position, RecordPtr record)
{
    const bool incremental = rolledToday();
    const bool unreadable = incremental && rollJoining(*record);
    // A place past the end means the end: 12 in a list of 10 becomes 10.
    position = std::min(position, records_.size());
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(position), record);
    columns_ = std::max(columns_, columnsFor(*record));
    emit recordInserted(record, static_cast<qsizetype>(position));
    setUpdatedData(true);
    if (!incremental)
        return UpdateAll();
    running_.Join(records_, position, running_.ShareOf(*record));
    emit totalsChanged();
    return noteUnreadable(record, unreadable);
}

std::optional<SubscriptionBook::Names> SubscriptionBook::Remove(const RecordPtr& record)
{
    // Looks for the same record object, not for equal contents, so a copy of a listed record is
    // not found.
    const auto entry = std::find(records_.begin(), records_.end(), record);
    if (entry == records_.end())
        return std::nullopt;
    const RecordPtr removed = *entry;  // keeps it alive for the signal
    // Leave is given the list without the record, together with the index it had before.
    const auto position = static_cast<std::size_t>(entry - records_.begin());
    records_.erase(entry);
    unreadable_.erase(removed.get());
    emit recordRemoved(removed);
    setUpdatedData(true);
    if (!rolledToday())
        return UpdateAll();
    running_.Leave(records_, position, removed, running_.ShareOf(*removed));
    emit totalsChanged();
    return Names();
}

// Splits the list in one pass, keeping the order of what stays. Pointers not in the list are
// ignored.
SubscriptionBook::Names SubscriptionBook::RemoveAll(const RecordList& records)
{
    const std::unordered_set<RecordPtr> leaving(records.begin(), records.end());
    RecordList kept, removed;
    std::size_t firstRemoved = 0;
    for (RecordPtr& record : records_) {
        if (leaving.count(record) == 0) {
            kept.push_back(std::move(record));
            continue;
        }
        // The number kept so far is the index of the first record taken out: removing C from A, B,
        // C, D gives 2.
        if (removed.empty())
            firstRemoved = kept.size();
        removed.push_back(std::move(record));
    }
    records_ = std::move(kept);
    for (const RecordPtr& record : removed) {
        unreadable_.erase(record.get());
        emit recordRemoved(record);
    }
    if (!removed.empty())
        setUpdatedData(true);
    if (!rolledToday())
        return UpdateAll();
    if (removed.empty())
        return {};
    // Many records leave at once only when an import is taken back: the totals are counted
    // again, and the dates, still today's, stay as they are.
    if (removed.size() == 1)
        running_.Leave(records_, firstRemoved, removed.front(), running_.ShareOf(*removed.front()));
    else
        running_ = RunningBalances(records_, running_.Today());
    emit totalsChanged();
    return {};
}

SubscriptionBook::Names SubscriptionBook::UpdateAll()
{
    // Read once, so that rolling and counting use the same day even when midnight passes between
    // them.
    const CalendarDate today = clock_.today();
    const RollForward::Outcome rolled = RollForward::UpdateAll(records_, today);
    if (rolled.changed)
        setUpdatedData(true);
    emit recordsChanged();
    // Counted after the roll, because the dates feed the totals. Its date also makes rolledToday
    // true until the day moves.
    running_ = RunningBalances(records_, today);
    emit totalsChanged();
    return newlyUnreadable(rolled.skipped, running_.Totals().skipped);
}

SubscriptionBook::Names SubscriptionBook::CatchUpWithToday()
{
    return rolledToday() ? Names() : UpdateAll();
}

// Changes the record in place. It rolls to the day of the totals, which callers have already
// checked is today.
bool SubscriptionBook::rollJoining(SubscriptionRecord& record)
{
    return RollForward::UpdateOne(record, running_.Today()) == RollForward::Rolled::Unreadable;
}

SubscriptionBook::Names SubscriptionBook::noteUnreadable(const RecordPtr& record, bool unreadable)
{
    // A row can fail in two ways: its dates did not roll, or its share of the totals cannot be
    // read.
    unreadable = unreadable || running_.ShareOf(*record).kind == RunningBalances::Share::Kind::Unreadable;
    if (!unreadable) {
        // Forgotten once it reads again, so that a later bad edit is reported anew.
        unreadable_.erase(record.get());
        return {};
    }
    // The insert fails for a row already in the set, whose name has been given before.
    if (!unreadable_.insert(record.get()).second)
        return {};
    return {std::string(record->field(Field::Name))};
}

SubscriptionBook::Names SubscriptionBook::newlyUnreadable(const RecordList& notRolled, const RecordList& notCounted)
{
    std::unordered_set<const SubscriptionRecord*> now;
    for (const RecordList* rows : {&notRolled, &notCounted})
        for (const RecordPtr& row : *rows)
            now.insert(row.get());
    Names names;
    if (!now.empty()) {
        // In list order, each once, though a row may be neither rolled nor counted.
        for (const RecordPtr& record : records_)
            if (now.count(record.get()) && !unreadable_.count(record.get()))
                names.emplace_back(record->field(Field::Name));
    }
    // Replaces the set rather than adding to it. With A and B known and B and C unreadable now,
    // only C is returned, and A would be named again if it broke later.
    unreadable_ = std::move(now);
    return names;
}

// Signals only real changes, and after the flag is set, so a slot that asks the book gets the new
// state.
void SubscriptionBook::setUpdatedData(bool updated)
{
    if (updatedData_ == updated)
        return;
    updatedData_ = updated;
    emit modifiedChanged(updated);
}

bool SubscriptionBook::FileChangedOnDisk() const
{
    // Without a current file there is nothing to compare, and the stamp is not consulted.
    return !filePath_.isEmpty() && stamp_.ChangedSince(filePath_);
}

void SubscriptionBook::setFilePath(const QString& path)
{
    if (filePath_ == path)
        return;
    filePath_ = path;
    emit filePathChanged(path);
}
