// The back-annotation file: the renames and swaps made on a board, in order, for the schematic to follow.
//
// One operation writes its records into a work file. Closing that adds it to the pending changes, and saving the design
// adds those to the file NAME.qun beside it. A failed record drops the work file.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace torvane::qunf {

bool createQunWorkFile();
bool closeQunWorkFile();
/// Drops the work file with its records.
void deleteQunWorkFile();

/// What a header remark says that the following records are.
enum class ChangeKind {
    componentRenames = 0,
    generalChanges = 1,
    swaps = 2,
    gateSwaps = 3,
    pinSwaps = 4,
    netRenames = 5
};

bool outputQunfHeader(ChangeKind kind);
bool qunRenameComp(std::string_view oldName, std::string_view newName);
bool qunRenameSignal(std::string_view oldName, std::string_view newName);
/// Pins are given by index; the two lists correspond.
bool qunfGateSwap(std::string_view firstComponent, std::string_view secondComponent, std::span<const int> firstPins,
                  std::span<const int> secondPins);
bool qunfPinSwap(std::string_view component, int firstPin, int secondPin);
bool qunfPartName(std::string_view part);
bool qunfSwapPass(int pass);

/// Adds the pending changes of a board to its back-annotation file; or, when `copyPath` names another design, to a copy
/// of that file beside it.
bool appendChangesQunfToDesignQunf(const std::string& designPath, const std::string& copyPath, bool deleteChanges);
void deleteQunfChangesFile();

/// Keeps the pending changes as they are now, so that an abandoned run can leave no trace.
bool saveMasterQunfFile();
/// False when nothing was kept.
bool restoreSavedQunfFile();
void deleteSavedQunfFile();

} // namespace torvane::qunf
