// What each record does to the store.
#pragma once

#include "line.hpp"

#include "archive/keldds/keldds.hpp"

#include <map>
#include <set>

namespace torvane::keldini {

namespace ds = keldds;

struct Link {
    int line;
    ds::ConItem connection;
    std::vector<ds::RouPoint> route;
};

struct OpenNet {
    std::string name;
    std::vector<Link> links;
};

/// A symbol and a net are stored only when they are complete.
struct Reading {
    bool library;
    std::optional<ds::LibItem> symbol;
    std::optional<OpenNet> net;
    std::map<std::string, int> components;
    std::set<ds::ConEnd> pinsOfEarlierNets;
};

void readRecord(Reading& in, Line& line);

void readNet(Reading& in, Line& line);
void readConnection(Reading& in, Line& line);
void readRoute(Reading& in, Line& line);
void finishNet(Reading& in);

} // namespace torvane::keldini
