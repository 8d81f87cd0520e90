/*
 * Reads and writes the optional "key=value" fields that follow a record's nine fixed ones. tailOf
 * is the one place that decides which of those fields count, and reading, writing and the two
 * questions about listing rely on it, so they agree. To write, WriteInto reads the record again,
 * compares the old values with the new ones, collects the differences in a TailEdit and replaces
 * the tail in one go. Fields that do not count pass through as they were.
 */
#include "SubscriptionExtras.h"

#include "DateText.h"
#include "FieldEscape.h"
#include "Fields.h"
#include "Helpers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace {

enum class Kind { Note, Url, Ends, Notice, Remind, Paid, Price };

// In the order of Kind: keyOf and kindOf convert between the two by position, so a new kind needs
// its text at the same place.
constexpr std::array<std::string_view, 7> Keys{"note", "url", "ends", "notice", "remind", "paid", "price"};

std::string_view keyOf(Kind kind)
{
    return Keys[static_cast<std::size_t>(kind)];
}

bool repeats(Kind kind)
{
    return kind == Kind::Paid || kind == Kind::Price;
}

// The fields after the ninth, each with what it counts as.
struct Tail {
    // Views into the record's own line, valid only until the record is changed.
    std::vector<std::string_view> fields;
    // Runs parallel to `fields`; empty for a field that is kept but not understood.
    std::vector<std::optional<Kind>> counted;
};

// Splits at the first "=", so "url=a=b" has the value "a=b". The key must match exactly, case
// included, and `value` is set only on a match, still escaped.
std::optional<Kind> kindOf(std::string_view field, std::string_view& value)
{
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = field.substr(0, equals);
    for (std::size_t k = 0; k < Keys.size(); ++k)
        if (key == Keys[k]) {
            value = field.substr(equals + 1);
            return static_cast<Kind>(k);
        }
    return std::nullopt;
}

// Reads one value into `extras`; false when it does not read.
bool readInto(SubscriptionExtras& extras, Kind kind, const std::string& value)
{
    switch (kind) {
    case Kind::Note: extras.note = value; return true;
    case Kind::Url: extras.url = value; return true;
    case Kind::Ends: {
        const auto stored = DateText::ReadStored(value, false);
        if (stored)
            extras.ends = stored->date;
        return stored.has_value();
    }
    // A failed read assigns nothing over the member. No earlier value is lost, as tailOf does not
    // pass on a key that has already been read.
    case Kind::Notice: extras.notice = NoticePeriod::Read(value); return extras.notice.has_value();
    case Kind::Remind: extras.remind = OwnReminders::Read(value); return extras.remind.has_value();
    case Kind::Paid:
    case Kind::Price: {
        const auto entry = DatedAmount::Read(value);
        if (entry)
            (kind == Kind::Paid ? extras.payments : extras.prices).push_back(*entry);
        return entry.has_value();
    }
    }
    return false;
}

// Reads fields up to key `last`: what a field counts as depends only on the fields before it.
Tail tailOf(const SubscriptionRecord& record, SubscriptionExtras* extras, std::size_t last = SIZE_MAX)
{
    Tail tail;
    if (record.size() <= Field::Count)
        return tail;
    std::string_view rest = record.joined();
    // Skips the nine fixed fields. The size check above guarantees that many tabs, so find does
    // not fail here.
    for (std::size_t tabs = 0; tabs < Field::Count; ++tabs)
        rest.remove_prefix(rest.find('\t') + 1);
    // Filled even when the caller wants no values, because whether a field counts depends on
    // whether its value reads.
    SubscriptionExtras read;
    std::array<bool, Keys.size()> seen{};
    while (true) {
        const std::size_t tab = rest.find('\t');
        const std::string_view field = rest.substr(0, tab);
        std::string_view value;
        std::optional<Kind> kind = kindOf(field, value);
        if (kind && !repeats(*kind) && seen[static_cast<std::size_t>(*kind)])
            kind.reset();
        // A key is marked as seen only once a value has read, so after an "ends" that does not
        // read, a later one can still count.
        if (kind && readInto(read, *kind, FieldEscape::Unescape(value)))
            seen[static_cast<std::size_t>(*kind)] = true;
        else
            kind.reset();
        tail.fields.push_back(field);
        tail.counted.push_back(kind);
        // Stops once key `last` has been read: with nine fixed fields and `last` 10, it stops
        // after two fields, keys 9 and 10.
        if (tab == std::string_view::npos || Field::Count + tail.fields.size() > last)
            break;
        rest.remove_prefix(tab + 1);
    }
    if (extras)
        *extras = std::move(read);
    return tail;
}

std::string fieldText(Kind kind, std::string_view value)
{
    return std::string(keyOf(kind)) + "=" + FieldEscape::Escape(value);
}

// The record's fields after the ninth as they will be written.
class TailEdit {
public:
    // Copies the fields, so the edit no longer depends on the record's line when that line is
    // replaced.
    explicit TailEdit(const Tail& tail) : counted_(tail.counted)
    {
        for (const std::string_view field : tail.fields)
            fields_.emplace_back(field);
    }

