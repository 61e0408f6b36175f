// The functions of the sample tool.

#include "tool.hpp"

namespace torvane::sample {

bool countCalls(EventRecord& event)
{
    static int calls = 0;
    event.answer = ++calls;
    return true;
}

int lengthOf(const std::string& text)
{
    return static_cast<int>(text.size());
}

} // namespace torvane::sample
