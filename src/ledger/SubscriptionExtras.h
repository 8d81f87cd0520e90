#pragma once

#include "CalendarDate.h"
#include "DatedAmount.h"
#include "NoticePeriod.h"
#include "OwnReminders.h"
#include "SubscriptionRecord.h"

#include <optional>
#include <string>
#include <vector>

// What a subscription may carry beyond its nine fields, as "key=value" fields after the
// ninth: note, url, ends, notice, remind, and any number of paid and price. Values are
// escaped (FieldEscape). A key other than paid and price counts once, at its first field
// that reads; every other field after the ninth (an unknown key, a repeat, a value that
// does not read) is left where it is and saved unchanged.
struct SubscriptionExtras {
    std::string note;
    std::string url;
    std::optional<CalendarDate> ends;  // no payment after this day
    std::optional<NoticePeriod> notice;
    std::optional<OwnReminders> remind;  // nothing: the general lead times
    std::vector<DatedAmount> payments;  // in the file's order
    std::vector<DatedAmount> prices;  // the cost in force from each date, in the file's order

    static SubscriptionExtras Of(const SubscriptionRecord& record);
    // Puts these into the record. A field whose value is unchanged keeps its bytes and place;
    // a changed one is rewritten where it is; a cleared one is removed; a new one is appended.
    // A record given nothing new is left as it is, nine fields or fewer included.
    void WriteInto(SubscriptionRecord& record) const;

    // Whether field `key` of the record is one of the fields above, which the list does not show.
    static bool IsExtension(const SubscriptionRecord& record, std::size_t key);
    // How many of the record's fields the list gives columns: all but the fields above at its end.
    static std::size_t ListedFields(const SubscriptionRecord& record);

    bool operator==(const SubscriptionExtras&) const = default;
};
