// Turns error codes into texts and shows them.
#pragma once

#include "platform/catalogue/error_texts.hpp"

#include <span>
#include <string>
#include <string_view>

namespace torvane::inline errors {

struct ErrorRow {
    ErrorCode code;
    StringId text;
};
using ErrorTable = std::span<const ErrorRow>;

/// The text of the first row with this code; empty when there is none.
std::string scanErrorTable(ErrorTable table, ErrorCode code);

/// A code's text; one that nobody knows gets a general text with its numbers.
std::string getErrorString(ErrorCode code);
std::string getLastErrorString();

void errorMessageBox(Window owner, std::string_view text);
/// True when the user chose OK.
bool warningMessageBox(Window owner, std::string_view text);
void displayError(Window owner, StringId text);
bool displayWarning(Window owner, StringId text);

void reportError(ErrorCode code);
/// Names the file too, when the error concerns one.
void reportLastError();

} // namespace torvane::inline errors
