// The texts of the file dialogs.
#include "common/pivrel/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline pivrel {
namespace {

const templates::Contribution contribution{[] {
    templates::strings({{str::makeCurrentFolder, "&Make this the current folder"}});
}};

} // namespace
} // namespace torvane::inline pivrel
