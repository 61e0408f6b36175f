// Where the texts of the database's errors are found.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/catalogue/error_texts.hpp"

namespace torvane::inline stromel::store {

/// The module's strings are numbered like its errors.
constexpr StringId errorTextId(ErrorCode code)
{
    return databaseModule * 1000 + static_cast<StringId>(code - moduleError(databaseModule, 0));
}

inline void registerErrorTexts()
{
    registerErrorHandler(databaseModule, [](ErrorCode code) {
        constexpr ErrorCode lastNumber = moduleError(databaseModule, 0xFF);
        return code <= lastNumber ? loadString(errorTextId(code)) : std::string{};
    });
}

} // namespace torvane::inline stromel::store
