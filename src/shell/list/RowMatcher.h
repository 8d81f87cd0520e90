#pragma once

#include "RecordList.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Whether a record holds a text at the start of a word in any of its fields, ignoring case and
// accents: "cafe" finds "Café", "net" finds "Netflix" but not "Internet", and "49" and ".49"
// find "$15.49".
// The needle is folded once; a line of plain ASCII, which is nearly every line, is compared
// where it lies, and other lines are folded a character at a time from TextFold's table.
class RowMatcher {
public:
    RowMatcher() = default;
    explicit RowMatcher(const QString& needle);

    bool IsEmpty() const { return folded_.isEmpty(); }
    bool Matches(const SubscriptionRecord& record) const;
    // The rows that match, in their order; every row when the needle is empty.
    RecordList Narrow(const RecordList& rows) const;
    // The rows of [first, last) that match, appended to `found` in their order.
    void NarrowInto(RecordList::const_iterator first, RecordList::const_iterator last, RecordList& found) const;

private:
    enum class AsciiSearch { Found, Absent, NeedsFolding };
    AsciiSearch searchAscii(std::string_view text) const;
    // Room for folding a line, reused from record to record.
    struct Room {
        std::vector<char> forAscii;
        std::vector<char16_t> units;
    };
    bool matches(const SubscriptionRecord& record, Room& room) const;
    bool foundAtWordStart(QStringView folded) const;
    bool foundAtWordStart(std::string_view foldedForAscii) const;

    QString folded_;
    std::string asciiNeedle_;  // the folded needle, when it is plain ASCII
    bool asciiOnly_ = false;
    bool tabInNeedle_ = false;
    // A needle that starts with a letter or digit must start a word; one that starts with a
    // sign, such as ".49", may match anywhere.
    bool startsWord_ = false;
};
