// Collects the findings of a tree check, with the texts of their messages, as an error list.
#pragma once

#include "forms/qem/engine.hpp"

namespace torvane::qem {

/// While it lasts, the message output goes into the list.
class ErrorCollector : Pinned {
public:
    ErrorCollector();
    ~ErrorCollector();

    /// The texts that follow belong to this finding.
    void startError(VosEntity entity, Position position);
    VosEntity releaseList() { return std::exchange(list, {}); }

private:
    static void collect(std::string_view text, Severity severity);

    VosEntity list;
    VosEntity error;
    ValueScope<ErrorCollector*> current;
    MessageOutputScope output{collect};
};

} // namespace torvane::qem
