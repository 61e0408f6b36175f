// The router, as the design system starts it.
#include "router/nollet/nollet.hpp"

int main(int count, char** words)
{
    return torvane::nollet::runProgram(count, words);
}
