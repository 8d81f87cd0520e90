#include "SubscriptionRecord.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// Only what splits a field or a line: the data file keeps a CR, so a name that a CSV file
// brought in with one comes back as it went out.
std::string withoutSeparators(std::string_view text)
{
    std::string clean(text);
    std::replace_if(clean.begin(), clean.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return clean;
}

// Where key `key` starts in `text`, or npos when there are fewer tabs than that.
std::size_t fieldStart(std::string_view text, std::size_t key)
{
    std::size_t position = 0;
    for (std::size_t k = 0; k < key; ++k) {
        position = text.find('\t', position);
        if (position == std::string_view::npos)
            return position;
        ++position;
    }
    return position;
}

std::uint32_t keysIn(std::string_view line)
{
    const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (tabs >= UINT32_MAX)
        throw std::length_error("A line has too many fields.");
    return static_cast<std::uint32_t>(tabs + 1);
}

}  // namespace

SubscriptionRecord::SubscriptionRecord(std::initializer_list<std::string_view> fields)
{
    std::size_t key = 0;
    for (std::string_view field : fields)
        setField(key++, field);
}

SubscriptionRecord::SubscriptionRecord(const SubscriptionRecord& other) : count_(other.count_)
{
    if (other.length_ > 0)
        own(std::string(other.joined()));
}

SubscriptionRecord::SubscriptionRecord(SubscriptionRecord&& other) : SubscriptionRecord()
{
    *this = std::move(other);
}

SubscriptionRecord& SubscriptionRecord::operator=(const SubscriptionRecord& other)
{
    if (this == &other)
        return *this;
    own(std::string(other.joined()));
    count_ = other.count_;
    return *this;
}

SubscriptionRecord& SubscriptionRecord::operator=(SubscriptionRecord&& other)
{
    // A line that the other record only refers to is not its to give away.
    if (!other.own_)
        return *this = other;
    own_ = std::move(other.own_);
    text_ = std::exchange(other.text_, nullptr);
    length_ = std::exchange(other.length_, 0);
    count_ = std::exchange(other.count_, 0);
    return *this;
}

SubscriptionRecord SubscriptionRecord::fromLine(std::string line)
{
    SubscriptionRecord record;
    record.count_ = keysIn(line);
    record.own(std::move(line));
    return record;
}

SubscriptionRecord::SubscriptionRecord(OnLine line) : text_(line.text)
{
    if (line.length > UINT32_MAX)
        throw std::length_error("A line is too long.");
    length_ = static_cast<std::uint32_t>(line.length);
    count_ = keysIn(joined());
}

void SubscriptionRecord::own(std::string line)
{
    if (line.size() > UINT32_MAX)
        throw std::length_error("A record is too long.");
    if (own_)
        *own_ = std::move(line);
    else
        own_ = std::make_unique<std::string>(std::move(line));
    text_ = own_->data();
    length_ = static_cast<std::uint32_t>(own_->size());
}

std::string_view SubscriptionRecord::field(std::size_t key) const
{
    if (key >= count_)
        return {};
    // One pass over the bytes, from whichever end is nearer: the fields are short, and a
    // search call per tab cost more than the bytes it skipped when the roll-forward, the
    // totals and a sort read a million records.
    const char* start = text_;
    const char* stop = text_ + length_;
    if (key * 2 < count_) {
        for (std::size_t tabs = 0; tabs < key; ++start)  // key < count_: there are that many tabs
            tabs += *start == '\t';
        stop = start;
        while (stop != text_ + length_ && *stop != '\t')
            ++stop;
    } else {
        for (std::size_t tabs = count_ - 1 - key; tabs > 0;)
            tabs -= *--stop == '\t';
        start = stop;
        while (start != text_ && start[-1] != '\t')
            --start;
    }
    return {start, static_cast<std::size_t>(stop - start)};
}

void SubscriptionRecord::fieldsFrom(std::size_t first, std::span<std::string_view> out) const
{
    std::size_t key = count_;
    for (std::size_t wanted = first + out.size(); wanted > count_ && wanted > first; --wanted)
        out[wanted - 1 - first] = {};
    const char* stop = text_ + length_;
    while (key > first) {
        --key;
        const char* start = stop;
        while (start != text_ && start[-1] != '\t')
            --start;
        if (key < first + out.size())
            out[key - first] = {start, static_cast<std::size_t>(stop - start)};
        if (key > first)
            stop = start - 1;  // before the tab that ends the previous field
    }
}

void SubscriptionRecord::setField(std::size_t key, std::string_view text)
{
    padTo(key + 1);
    const std::string clean = withoutSeparators(text);
    const std::string_view line = joined();
    const std::size_t start = fieldStart(line, key);
    std::size_t end = line.find('\t', start);
    if (end == std::string_view::npos)
        end = line.size();
    // A rolled date has the length of the one it replaces, so most edits need no new line.
    if (end - start == clean.size()) {
        std::copy(clean.begin(), clean.end(), text_ + start);
        return;
    }
    std::string changed;
    changed.reserve(line.size() - (end - start) + clean.size());
    changed.append(line.substr(0, start)).append(clean).append(line.substr(end));
    own(std::move(changed));
}

void SubscriptionRecord::setFieldsFrom(std::size_t first, const std::vector<std::string>& fields)
{
    padTo(first);
    const std::string_view line = joined();
    const std::size_t kept = first == 0 ? 0 : fieldStart(line, first - 1) + field(first - 1).size();
    std::string changed(line.substr(0, kept));
    for (const std::string& field : fields) {
        if (first > 0 || &field != &fields.front())
            changed.push_back('\t');
        changed.append(withoutSeparators(field));
    }
    const std::size_t count = first + fields.size();
    if (count >= UINT32_MAX)
        throw std::length_error("A record cannot have that many fields.");
    own(std::move(changed));
    count_ = static_cast<std::uint32_t>(count);
}

void SubscriptionRecord::padTo(std::size_t count)
{
    if (count <= count_)
        return;
    if (count >= UINT32_MAX)
        throw std::length_error("A record cannot have that many fields.");
    std::string padded(joined());
    padded.append(count_ == 0 ? count - 1 : count - count_, '\t');
    own(std::move(padded));
    count_ = static_cast<std::uint32_t>(count);
}
