#pragma once

#include "RecordList.h"

#include <QString>

#include <string>
#include <string_view>

// Whether a record holds a text at the start of a word in any of its fields, ignoring case and
// accents: "cafe" finds "Café", "net" finds "Netflix" but not "Internet", and "49" and ".49"
// find "$15.49".
// The needle is folded once; a field of plain ASCII, which is nearly every field, is
// compared where it lies, and only other fields are folded through Unicode.
class RowMatcher {
public:
    RowMatcher() = default;
    explicit RowMatcher(const QString& needle);

    // Decomposed, accents dropped, case folded.
    static QString Fold(QStringView text);

    bool IsEmpty() const { return folded_.isEmpty(); }
    bool Matches(const SubscriptionRecord& record) const;
    // The rows that match, in their order; every row when the needle is empty.
    RecordList Narrow(const RecordList& rows) const;

private:
    enum class AsciiSearch { Found, Absent, NeedsFolding };
    AsciiSearch searchAscii(std::string_view text) const;
    bool fieldMatches(std::string_view field) const;

    QString folded_;
    std::string asciiNeedle_;  // the folded needle, when it is plain ASCII
    bool asciiOnly_ = false;
    bool tabInNeedle_ = false;
    // A needle that starts with a letter or digit must start a word; one that starts with a
    // sign, such as ".49", may match anywhere.
    bool startsWord_ = false;
};
