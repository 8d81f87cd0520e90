#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Groups named by texts that match ignoring ASCII case ("PayPal" and "Paypal" are one), each
// with an index in the order they were met. The first spelling met names the group.
class SpendingGroups {
public:
    // The group's index; a name not met before starts a new group.
    std::size_t IndexOf(const std::string& name);
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::unordered_map<std::string, std::size_t> indexByKey_;
    std::vector<std::string> names_;
};
