#include "DataFileReader.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
}

DataFileReader::DataFileReader(RecordList& records, BatchReady batchReady, std::size_t longestLine)
    : records_(records), batchReady_(std::move(batchReady)), announced_(records.size()), longestLine_(longestLine)
{
}

void DataFileReader::checkLength(std::size_t length) const
{
    if (length > longestLine_)
        throw std::length_error("line " + std::to_string(linesTaken_ + 1) + " is longer than "
                                + std::to_string(longestLine_ >> 20) + " MiB; the lines before it were read");
}

void DataFileReader::Feed(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        checkLength(pending_.size() + std::min(end, bytes.size()));
        if (end == std::string_view::npos) {
            pending_.append(bytes);
            return;
        }
        if (pending_.empty()) {
            takeLine(std::string(bytes.substr(0, end)));
        } else {
            pending_.append(bytes.substr(0, end));
            takeLine(std::move(pending_));
            pending_.clear();
        }
        bytes.remove_prefix(end + 1);
    }
}

void DataFileReader::Finish()
{
    std::string_view last = pending_;
    if (firstLine_ && last.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        last.remove_prefix(ByteOrderMark.size());
    if (last != "" && last != "\r")
        takeLine(std::move(pending_));
    pending_.clear();
    announce();
}

void DataFileReader::Abandon()
{
    pending_.clear();
    announce();
}

void DataFileReader::takeLine(std::string line)
{
    if (firstLine_ && line.starts_with(ByteOrderMark))
        line.erase(0, ByteOrderMark.size());
    firstLine_ = false;
    ++linesTaken_;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    records_.push_back(std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(std::move(line))));
    if (records_.size() - announced_ >= BatchSize)
        announce();
}

void DataFileReader::announce()
{
    if (announced_ == records_.size())
        return;
    const auto first = records_.cbegin() + static_cast<std::ptrdiff_t>(announced_);
    announced_ = records_.size();
    if (batchReady_)
        batchReady_(first, records_.cend());
}
