// How the nets of one design appear in another.
#pragma once

#include "database/stromel/numbers.hpp"

#include <set>
#include <string>
#include <vector>

namespace torvane::nettar {

/// Pins are matched by component name and index; a pin's name is only shown.
struct PinRecord {
    std::string component;
    int index = 0;
    std::string name;

    bool operator==(const PinRecord& other) const { return component == other.component && index == other.index; }
    bool operator<(const PinRecord& other) const
    {
        return std::tie(component, index) < std::tie(other.component, other.index);
    }
};
using PinSet = std::set<PinRecord>;

struct NetTables {
    std::string name;
    PinSet pins;
    std::set<std::string> routeCodes;
};

struct NetDifference {
    NetTables net;
    /// Of its counterpart: the net of its first pin that has one in the other design.
    std::string otherName;
    std::set<std::string> otherRouteCodes;
    PinSet notFound; ///< Missing in the other design, or without a net there.
    PinSet inWrongNet;
    bool nameDiffers = false;
    bool codesDiffer = false;
};

struct Comparison {
    int minimumConnections = 0;
    std::vector<NetDifference> differences;
    PinSet missingPins; ///< Those that the other design does not have at all.
};

Comparison compareNets(DesignHandle design, DesignHandle other);

} // namespace torvane::nettar
