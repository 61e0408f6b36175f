// An ordered, height-balanced tree. Its objects live in the leaves, which are also chained in order.
#pragma once

#include <cstdio>

namespace torvane::routekit {

struct TreeElement {
    void* object = nullptr; ///< For a node, the key: the object of the last leaf of its left subtree.
    bool isNode = false;
};

struct TreeNode : TreeElement {
    int balance = 0;        ///< The height on the right less that on the left.
    TreeElement* sons[2]{}; ///< Left and right.
};

/// Only the first leaf of a run of equal keys hangs in the tree; its duplicates are in the chain alone.
struct TreeLeaf : TreeElement {
    bool duplicate = false;
    bool sameObject = false; ///< A duplicate by reference: the leaf before it holds the very same object.
    TreeLeaf* next = nullptr;
    TreeLeaf* previous = nullptr;
};

enum class Duplicates { refused = 0, byValue = 1, byValueOrReference = 2 };
enum class TreeStatus { ok = 0, notFound = 1, noMemory = 2, duplicate = 3, corrupt = 4, noTree = 5, noLeaf = 6 };

struct OBBT {
    using Compare = int (*)(const void*, const void*);
    using Release = void (*)(void*);

    Compare compare;
    Release release; ///< Gets each object that leaves the tree; may be null.
    Duplicates duplicates;
    TreeElement* root = nullptr;
    TreeLeaf* first = nullptr;
    TreeLeaf* last = nullptr;
    long leafCount = 0;
};

// The tree's interface to its elements, for walking it from outside.

inline bool OBBTisTreeNode(const TreeElement* element)
{
    return element->isNode;
}
inline bool OBBTisTreeLeaf(const TreeElement* element)
{
    return !element->isNode;
}
/// The object of the last leaf of the node's left subtree.
inline void* OBBTnodeKey(const TreeElement* node)
{
    return static_cast<const TreeNode*>(node)->object;
}
inline TreeElement* OBBTnodeLeftSon(const TreeElement* node)
{
    return static_cast<const TreeNode*>(node)->sons[0];
}
inline TreeElement* OBBTnodeRightSon(const TreeElement* node)
{
    return static_cast<const TreeNode*>(node)->sons[1];
}
/// The first and last leaves of the chain, null in an empty tree.
inline TreeLeaf* OBBTtreeLeafStart(const OBBT* tree)
{
    return tree->first;
}
inline TreeLeaf* OBBTtreeLeafEnd(const OBBT* tree)
{
    return tree->last;
}
/// Duplicates included.
inline long OBBTtreeLeafCount(const OBBT* tree)
{
    return tree->leafCount;
}

/// Null without a comparison.
OBBT* obbtCreate(OBBT::Compare compare, OBBT::Release release, Duplicates duplicates);
void obbtDestroy(OBBT*& tree);
TreeStatus obbtAdd(OBBT* tree, void* object);

/// The first leaf that is not below the object or, when ties go right, the first above it.
TreeLeaf* obbtFindLeaf(const OBBT* tree, const void* object, bool tiesRight);
/// The first object of an equal key.
void* obbtFindKey(const OBBT* tree, const void* object);
/// This very object, if it is stored.
void* obbtFindObject(const OBBT* tree, const void* object);
/// A range always includes its lower bound; `inclusive` is about the upper.
TreeLeaf* obbtFirstInRange(const OBBT* tree, const void* lower, const void* upper, bool inclusive);
TreeLeaf* obbtNextInRange(const OBBT* tree, const TreeLeaf* previous, const void* upper, bool inclusive);

TreeStatus obbtDeleteLeaf(OBBT* tree, TreeLeaf* leaf);
/// These delete the first object of an equal key, and all of them.
TreeStatus obbtDeleteKey(OBBT* tree, const void* object);
TreeStatus obbtDeleteAllKey(OBBT* tree, const void* object);
TreeStatus obbtDeleteRange(OBBT* tree, const void* lower, const void* upper, bool inclusive);

/// Writes every broken invariant and gives their number.
int obbtCheck(std::FILE* file, const OBBT* tree);
void obbtPrintError(std::FILE* file, const char* caller, TreeStatus status);

} // namespace torvane::routekit
