// The libFuzzer entry. TORVANE_READER names the reader, and its seed is put into the corpus, the first argument.

#include "fuzz/readers/readers.hpp"
#include "platform/drevak/drevak.hpp"

#include <algorithm>

namespace {
// Passes libFuzzer's inputs to one reader, which LLVMFuzzerInitialize must have chosen before the
// first input arrives.
const torvane::fuzz::Reader* reader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** words)
{
    using namespace torvane;
    const char* name = std::getenv("TORVANE_READER");
    const auto found = std::ranges::find(fuzz::readers(), name ? name : "", &fuzz::Reader::name);
    if (found == fuzz::readers().end()) {
        for (const fuzz::Reader& known : fuzz::readers())
            std::puts(known.name.c_str());
        // Without a name the list is the answer and the exit status is 0; an unknown name gives 1.
        std::exit(name != nullptr);
    }
    reader = &*found;
    fuzz::startReaders();
    // The first argument may also be an option, so only an existing directory gets the seed.
    if (*count > 1 && directoryExists((*words)[1]).value_or(false))
        replaceFile(composeFileName({(*words)[1], "seed"}), reader->seed());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    // A refusal is a normal outcome, so the result is not used.
    reader->read({bytes, size});
    return 0;
}
