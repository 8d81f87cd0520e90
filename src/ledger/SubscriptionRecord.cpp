#include "SubscriptionRecord.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string withoutSeparators(std::string_view text)
{
    std::string clean(text);
    std::replace_if(clean.begin(), clean.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return clean;
}

// Where key `key` starts in `text`, or npos when there are fewer tabs than that.
std::size_t fieldStart(const std::string& text, std::size_t key)
{
    std::size_t position = 0;
    for (std::size_t k = 0; k < key; ++k) {
        position = text.find('\t', position);
        if (position == std::string::npos)
            return position;
        ++position;
    }
    return position;
}

}  // namespace

SubscriptionRecord::SubscriptionRecord(std::initializer_list<std::string_view> fields)
{
    std::size_t key = 0;
    for (std::string_view field : fields)
        setField(key++, field);
}

SubscriptionRecord SubscriptionRecord::fromLine(std::string line)
{
    const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (tabs >= UINT32_MAX)
        throw std::length_error("A line has too many fields.");
    SubscriptionRecord record;
    record.text_ = std::move(line);
    record.count_ = static_cast<std::uint32_t>(tabs + 1);
    return record;
}

std::string_view SubscriptionRecord::field(std::size_t key) const
{
    if (key >= count_)
        return {};
    const std::size_t start = fieldStart(text_, key);
    const std::size_t end = text_.find('\t', start);
    return std::string_view(text_).substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void SubscriptionRecord::setField(std::size_t key, std::string_view text)
{
    padTo(key + 1);
    const std::size_t start = fieldStart(text_, key);
    std::size_t end = text_.find('\t', start);
    if (end == std::string::npos)
        end = text_.size();
    text_.replace(start, end - start, withoutSeparators(text));
}

void SubscriptionRecord::padTo(std::size_t count)
{
    if (count <= count_)
        return;
    if (count >= UINT32_MAX)
        throw std::length_error("A record cannot have that many fields.");
    text_.append(count_ == 0 ? count - 1 : count - count_, '\t');
    count_ = static_cast<std::uint32_t>(count);
}
