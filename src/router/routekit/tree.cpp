// Searching, growing and pruning the balanced tree.
#include "router/routekit/tree.hpp"

#include "router/routekit/pools.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <iterator>
#include <new>
#include <utility>

namespace torvane::routekit {
namespace {

constexpr int left = 0, right = 1;

template <class Element>
ElementPool& poolOf()
{
    static ElementPool* const pool = poolCreate(sizeof(Element));
    return *pool;
}

template <class Element>
Element* make(void* object)
{
    void* const space = poolGet(poolOf<Element>());
    return space ? new (space) Element{{object, std::is_same_v<Element, TreeNode>}} : nullptr;
}

template <class Element>
void discard(Element* element)
{
    poolPut(poolOf<Element>(), element);
}

TreeNode& nodeAt(TreeElement* element)
{
    assert(element->isNode);
    return *static_cast<TreeNode*>(element);
}

int leaning(int side)
{
    return side == right ? 1 : -1;
}

int sideFor(const OBBT& tree, const void* object, const TreeElement* node)
{
    return tree.compare(object, node->object) > 0 ? right : left;
}

/// Lifts a son over its father. Each node keeps its key, as it still parts the same two leaves.
void rotate(TreeElement*& place, int side)
{
    TreeNode& father = nodeAt(place);
    TreeNode& son = nodeAt(father.sons[side]);
    father.sons[side] = std::exchange(son.sons[!side], &father);
    place = &son;
    const int sign = leaning(side);
    father.balance -= sign * (1 + std::max(sign * son.balance, 0));
    son.balance -= sign * (1 - std::min(sign * father.balance, 0));
}

/// Moves a node's balance, rebalances it if need be, and tells whether the subtree is now level.
bool tilt(TreeElement*& place, int change)
{
    TreeNode& node = nodeAt(place);
    node.balance += change;
    if (std::abs(node.balance) > 1) {
        const int heavy = node.balance > 0 ? right : left;
        if (nodeAt(node.sons[heavy]).balance == -leaning(heavy))
            rotate(node.sons[heavy], !heavy);
        rotate(place, heavy);
    }
    return nodeAt(place).balance == 0;
}

/// Without a previous leaf, at the start.
void chainAfter(OBBT& tree, TreeLeaf* previous, TreeLeaf* leaf)
{
    leaf->previous = previous;
    leaf->next = std::exchange(previous ? previous->next : tree.first, leaf);
    (leaf->next ? leaf->next->previous : tree.last) = leaf;
    ++tree.leafCount;
}

TreeLeaf* findInRun(TreeLeaf* leaf, const void* object)
{
    while (leaf->object != object) {
        leaf = leaf->next;
        if (!leaf || !leaf->duplicate)
            return nullptr;
    }
    return leaf;
}

TreeStatus addDuplicate(OBBT& tree, TreeLeaf* head, TreeLeaf* leaf)
{
    TreeLeaf* const same = findInRun(head, leaf->object);
    if (tree.duplicates == Duplicates::refused || (same && tree.duplicates == Duplicates::byValue))
        return TreeStatus::duplicate;
    leaf->duplicate = true;
    leaf->sameObject = same != nullptr;
    // The leaves of one object stay together, so that it is released with the last of them.
    TreeLeaf* previous = same ? same : head;
    while (previous->next && previous->next->sameObject)
        previous = previous->next;
    chainAfter(tree, previous, leaf);
    return TreeStatus::ok;
}

TreeStatus insert(OBBT& tree, TreeElement*& place, TreeLeaf* leaf, bool& grown)
{
    if (place->isNode) {
        const int side = sideFor(tree, leaf->object, place);
        const TreeStatus status = insert(tree, nodeAt(place).sons[side], leaf, grown);
        grown = grown && !tilt(place, leaning(side));
        return status;
    }
    auto* const old = static_cast<TreeLeaf*>(place);
    const int order = tree.compare(leaf->object, old->object);
    if (order == 0)
        return addDuplicate(tree, old, leaf);
    const int side = order > 0 ? right : left;
    TreeNode* const node = make<TreeNode>(side == left ? leaf->object : old->object);
    if (!node)
        return TreeStatus::noMemory;
    node->sons[side] = leaf;
    node->sons[!side] = old;
    place = node;
    grown = true;

    TreeLeaf* previous = side == left ? old->previous : old;
    while (previous && previous->next && previous->next->duplicate)
        previous = previous->next;
    chainAfter(tree, previous, leaf);
    return TreeStatus::ok;
}

TreeElement* lastUnder(TreeElement* element)
{
    while (element->isNode)
        element = nodeAt(element).sons[right];
    return element;
}

/// Takes a leaf out from under a place, or puts its heir in its stead; true when the subtree became lower.
bool unhang(OBBT& tree, TreeElement*& place, const TreeLeaf* leaf, TreeLeaf* heir)
{
    if (!place->isNode) {
        assert(place == leaf);
        place = heir;
        return !heir;
    }
    TreeNode& node = nodeAt(place);
    const int side = sideFor(tree, leaf->object, place);
    const bool lower = unhang(tree, node.sons[side], leaf, heir);
    if (!node.sons[side]) {
        place = node.sons[!side];
        discard(&node);
        return true;
    }
    if (node.object == leaf->object)
        node.object = lastUnder(node.sons[left])->object;
    return lower && tilt(place, -leaning(side));
}

void dropLeaf(OBBT& tree, TreeLeaf* leaf)
{
    TreeLeaf* const next = leaf->next;
    const bool shared = leaf->sameObject || (next && next->sameObject);
    if (next && !leaf->sameObject)
        next->sameObject = false;
    (leaf->previous ? leaf->previous->next : tree.first) = next;
    (next ? next->previous : tree.last) = leaf->previous;
    --tree.leafCount;
    if (tree.release && !shared)
        tree.release(leaf->object);
    discard(leaf);
}

void discardNodes(TreeElement* element)
{
    if (!element || !element->isNode)
        return;
    for (TreeElement* const son : nodeAt(element).sons)
        discardNodes(son);
    discard(&nodeAt(element));
}

TreeLeaf* within(const OBBT* tree, TreeLeaf* leaf, const void* upper, bool inclusive)
{
    return leaf && tree->compare(leaf->object, upper) < (inclusive ? 1 : 0) ? leaf : nullptr;
}

struct Checker {
    std::FILE* file;
    int nodes = 0;
    int faults = 0;
};

int checkedHeight(Checker& checker, TreeElement* element)
{
    if (!element || !element->isNode)
        return 0;
    const TreeNode& node = nodeAt(element);
    const int number = ++checker.nodes;
    const int onLeft = checkedHeight(checker, node.sons[left]);
    const int onRight = checkedHeight(checker, node.sons[right]);
    if (node.balance != onRight - onLeft || std::abs(node.balance) > 1) {
        ++checker.faults;
        std::fprintf(checker.file, "Node %d is incorrectly balanced!\nBalance is %d but should be %d\n", number,
                     node.balance, onRight - onLeft);
    }
    if (node.object != lastUnder(node.sons[left])->object) {
        ++checker.faults;
        std::fprintf(checker.file, "Node %d has the incorrect key!\n", number);
    }
    return 1 + std::max(onLeft, onRight);
}

} // namespace

OBBT* obbtCreate(OBBT::Compare compare, OBBT::Release release, Duplicates duplicates)
{
    return compare ? new OBBT{compare, release, duplicates} : nullptr;
}

void obbtDestroy(OBBT*& tree)
{
    if (!tree)
        return;
    discardNodes(tree->root);
    while (tree->first)
        dropLeaf(*tree, tree->first);
    delete std::exchange(tree, nullptr);
}

TreeStatus obbtAdd(OBBT* tree, void* object)
{
    if (!tree)
        return TreeStatus::noTree;
    if (!tree->root && tree->leafCount != 0)
        return TreeStatus::corrupt;
    TreeLeaf* const leaf = make<TreeLeaf>(object);
    if (!leaf)
        return TreeStatus::noMemory;
    if (!tree->root) {
        tree->root = leaf;
        chainAfter(*tree, nullptr, leaf);
        return TreeStatus::ok;
    }
    bool grown = false;
    const TreeStatus status = insert(*tree, tree->root, leaf, grown);
    if (status != TreeStatus::ok)
        discard(leaf);
    return status;
}

TreeLeaf* obbtFindLeaf(const OBBT* tree, const void* object, bool tiesRight)
{
    const auto passes = [&](const TreeElement* element) {
        return tree->compare(object, element->object) >= (tiesRight ? 0 : 1);
    };
    TreeElement* element = tree ? tree->root : nullptr;
    while (element && element->isNode)
        element = nodeAt(element).sons[passes(element) ? right : left];
    auto* leaf = static_cast<TreeLeaf*>(element);
    while (leaf && passes(leaf))
        leaf = leaf->next;
    return leaf;
}

void* obbtFindKey(const OBBT* tree, const void* object)
{
    const TreeLeaf* const leaf = obbtFirstInRange(tree, object, object, true);
    return leaf ? leaf->object : nullptr;
}

void* obbtFindObject(const OBBT* tree, const void* object)
{
    TreeLeaf* const head = obbtFirstInRange(tree, object, object, true);
    const TreeLeaf* const leaf = head ? findInRun(head, object) : nullptr;
    return leaf ? leaf->object : nullptr;
}

TreeLeaf* obbtFirstInRange(const OBBT* tree, const void* lower, const void* upper, bool inclusive)
{
    return within(tree, obbtFindLeaf(tree, lower, false), upper, inclusive);
}

TreeLeaf* obbtNextInRange(const OBBT* tree, const TreeLeaf* previous, const void* upper, bool inclusive)
{
    return within(tree, previous->next, upper, inclusive);
}

TreeStatus obbtDeleteLeaf(OBBT* tree, TreeLeaf* leaf)
{
    if (!tree || !leaf)
        return tree ? TreeStatus::noLeaf : TreeStatus::noTree;
    if (!leaf->duplicate) {
        TreeLeaf* const heir = leaf->next && leaf->next->duplicate ? leaf->next : nullptr;
        unhang(*tree, tree->root, leaf, heir);
        if (heir)
            heir->duplicate = false;
    }
    dropLeaf(*tree, leaf);
    return TreeStatus::ok;
}

TreeStatus obbtDeleteKey(OBBT* tree, const void* object)
{
    TreeLeaf* const leaf = obbtFirstInRange(tree, object, object, true);
    return leaf ? obbtDeleteLeaf(tree, leaf) : TreeStatus::notFound;
}

TreeStatus obbtDeleteAllKey(OBBT* tree, const void* object)
{
    return obbtDeleteRange(tree, object, object, true);
}

TreeStatus obbtDeleteRange(OBBT* tree, const void* lower, const void* upper, bool inclusive)
{
    TreeLeaf* leaf = obbtFirstInRange(tree, lower, upper, inclusive);
    if (!leaf)
        return TreeStatus::notFound;
    // A bound may be among the objects released, so the end is found first.
    const TreeLeaf* const end = obbtFindLeaf(tree, upper, inclusive);
    while (leaf != end)
        obbtDeleteLeaf(tree, std::exchange(leaf, leaf->next));
    return TreeStatus::ok;
}

int obbtCheck(std::FILE* file, const OBBT* tree)
{
    Checker checker{file};
    checkedHeight(checker, tree->root);
    long leaves = 0;
    int disordered = 0;
    for (const TreeLeaf* leaf = tree->first; leaf; leaf = leaf->next, ++leaves)
        disordered += leaf->next && tree->compare(leaf->object, leaf->next->object) > 0;
    if (leaves != tree->leafCount) {
        ++checker.faults;
        std::fprintf(file, "Leaf count is incorrect! Its %ld and should be %ld\n", tree->leafCount, leaves);
    }
    if (disordered > 0)
        std::fputs("Leaves are incorrectly ordered\n", file);
    return checker.faults + disordered;
}

void obbtPrintError(std::FILE* file, const char* caller, TreeStatus status)
{
    constexpr const char* texts[] = {"No error",
                                     "no entry with the specified key can be found",
                                     "Insufficient dynamic memory",
                                     "Attempted to create a duplicate entry",
                                     "the specified tree is corrupt",
                                     "no tree has been supplied",
                                     "no tree leaf has been supplied"};
    if (const auto index = static_cast<std::size_t>(status); index < std::size(texts))
        std::fprintf(file, "\n%s : %s\n", caller, texts[index]);
    else
        std::fprintf(file, "\n%s : unrecognised error code %d\n", caller, static_cast<int>(status));
}

} // namespace torvane::routekit
