// The texts of the database's errors.
#include "database/stromel/tables/error_texts.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::templates {
namespace {

using store::errorTextId;

// Registers the user's message for each database error listed here. The work is done by the
// initialiser of one namespace-scope object, which hands over a lambda, so no function of this
// source has to be called by name. The lambda captures nothing and rests on no local state,
// whenever it is run. An error and its message meet only through the id that `errorTextId` derives
// from the enumerator, so code such as the selection's groups reports an error by its
// `DatabaseError` value and holds no wording of its own.
const Contribution contribution{[] {
    // Each entry is an id and its full text. The figures in the texts are plain digits: 48
    // characters for a net's name and 256 physical layers do not follow a constant, so a changed
    // limit must be changed here too. The same goes for the Layers, Assignments and Defaults
    // dialogs, which are named in words. Some texts serve several causes and must stay general:
    // `addGroupMember` gives `BadClass` both for an item that cannot be grouped and for a group
    // that would come to lie within itself.
    strings({
        {errorTextId(DatabaseError::BoardRefused),
         "The design already has a board outline. Change or delete that one instead of adding another."},
        {errorTextId(DatabaseError::ConnectionRefused),
         "The connection cannot be made between these two ends. Check that both still exist."},
        {errorTextId(DatabaseError::ComponentRefused),
         "The component cannot be added. Check its name and its definition."},
        {errorTextId(DatabaseError::TestPointRefused),
         "The test point cannot be added. Check its name and its definition."},
        {errorTextId(DatabaseError::NetRefused),
         "The net cannot take this name. Choose one that no other net has, of at most 48 characters."},
        {errorTextId(DatabaseError::BadClass), "This cannot be done with that kind of item."},
        {errorTextId(DatabaseError::WrongDesignType),
         "This is not available for this type of design, or the file is of another type."},
        {errorTextId(DatabaseError::TooManyLayers), "A board can have at most 256 physical layers."},
        {errorTextId(DatabaseError::SymbolRefused), "The symbol cannot be added. Check its name and its definition."},
        {errorTextId(DatabaseError::OldComponentLibrary),
         "The component library is in an older format and must be converted before it is used."},
        {errorTextId(DatabaseError::OldSymbolLibrary),
         "The symbol library is in an older format and must be converted before it is used."},
        {errorTextId(DatabaseError::OldDocSymbolLibrary),
         "The documentation symbol library is in an older format and must be converted before it is used."},
        {errorTextId(DatabaseError::NoDesign), "No design is open. Open or create one first."},
        {errorTextId(DatabaseError::TooManyDesigns), "Too many designs are open. Close one and try again."},
        {errorTextId(DatabaseError::NoSuchItem), "The item is no longer in the design."},
        {errorTextId(DatabaseError::NoSuchLayer),
         "The layer is not defined in this design. Add it in the Layers dialog."},
        {errorTextId(DatabaseError::NoSuchCode),
         "The code is not defined in this design. Add it in the Assignments dialog."},
        {errorTextId(DatabaseError::BadValue), "A size or setting is outside its permitted range."},
        {errorTextId(DatabaseError::BadName), "The name is empty or too long. Choose another."},
        {errorTextId(DatabaseError::NameInUse), "The name is already in use. Choose another."},
        {errorTextId(DatabaseError::StillInUse), "It cannot be deleted while the design still uses it."},
        {errorTextId(DatabaseError::Predefined), "It is part of every design and cannot be deleted or replaced."},
        {errorTextId(DatabaseError::TableFull), "There is no room for another entry. Delete one that is not used."},
        {errorTextId(DatabaseError::NoDefault),
         "No default code is set for this kind of item. Choose one in the Defaults dialog."},
        {errorTextId(DatabaseError::BadNumber), "The value is not a number."},
        {errorTextId(DatabaseError::BadAngle), "The value is not an angle. Enter a number of degrees."},
        {errorTextId(DatabaseError::BadShape), "The shape has too few points, or one of its arcs is incomplete."},
        {errorTextId(DatabaseError::BadPinNumbering),
         "The pins must be numbered from 1, with no number missing or used twice."},
        {errorTextId(DatabaseError::ForeignFile), "The file is not a Torvane design or library."},
        {errorTextId(DatabaseError::DamagedFile), "The file is damaged or incomplete. Use a backup copy."},
        {errorTextId(DatabaseError::NewerFile),
         "The file was written by a newer version of Torvane. Open it with that version."},
        {errorTextId(DatabaseError::NoLibraryOpen), "No library is open."},
        {errorTextId(DatabaseError::LibraryReadOnly), "The library is open only for reading."},
        {errorTextId(DatabaseError::NotInLibrary), "The library has no symbol of that name."},
    });
}};

} // namespace
} // namespace torvane::templates
