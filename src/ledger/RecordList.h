#pragma once

#include "HugePages.h"
#include "SubscriptionRecord.h"

#include <memory>
#include <vector>

// Records are shared: the master list and the rows of the list hold the same objects. A
// long list lies in huge pages.
using RecordPtr = std::shared_ptr<SubscriptionRecord>;
using RecordList = std::vector<RecordPtr, HugePages::Allocator<RecordPtr>>;