    // The positions of the fields counted as `kind`, in order.
    std::vector<std::size_t> Slots(Kind kind) const
    {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < counted_.size(); ++i)
            if (counted_[i] == kind)
                slots.push_back(i);
        return slots;
    }

    void Rewrite(std::size_t slot, Kind kind, std::string_view value)
    {
        fields_[slot] = fieldText(kind, value);
        changed_ = true;
    }
    // Only notes the position. Taking the field out at once would shift the slots that the caller
    // still holds.
    void Remove(std::size_t slot)
    {
        removed_.push_back(slot);
        changed_ = true;
    }
    void Append(Kind kind, std::string_view value)
    {
        appended_.push_back(fieldText(kind, value));
        changed_ = true;
    }

    bool Changed() const { return changed_; }
    // Moves the texts out, so the edit is spent afterwards; hence it can only be called on an
    // rvalue. Appended fields come after the ones kept.
    std::vector<std::string> Fields() &&
    {
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (std::find(removed_.begin(), removed_.end(), i) == removed_.end())
                kept.push_back(std::move(fields_[i]));
        std::move(appended_.begin(), appended_.end(), std::back_inserter(kept));
        return kept;
    }

private:
    std::vector<std::string> fields_;
    std::vector<std::optional<Kind>> counted_;
    std::vector<std::size_t> removed_;
    std::vector<std::string> appended_;
    bool changed_ = false;
};

// One value of a key that counts once: `now` nothing clears it.
template <typename Value>
void writeOnce(TailEdit& edit, Kind kind, const std::optional<Value>& was, const std::optional<Value>& now,
               const std::function<std::string(const Value&)>& text)
{
    // Compares values, not texts, so a field written in another form with the same meaning keeps
    // its bytes.
    if (was == now)
        return;
    // Holds one position at most, as tailOf counts such a key once. When `was` has a value there
    // is exactly one, so front() is valid for a removal.
    const std::vector<std::size_t> slots = edit.Slots(kind);
    if (!now)
        edit.Remove(slots.front());
    else if (slots.empty())
        edit.Append(kind, text(*now));
    else
        edit.Rewrite(slots.front(), kind, text(*now));
}

// Pairs old and new entries by position. Going from A, B, C to A, C leaves the first field alone,
// rewrites the second as C and removes the third.
void writeList(TailEdit& edit, Kind kind, const std::vector<DatedAmount>& was, const std::vector<DatedAmount>& now)
{
    // As long as `was`, because each counted field of this kind added exactly one entry to the
    // list.
    const std::vector<std::size_t> slots = edit.Slots(kind);
    for (std::size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
        if (i >= now.size())
            edit.Remove(slots[i]);
        else if (i >= was.size())
            edit.Append(kind, now[i].Text());
        else if (!(was[i] == now[i]))
            edit.Rewrite(slots[i], kind, now[i].Text());
    }
}

// Makes an empty text mean "not there", so clearing a note removes its field. A field "note="
// still has its slot, and a new note is written into it.
std::optional<std::string> present(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

SubscriptionExtras SubscriptionExtras::Of(const SubscriptionRecord& record)
{
    SubscriptionExtras extras;
    tailOf(record, &extras);
    return extras;
}

void SubscriptionExtras::WriteInto(SubscriptionRecord& record) const
{
    SubscriptionExtras was;
    const Tail tail = tailOf(record, &was);
    // Returns before any edit, so a record of nine fields or fewer that is given nothing is not
    // padded.
    if (was == *this)
        return;
    TailEdit edit(tail);
    const auto same = [](const std::string& text) { return text; };
    writeOnce<std::string>(edit, Kind::Note, present(was.note), present(note), same);
    writeOnce<std::string>(edit, Kind::Url, present(was.url), present(url), same);
    writeOnce<CalendarDate>(edit, Kind::Ends, was.ends, ends, Helpers::FormatDate);
    writeOnce<NoticePeriod>(edit, Kind::Notice, was.notice, notice, &NoticePeriod::Text);
    writeOnce<OwnReminders>(edit, Kind::Remind, was.remind, remind, &OwnReminders::Text);
    writeList(edit, Kind::Paid, was.payments, payments);
    writeList(edit, Kind::Price, was.prices, prices);
    // Replaces everything after the ninth field, including the fields carried over. When the last
    // one was removed, the record is back to nine fields.
    if (edit.Changed())
        record.setFieldsFrom(Field::Count, std::move(edit).Fields());
}

bool SubscriptionExtras::IsExtension(const SubscriptionRecord& record, std::size_t key)
{
    if (key < Field::Count || key >= record.size())
        return false;
    // Reading up to `key` is enough, since later fields cannot change what it counts as, and it
    // makes sure the index exists.
    return tailOf(record, nullptr, key).counted[key - Field::Count].has_value();
}

std::size_t SubscriptionExtras::ListedFields(const SubscriptionRecord& record)
{
    if (record.size() <= Field::Count)
        return record.size();
    const Tail tail = tailOf(record, nullptr);
    std::size_t listed = tail.counted.size();
    // Only a run of counted fields at the end is hidden. After nine fields, "x=1" then "note=a"
    // gives 10 columns, but "note=a" then "x=1" gives 11, as the unknown field keeps the note
    // before it in the list.
    while (listed > 0 && tail.counted[listed - 1])
        --listed;
    return Field::Count + listed;
}
