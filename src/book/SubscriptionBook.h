#pragma once

#include "Balances.h"
#include "Clock.h"
#include "FileStamp.h"
#include "RecordList.h"
#include "RunningBalances.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class ContentDigest;
class QFile;

// The document: every subscription in file order, whether they differ from the file, which
// file they came from, and the totals. It loads and saves, keeps the dates rolled forward and
// the totals current after every change, and signals each change to whoever shows it.
// Nothing here needs a window.
class SubscriptionBook : public QObject {
    Q_OBJECT
public:
    // The names of rows whose date or cost is there but cannot be read.
    using Names = std::vector<std::string>;

    struct LoadOutcome {
        bool opened = false;  // false: the file could not be opened and nothing changed
        QString error;        // why opening or reading failed, naming the file; empty when it was read whole
        Names unreadable;
    };

    explicit SubscriptionBook(const Clock& clock, QObject* parent = nullptr);

    // Every record in file order, then those added since.
    const RecordList& SubsMasterData() const { return records_; }
    // True exactly when something differs from the last save or load.
    bool UpdatedData() const { return updatedData_; }
    // The file last loaded whole or saved; empty before that.
    const QString& FilePath() const { return filePath_; }
    // True when another program has written the current file since the book read or wrote it.
    bool FileChangedOnDisk() const;
    // The list's columns: the widest record's field count, at least the nine named and at
    // most 64. Each record keeps and is written with its own fields, never padded to this.
    std::size_t ColumnCount() const { return columns_; }
    const Balances& Totals() const { return running_.Totals(); }

    // Runs every thousand lines or records of file work, so a window can repaint.
    void SetProgress(std::function<void()> progress) { progress_ = std::move(progress); }

    // Opens first: a file that cannot be opened leaves everything as it was. A read error
    // keeps the lines read before it. A file another program writes while it is read is
    // read again, and after a few tries kept as read, with an error. Then the dates are
    // rolled and the totals computed.
    LoadOutcome Load(const QString& path);
    // Takes these records as the whole list, as a load of a file holding them would.
    Names Adopt(RecordList records);
    // Writes every record; throws SafeWrite::Failure, leaving the flag as it was.
    void Save(const QString& path);

    // Every change ends with the dates of the self-renewing records rolled up to today and the
    // totals current. On the day of the last whole roll (UpdateAll) only the records the change
    // touched are rolled and counted again; on a later day everything is. What a change returns
    // are the rows whose dates or cost it made unreadable: after a load all of them, after
    // other changes only those not named before.

    // Appends a record.
    Names Add(RecordPtr record);
    // Appends the records in one step, announced once; nothing changes when there are none.
    Names AddAll(const RecordList& records);
    // Writes the value's fields into the record, keeping any keys beyond them. The book is
    // changed only when some field really is.
    Names Replace(const RecordPtr& record, const SubscriptionRecord& value);
    // Makes the record exactly the value, every field of it: keys beyond the value's go.
    Names Rewrite(const RecordPtr& record, const SubscriptionRecord& value);
    // Puts a record back at a place in the list, as undoing its removal does.
    Names Insert(std::size_t position, RecordPtr record);
    // Nothing when the record is not in the list.
    std::optional<Names> Remove(const RecordPtr& record);
    // Takes out each of these records that is in the list, as undoing AddAll does.
    Names RemoveAll(const RecordList& records);
    // Whether writing the value into the record would change any of its fields.
    static bool WouldChange(const SubscriptionRecord& record, const SubscriptionRecord& value);
    // Rolls every record up to today and computes the totals again.
    Names UpdateAll();
    // The same, only when the day has moved since the last whole roll; until then the dates
    // and totals are already today's.
    Names CatchUpWithToday();

signals:
    // A load is about to read this file.
    void readingFile(const QString& path);
    // The whole list was replaced; the records so far are those of SubsMasterData().
    void reset();
    // Records joined the end of the list: `count` of them from index `first`.
    void recordsAppended(qsizetype first, qsizetype count);
    // The texts of any record may have changed (the whole roll ran).
    void recordsChanged();
    void recordChanged(const RecordPtr& record);
    void recordInserted(const RecordPtr& record, qsizetype position);
    void recordRemoved(const RecordPtr& record);
    void totalsChanged();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString& path);

private:
    // Replaces the records with those of the file, from its start; the reason it failed, or nothing.
    QString readRecords(QFile& file, ContentDigest& digest);
    void setUpdatedData(bool updated);
    Names newlyUnreadable(const RecordList& notRolled, const RecordList& notCounted);
    // Whether the last whole roll was today, so that a change need roll only its own records.
    bool rolledToday() const { return running_.Today() == clock_.today(); }
    // Rolls a record about to join the list; whether its dates could not be read.
    bool rollJoining(SubscriptionRecord& record);
    // Notes whether a record is unreadable now: its name when that is news.
    Names noteUnreadable(const RecordPtr& record, bool unreadable);
    void setFilePath(const QString& path);

    const Clock& clock_;
    RecordList records_;
    bool updatedData_ = false;
    QString filePath_;
    FileStamp stamp_;
    std::size_t columns_;
    bool byteOrderMark_ = false;  // the file read began with one, so a save writes it again
    RunningBalances running_;  // the totals, on the day of the last whole roll
    // The rows already named as unreadable.
    std::unordered_set<const SubscriptionRecord*> unreadable_;
    std::function<void()> progress_;
};
