// The string, control and help numbers of the transfer.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::transfer {

namespace str {
// Every value is written out and the series has gaps, so adding or removing an entry does not
// shift the others. With StringId as the underlying type, an entry passes as a StringId without a
// cast.
enum : StringId {
    layers = 46000,
    copperCodes = 46003,
    copper = 46004,
    chooseLayer = 46005,
    routeCodes = 46006,
    connections = 46007,
    padCodes = 46008,
    pads = 46009,
    viaCodes = 46010,
    vias = 46011,
    lineWidthCodes = 46014,
    lines = 46015,
    textCodes = 46016,
    texts = 46017,
    crosshatchCodes = 46018,
    hatchedFills = 46019,
    layerPairs = 46020,
    viaSpans = 46021,
    takenNetName = 46024,
    newNetName = 46025,
    padSize = 46026,
    padShape = 46027,
    padHole = 46028,
    textWidth = 46029,
    textLineWidth = 46030,
    leftOutStart = 46031,
    leftOutBoards = 46032,
    leftOutConnections = 46033,
    leftOutNets = 46034,
    leftOutComponents = 46035,
    leftOutSymbols = 46036,
    leftOutTestPoints = 46037,
    leftOutPins = 46038,
    leftOutEnd = 46039,
    netNames = 46040,
    physicalOutOfRange = 46041,
    physicalTaken = 46042,
};
}

namespace HelpTopic {
// `question` serves the main questions, `useExisting` the list of the target's own layers or
// codes, and `autoAdd` the follow-up on adding the rest.
enum : HelpContext { question = 34, useExisting = 35, autoAdd = 36 };
}

/// All the questions share one set of numbers.
namespace control {
// A number can hold different things in different dialogs: `subject` shows the layer's type in the
// question about a missing layer, and the prompt to choose a layer in the dialog that offers
// existing ones.
enum Control {
    choices = 101,
    add = 104,
    useExisting = 105,
    help = 107,
    reason = 108,
    secondLabel = 109,
    secondValue = 110,
    taken = 111, ///< The physical layer or net name that the target already uses.
    subject = 112,
    name = 113,
    firstValue = 114,
    firstLabel = 115,
    oldReference = 116,
    oldAlternate = 117,
    newPhysical = 118,
    renameNet = 119,
    mergeNets = 120,
    newReference = 121,
    newAlternate = 122,
    thirdLabel = 123,
    thirdValue = 124,
    yes = 206,
    no = 207,
};
}

} // namespace torvane::transfer
