// A fresh space for each test of the store, and the failures that it reports.
#pragma once

#include "forms/vos/vos.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {

using namespace vos;

// Gives a test its own space and records reported failures in errors, while read() and written()
// pass trees through the sandbox files "in" and "out", which the next call overwrites.
struct Store : Test {
    Space* space = VOSnew("test");
    std::vector<StoreError> errors;

    Store()
    {
        VOSerrorHandler([this](std::string_view, StoreError code) { errors.push_back(code); });
    }

    ~Store() override
    {
        // The handler holds this, so it is taken away before the members go. The loop then also
        // kills spaces that the test itself added.
        VOSerrorHandler({});
        while (findSpace())
            VOSkill(findSpace());
    }

    static VosEntity read(std::string_view text, VosEntity target = {}, Position position = atEnd)
    {
        File file = openFile(writeText("in", text), FileMode::read);
        // A failed read gives an empty entity, and the reason is found only in errors.
        return VOSfileReadEntity(target, position, file, LetterCase::keep).value_or(VosEntity{});
    }

    static std::string written(VosEntity entity, bool indent = true)
    {
        File file = openFile(pathOf("out"), FileMode::create);
        EXPECT_TRUE(writePlainEntity(entity, file, LetterCase::upper, indent) && closeFile(file));
        return readText(pathOf("out"));
    }

    /// The tree on one line.
    static std::string flat(VosEntity entity)
    {
        std::string text = written(entity, false);
        std::erase(text, '\n');
        return text;
    }
};

} // namespace torvane::test
