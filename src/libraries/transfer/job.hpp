// One transfer, and its steps. Each step starts and ends with the source current, unless it says otherwise.
#pragma once

#include "transfer.hpp"
#include "translations.hpp"

#include "database/stromel/stromel.hpp"

#include <map>
#include <set>

namespace torvane::transfer {

/// What a partial transfer copies, and what that uses.
struct Marks {
    std::map<ItemClass, std::set<Handle>> items;
    std::set<Layer> layers;
    std::set<std::pair<AssignmentKind, Code>> codes;
    std::set<ItemClass> attributeNames;
    bool allAttributeNames = false;
};

struct Job {
    Job(DesignHandle from, bool transferAll, DesignHandle to, bool freshTarget);

    DesignHandle source;
    DesignHandle target;
    bool all;
    bool fresh;
    DesignType targetType = DesignType::None;
    bool sourceIsPcbClass = false;
    bool targetIsPcbClass = false;

    Marks marks;
    Translations tables;
    bool mergingNets = false;
    int itemsAdded = 0;
    std::set<ItemClass> leftOut; ///< The classes of which the target refused something.
};

// Marking

void markSelection(Marks& marks);
/// All that a library can hold.
void markEverything(Marks& marks);
bool markSymdef(Marks& marks, Handle symdef);

// The tables

bool transferLayers(Job& job);
bool transferCodes(Job& job);
bool transferAttributeNames(Job& job);

// These rewrite a record of the source in the target's numbers. The target is current.

void translateRecord(const Job& job, Shape& shape);
void translateRecord(const Job& job, Text& text);
void translateRecord(const Job& job, Pin& pin);
void translateRecord(const Job& job, Origin& origin);
void translateRecord(const Job& job, Junction& junction);
void translateRecord(const Job& job, Via& via);

// The items

/// The handles of a class that are to be copied, ascending.
std::vector<Handle> itemsToCopy(const Job& job, ItemClass itemClass);
/// Gives a new item the attributes of its original, and records, counts and selects it.
bool finishItem(Job& job, ItemClass itemClass, Handle original, Handle copy);

/// Adds a definition to the target, whatever it already has of those names.
Handle copySymdef(Job& job, Handle symdef, const std::string& reference, const std::string& alternate);
bool transferSymbols(Job& job);
/// Areas, the board, figures, copper, junctions, vias and texts.
bool transferFreeItems(Job& job);
bool transferConnections(Job& job);
/// What a component or symbol design consists of.
bool transferLooseItems(Job& job);
bool transferGroups(Job& job);

} // namespace torvane::transfer
