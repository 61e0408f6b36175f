// Writes a colour file for each film of the standard layers into a folder. A plot holds whatever is displayed, so each
// file shows only what belongs on its film.

#include "archive/pcbqpx/pcbqpx.hpp"
#include "defaults/technology.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane {
namespace {

struct Film {
    std::string_view name;
    std::string_view layer;
    bool withOutline = false;
};

constexpr Film films[] = {
    {"top_copper", "Top Copper"}, {"bottom_copper", "Bottom Copper"},
    {"top_resist", "Top Resist"}, {"bottom_resist", "Bottom Resist"},
    {"top_silk", "Top Silk"},     {"bottom_silk", "Bottom Silk"},
    {"outline", {}, true},        {"drill_drawing", "Documentation", true},
};

void show(const Film& film)
{
    for (const Layer layer : each(nextLayerItem))
        setDisLayerVisible(layer, getLayerName(layer) == film.layer);
    for (const ItemClass aid : {ItemClass::Connection, ItemClass::Area, ItemClass::ErrorMarker})
        setDisCategoryVisible(aid, false);
    setDisCategoryVisible(ItemClass::Board, film.withOutline);
}

void save(const std::string& folder, std::string_view name)
{
    technology::require(pcbqpx::outputQPXcolourFile(composeFileName({folder, std::string{name}, "col"})), name);
}

} // namespace
} // namespace torvane

int main(int count, char** words)
{
    using namespace torvane;
    technology::require(count == 2 && makeDirectory(words[1]), "the folder");
    technology::startDatabase();
    technology::newStandardDesign(DesignType::Pcb);
    save(words[1], "everything");
    for (const Film& film : films) {
        show(film);
        save(words[1], film.name);
    }
    return 0;
}
