#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One subscription: a dense list of UTF-8 texts, key k existing when k < size().
// The fields are kept joined by tabs in one string, which is exactly the record's line
// in the data file; a million records then cost little more than their texts.
class SubscriptionRecord {
public:
    SubscriptionRecord() = default;
    SubscriptionRecord(std::initializer_list<std::string_view> fields);

    // A data-file line split at every tab: n tabs give n + 1 keys.
    static SubscriptionRecord fromLine(std::string line);

    std::size_t size() const { return count_; }
    bool hasKey(std::size_t key) const { return key < count_; }
    // The text of a key; empty when the record lacks it.
    std::string_view field(std::size_t key) const;
    // Sets a key, adding empty keys before it when needed. Tabs and line breaks become
    // spaces, so no value can split a line of the data file.
    void setField(std::size_t key, std::string_view text);
    // Adds empty keys up to `count`; never removes any.
    void padTo(std::size_t count);

    // The fields joined by tabs.
    const std::string& joined() const { return text_; }

    bool operator==(const SubscriptionRecord&) const = default;

private:
    std::string text_;
    std::uint32_t count_ = 0;
};
