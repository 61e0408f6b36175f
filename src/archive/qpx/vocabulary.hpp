// How an archive spells the database's kinds, flags and display categories. Writers and readers share these tables, so
// they cannot disagree.
#pragma once

#include "archive/qpx/qpx.hpp"
#include "database/stromel/numbers.hpp"

#include <algorithm>

namespace torvane::qpx {

// References that name nothing.
inline constexpr std::string_view noPart = "NO_PART";
inline constexpr std::string_view noDefinition = "NO_LIBITEM";
inline constexpr std::string_view noCode = "NO_CODE";

// These tables are indexed by the database's value.

inline constexpr Keyword padShapeForms[padShapeCount] = {
    kw::FINGER, kw::ROUND,    kw::SQUARE,  kw::ANNULUS, kw::DIAMOND, kw::OCTAGON, kw::RECTANGLE,
    kw::BULLET, kw::TRIANGLE, kw::POINTER, kw::PLUS,    kw::BOX,     kw::CROSS,   kw::STAR};
// Position is meaning: 0 is HATCHED, 1 SOLID and 2 OUTLINE. Reordering the entries would change
// what is written and what is read without any compile error.
inline constexpr Keyword fillForms[] = {kw::HATCHED, kw::SOLID, kw::OUTLINE};
// THRU comes first, so it is also what meaningOf gives for a side that it does not recognise.
inline constexpr qem::Symbol padSideNames[] = {sym::THRU, sym::TOP, sym::BOTTOM};
// UNBIASED is at 0, which makes it the result for an unrecognised bias when a layer is read.
inline constexpr qem::Symbol biasNames[] = {sym::UNBIASED, sym::X_BIASED, sym::Y_BIASED, sym::ANTITRACK, sym::OBSTACLE};
// An unrecognised unit reads as THOU, the entry at 0.
inline constexpr qem::Symbol unitNames[] = {sym::THOU, sym::INCH, sym::TENTHMM, sym::MM, sym::CENTIMETER, sym::METER};
// Each pair of letters appears in one order only: T with all five, then P with the remaining four,
// and so on, with H_H last. T_B is therefore 4, P_P 5 and H_H 14, and there is no P_T to look for.
inline constexpr qem::Symbol spacingNames[] = {sym::T_T, sym::T_P, sym::T_V, sym::T_C, sym::T_B,
                                               sym::P_P, sym::P_V, sym::P_C, sym::P_B, sym::V_V,
                                               sym::V_C, sym::V_B, sym::C_C, sym::C_B, sym::H_H};
// The bound ties the table to the database's count of rules, so an entry too many fails to
// compile. A swapped pair does not, and would report one rule under another's name.
inline constexpr qem::Symbol errorNames[errorRuleCount] = {
    sym::ERR_CC_TO_CC,   sym::ERR_CC_TO_COP,     sym::ERR_CC_TO_PAD,    sym::ERR_CC_TO_ROU,  sym::ERR_CC_TO_VIA,
    sym::ERR_COP_TO_COP, sym::ERR_DRILL_HOLE,    sym::ERR_ISOLATED_COP, sym::ERR_PAD_TO_COP, sym::ERR_PAD_TO_PAD,
    sym::ERR_PAD_TO_VIA, sym::ERR_ROU_OFFSET,    sym::ERR_ROU_TO_COP,   sym::ERR_ROU_TO_PAD, sym::ERR_ROU_TO_ROU,
    sym::ERR_ROU_TO_VIA, sym::ERR_SHORT_SEGMENT, sym::ERR_TD_TO_CC,     sym::ERR_TD_TO_COP,  sym::ERR_TD_TO_PAD,
    sym::ERR_TD_TO_TD,   sym::ERR_TD_TO_TXT,     sym::ERR_TD_TO_ROU,    sym::ERR_TD_TO_VIA,  sym::ERR_TXT_TO_CC,
    sym::ERR_TXT_TO_COP, sym::ERR_TXT_TO_PAD,    sym::ERR_TXT_TO_VIA,   sym::ERR_TXT_TO_ROU, sym::ERR_VIA_TO_COP,
    sym::ERR_VIA_TO_VIA, sym::ERR_VIA_UNDER_COM, sym::ERR_BOA_TO_CC,    sym::ERR_BOA_TO_COP, sym::ERR_BOA_TO_PAD,
    sym::ERR_BOA_TO_TD,  sym::ERR_BOA_TO_TXT,    sym::ERR_BOA_TO_ROU,   sym::ERR_BOA_TO_VIA, sym::ERR_THIN_SEGMENT,
    sym::ERR_TXT_TO_TXT, sym::ERR_UNCON_PP_VIA,  sym::ERR_UNCON_PP_PAD};
inline constexpr Keyword highlightForms[] = {kw::FIRSTPADCOL,  kw::GRIDCOL,      kw::NETCOL,  kw::TEARDROPCOL,
                                             kw::SELECTIONCOL, kw::ERRORLINECOL, kw::OWNERCOL};

// These by the number of the bit.

inline constexpr qem::Symbol exitNames[] = {sym::N, sym::E, sym::S, sym::W};
// The position is a bit number, not a flag value: flags of 5 have bits 0 and 2 set, which spell
// PLACEMENT and PROFILE.
inline constexpr qem::Symbol areaTypeNames[] = {sym::PLACEMENT, sym::ROUTING,   sym::PROFILE,
                                                sym::KEEPOUT,   sym::NO_TRACKS, sym::NO_VIAS};

/// A table's entry for a value.
constexpr auto spelling(const auto& table, auto value)
{
    // Nothing checks the range here, so the value must be a valid position in the table; for the
    // tables by bit, pass the bit's number and not the mask.
    return table[static_cast<std::size_t>(value)];
}

/// The value that an entity spells; the first for one that is not in the table.
template <class Meaning>
Meaning meaningOf(const auto& table, VosEntity entity)
{
    // Entries are compared by model id, and the position found becomes the value, so this is the
    // inverse of spelling only while the table follows the order of Meaning. With biasNames,
    // X_BIASED is found at 1 and gives the bias numbered 1. Position 0 can mean either a match or
    // no match, so a caller that must tell them apart has to check the entity itself.
    const auto found = std::ranges::find(table, idOf(entity), &Term::id);
    return static_cast<Meaning>(found == std::end(table) ? 0 : found - std::begin(table));
}

/// In the order of their identifiers, which the real layers follow.
inline constexpr std::pair<Layer, Keyword> pseudoLayerForms[] = {{PseudoLayer::All, kw::ALLLAYER},
                                                                 {PseudoLayer::AllElectrical, kw::ALLELEC},
                                                                 {PseudoLayer::AllDocumentation, kw::ALLDOC},
                                                                 {PseudoLayer::None, kw::NOLAYER}};

// Searched by class and not indexed, so the order is free. A class that is missing here is written
// as an attribute reference, so a new kind of built-in label needs a row.
inline constexpr std::pair<ItemClass, qem::Symbol> labelNames[] = {{ItemClass::SymbolName, sym::COMP_NAME},
                                                                   {ItemClass::PartName, sym::PART_NAME},
                                                                   {ItemClass::OriginPoint, sym::SYMBOL_ORIGIN}};

/// The routing limits, which the database keeps among its spacing codes.
inline constexpr std::pair<Code, Keyword> routingLimitForms[] = {{SpacingCode::MinRouteWidth, kw::MINROUTEWIDTH},
                                                                 {SpacingCode::MinMitre, kw::MINMITER},
                                                                 {SpacingCode::MaxMitre, kw::MAXMITER},
                                                                 {SpacingCode::MinNeckedLength, kw::MINNECKED},
                                                                 {SpacingCode::MinUnneckedLength, kw::MINUNNECKED}};

/// One form of colours: that of a class, or that of a kind of symbol, which holds those of its pieces.
struct ColourCategory {
    // The keyword is unique only within one table: COPPERCOL stands for CopperShape on a board and
    // for SymbolDetail in a component design, so a form must be looked up in the table of its own
    // context.
    Keyword form;
    // The database class whose colours the form holds.
    ItemClass itemClass;
    // Rows that leave this out get true; only BOARDCOL and the ORIGINCOL rows set it to false.
    bool byLayer = true;
};

// The last three rows are kinds of symbol, whose forms hold further forms for their pieces;
// pieceColours gives the table for those.
inline constexpr ColourCategory boardColours[] = {
    {kw::AREACOL, ItemClass::Area},          {kw::BOARDCOL, ItemClass::Board, false},
    {kw::COPPERCOL, ItemClass::CopperShape}, {kw::FIGURECOL, ItemClass::Figure},
    {kw::TEXTCOL, ItemClass::Text},          {kw::ERRORCOL, ItemClass::ErrorMarker},
    {kw::ROUTECOL, ItemClass::Route},        {kw::VIACOL, ItemClass::Via},
    {kw::COMPCOL, ItemClass::Component},     {kw::DSYMCOL, ItemClass::DocSymbol},
    {kw::TSTPTCOL, ItemClass::TestPoint}};
// Differs from the table for placed components in having PADNOCOL, in lacking PARTNAMECOL, and in
// calling SymbolDetail COPPERCOL. pieceColours never returns this table, so code for a component
// design has to name it.
inline constexpr ColourCategory componentDesignColours[] = {{kw::COPPERCOL, ItemClass::SymbolDetail},
                                                            {kw::OUTLINECOL, ItemClass::SymbolOutline},
                                                            {kw::TEXTCOL, ItemClass::SymbolText},
                                                            {kw::NAMECOL, ItemClass::SymbolName},
                                                            {kw::PADCOL, ItemClass::Pin},
                                                            {kw::PADNOCOL, ItemClass::PinNumber},
                                                            {kw::ORIGINCOL, ItemClass::Origin, false}};
// SymbolDetail is COMPCOPPERCOL here, because COPPERCOL already means the board's own copper
// shapes.
inline constexpr ColourCategory placedComponentColours[] = {{kw::OUTLINECOL, ItemClass::SymbolOutline},
                                                            {kw::COMPCOPPERCOL, ItemClass::SymbolDetail},
                                                            {kw::TEXTCOL, ItemClass::SymbolText},
                                                            {kw::NAMECOL, ItemClass::SymbolName},
                                                            {kw::PADCOL, ItemClass::Pin},
                                                            {kw::PARTNAMECOL, ItemClass::PartName},
                                                            {kw::ORIGINCOL, ItemClass::Origin, false}};
// Has no rows for names, pads or copper, so those classes have no colour form within a
// documentation symbol.
inline constexpr ColourCategory docSymbolColours[] = {{kw::OUTLINECOL, ItemClass::SymbolOutline},
                                                      {kw::TEXTCOL, ItemClass::SymbolText},
                                                      {kw::ORIGINCOL, ItemClass::Origin, false}};

// Components and test points share one table, and so would any kind added later unless it gets a
// branch here. The span refers to a constant with static storage, so it may be kept.
constexpr std::span<const ColourCategory> pieceColours(SymbolKind kind)
{
    if (kind == ItemClass::DocSymbol)
        return docSymbolColours;
    return placedComponentColours;
}

} // namespace torvane::qpx
