#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One subscription: a dense list of UTF-8 texts, key k existing when k < size().
// The fields are kept joined by tabs, which is exactly the record's line in the data file.
// A record read from a file refers to its line where the reader put it (that line is its
// alone, so an edit of the same length is written there); it takes a copy of its own only
// when an edit changes the line's length. Copies and moved-to records always own their text.
class SubscriptionRecord {
public:
    SubscriptionRecord() = default;
    SubscriptionRecord(std::initializer_list<std::string_view> fields);
    // A line left where it lies: its bytes must outlive the record, and nothing else may
    // change them. Split at every tab, as fromLine does.
    struct OnLine {
        char* text;
        std::size_t length;
    };
    explicit SubscriptionRecord(OnLine line);
    SubscriptionRecord(const SubscriptionRecord& other);
    SubscriptionRecord(SubscriptionRecord&& other);
    SubscriptionRecord& operator=(const SubscriptionRecord& other);
    SubscriptionRecord& operator=(SubscriptionRecord&& other);
    ~SubscriptionRecord() = default;

    // A data-file line split at every tab: n tabs give n + 1 keys.
    static SubscriptionRecord fromLine(std::string line);

    std::size_t size() const { return count_; }
    bool hasKey(std::size_t key) const { return key < count_; }
    // The text of a key; empty when the record lacks it.
    std::string_view field(std::size_t key) const;
    // Keys `first` to `first + out.size() - 1` in one pass from the line's end, empty where the
    // record lacks them: cheaper than a field() call each when a figure reads the dates, cost
    // and words at the end of a record.
    void fieldsFrom(std::size_t first, std::span<std::string_view> out) const;
    // Sets a key, adding empty keys before it when needed. Tabs and line feeds become
    // spaces, so no value can split a field or a line of the data file; a CR is kept, as the
    // file keeps it.
    void setField(std::size_t key, std::string_view text);
    // Replaces every key from `first` on by `fields`, adding empty keys before them when needed;
    // the separators become spaces, as setField does.
    void setFieldsFrom(std::size_t first, const std::vector<std::string>& fields);
    // Adds empty keys up to `count`; never removes any.
    void padTo(std::size_t count);

    // The fields joined by tabs.
    std::string_view joined() const { return {text_, length_}; }

    bool operator==(const SubscriptionRecord& other) const
    {
        return count_ == other.count_ && joined() == other.joined();
    }

private:
    void own(std::string line);

    char* text_ = nullptr;  // own_'s bytes, or the line where the reader left it
    std::uint32_t length_ = 0;
    std::uint32_t count_ = 0;
    std::unique_ptr<std::string> own_;
};
