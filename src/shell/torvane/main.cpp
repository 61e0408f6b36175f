// The entry of the main program.

#include "torvane.hpp"

int main(int count, char** words)
{
    return torvane::shell::runProgram(count, words);
}
