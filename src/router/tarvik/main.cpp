// The router, under the name that the launcher starts.
#include "router/nollet/nollet.hpp"

int main(int count, char** words)
{
    return torvane::nollet::runProgram(count, words);
}
