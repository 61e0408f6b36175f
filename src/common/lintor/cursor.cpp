// Moves a table's cursor by position.
#include "common/lintor/lintor.hpp"

#include <algorithm>

namespace torvane::inline lintor {

bool moveTableCursor(std::size_t& cursor, std::size_t count, TablePosition position)
{
    if (count == 0) {
        cursor = 0;
        return false;
    }
    switch (position) {
    case TablePosition::first: cursor = 0; break;
    case TablePosition::current: cursor = std::min(cursor, count - 1); break;
    case TablePosition::last: cursor = count - 1; break;
    case TablePosition::previous:
        if (cursor == 0)
            return false;
        --cursor;
        break;
    case TablePosition::next:
        if (cursor + 1 >= count)
            return false;
        ++cursor;
        break;
    }
    return true;
}

} // namespace torvane::inline lintor
