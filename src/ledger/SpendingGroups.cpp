/*
 * Numbers names by looking up a lower-cased key, while the list of names keeps the first spelling
 * met.
 */
#include "SpendingGroups.h"

std::size_t SpendingGroups::IndexOf(const std::string& name)
{
    std::string key = name;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    // The size before the insertion is the index the new name is about to take.
    const auto [entry, added] = indexByKey_.try_emplace(key, names_.size());
    if (added)
        names_.push_back(name);
    return entry->second;
}
