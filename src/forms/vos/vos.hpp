// The form store: trees of keyword forms and interned values, behind 32-bit handles. It knows no grammar; other
// libraries reach it through qem. Every call works on the current space. One that fails tells the error routine and
// gives false or no entity.
#pragma once

#include "forms/vos/entity.hpp"
#include "forms/vos/files.hpp"
#include "forms/vos/search.hpp"
#include "platform/base/base.hpp"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace torvane::vos {

// Failures

enum class StoreError {
    none = 0,
    unknown = -1,
    noMemory = -2,
    unknownSpace = -3,
    noData = -4,
    dataBeforeForm = -5,
    badPoint = -6,
    badString = -7,
    dataAfterForm = -8,
    badForm = -9,
    cannotOpen = -10,
    endOfFile = -11,
    incompatibleFile = -12,
    tooManyForms = -13,
    badPosition = -14,
    tooManyEntities = -15,
    badLength = -16,
    tooManyKeys = -17,
    badKey = -18,
    tooManyIntegers = -19,
    tooManyReals = -20,
    badInteger = -21,
    badReal = -22,
    tooManyPoints = -23,
    tooManyStrings = -24,
};

using ErrorRoutine = std::function<void(std::string_view routine, StoreError code)>;

/// Installs the error routine and gives the previous one.
ErrorRoutine VOSerrorHandler(ErrorRoutine routine);
/// While checking is off, a bad handle or position is refused without a report.
bool VOSsetCheck(bool on);
StoreError lastStoreError();
std::string_view storeErrorText(StoreError code);

// Spaces

struct Space;

/// Makes an empty space and makes it current; none when the name is taken.
Space* VOSnew(std::string_view name);
/// Both take the space by its name when the pointer is null.
bool VOSkill(Space* space, std::string_view name = {});
bool VOSset(Space* space, std::string_view name = {});
/// The space of that name, or without a name the current one.
Space* findSpace(std::string_view name = {});
/// Makes a space current, or the first one when none is given.
Space* selectSpace(Space* space = nullptr);

// Keys

/// The key of a keyword, made when it is new.
Key VOSkeyCreate(std::string_view keyword);
Key findKey(std::string_view keyword);
std::string_view VOSkeyGetPtrValue(Key key);
/// Lets new forms of the key take the slots of destroyed ones.
bool VOSkeyReuse(Key key, bool on);

// Forms

/// An empty form. It is not put into its owner's list; `VOSformAddForm` does both.
VosEntity VOSformCreate(VosEntity owner, Key key);
VosEntity VOSformCreate(VosEntity owner, std::string_view keyword);
VosEntity VOSformAddForm(VosEntity owner, Position position, Key key);
/// Inserts before a position. The owners of sub-forms are the caller's to set.
bool VOSformAddEntities(VosEntity form, Position position, std::span<const VosEntity> entities);
/// Inserts one entity and gives it back; no entity inserts nothing.
VosEntity addEntity(VosEntity form, Position position, VosEntity entity);
/// Sub-forms that these three take out of the list are not destroyed, and keep their owner.
bool VOSformDeleteEntities(VosEntity form, Position position, int count);
bool VOSformClear(VosEntity form);
/// A form set into a list to which no form was ever added is only borrowed: it is not destroyed with the list.
bool VOSformSetEntity(VosEntity form, Position position, VosEntity entity);

int VOSformEntityCount(VosEntity form);
VosEntity VOSformGetEntity(VosEntity form, Position position);
/// The form's list, valid until the form changes.
std::span<const VosEntity> VOSformGetPtrEntities(VosEntity form);
/// Copies as many entities as there are and fit, and gives their number.
int copyEntitiesOut(VosEntity form, Position first, std::span<VosEntity> into);
Position VOSentityGetPosition(VosEntity form, VosEntity entity);
/// Whether the entity at the position is one of the values.
bool VOSformCmpEntity(VosEntity form, Position position, std::span<const VosEntity> values);
bool VOSformCmpKeys(VosEntity form, std::span<const Key> keys);
std::string_view VOSformGetPtrKeyword(VosEntity form);
VosEntity VOSformGetOwner(VosEntity form);
bool VOSformSetOwner(VosEntity form, VosEntity owner);
/// Whether the handle names no living form; never reports.
bool isSlotFree(VosEntity form);
/// Whether a living form can take so many more entities without passing `maxEntities`; never reports.
bool hasRoomFor(VosEntity form, std::size_t more);

// Trees

/// Destroys a form: with its sub-forms when `recursive`, and taking it out of its owner's list when `detach`.
bool VOSformKill(VosEntity form, bool recursive = true, bool detach = false);
/// A deep copy under the given owner and key. Values are shared.
VosEntity VOSformCopy(VosEntity form, VosEntity owner, Key key);
bool VOSformCopyEntities(VosEntity form, Position position, int count, VosEntity target, Position targetPosition);
/// Moves a form's content and place into a new form of another key; `everywhere` also mends every other list.
VosEntity changeKey(VosEntity form, Key key, bool everywhere);

// Properties

/// The keyword of the forms in which the store keeps them.
inline constexpr std::string_view propertyKeyword = "PLIST";

std::int32_t VOSformGetProperty(VosEntity form, std::int32_t id);
bool VOSformSetProperty(VosEntity form, std::int32_t id, std::int32_t value);
bool removeProperty(VosEntity form, std::int32_t id);
bool clearProperties(VosEntity form);

// Values. The `find` calls make nothing.

VosEntity VOSintCreate(std::int32_t value);
VosEntity VOSformAddInt(VosEntity form, Position position, std::int32_t value);
std::int32_t VOSintGetValue(VosEntity entity);

/// Reals less than 2^-52 apart are one.
VosEntity VOSrealCreate(double value);
double VOSrealGetValue(VosEntity entity);

VosEntity VOSpointCreate(DsPoint point);
VosEntity findPoint(DsPoint point);
DsPoint VOSpointGetValue(VosEntity entity);
Length VOSpointGetX(VosEntity entity);
Length VOSpointGetY(VosEntity entity);

/// A text ends at its first zero byte.
VosEntity VOSstringCreate(std::string_view text);
VosEntity VOSidCreate(std::string_view text);
VosEntity VOSformAddString(VosEntity form, Position position, std::string_view text);
VosEntity findString(std::string_view text);
VosEntity findIdentifier(std::string_view text);
/// The text of a string or identifier. It is followed by a zero byte and lasts as long as the space.
std::string_view VOSstringGetPtrValue(VosEntity entity);
std::string VOSstringGetValue(VosEntity entity);
int VOSstringLength(VosEntity entity);

/// A stretch of a text.
struct Chunk {
    int start = 0;
    int length = 0;

    bool operator==(const Chunk&) const = default;
};
enum class ChunkUnit { character, word, line, field };

std::string_view VOSstringGetChunk(VosEntity entity, Chunk chunk);
/// An entity of the same kind whose text has the chunk replaced.
VosEntity VOSstringChunkCreate(VosEntity entity, Chunk chunk, std::string_view text);
/// Narrows a chunk to `count` units after the first `skip`; an empty chunk at its end when the text runs out.
Chunk VOSstringChunkUpdate(VosEntity entity, Chunk chunk, ChunkUnit unit, int count, int skip);

} // namespace torvane::vos
