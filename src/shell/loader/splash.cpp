// Enters the splash picture in the catalogue.

#include "loader.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::loader {
namespace {
const templates::Contribution contribution{[] { templates::bitmap(splashBitmap, "splash.svg"); }};
}
} // namespace torvane::loader
