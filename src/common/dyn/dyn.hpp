// Wrappers for the functions of libraries that are loaded by name on first use. Each wrapper is one line in a header of
// this folder, and is a plain function with the signature of the one that it stands for:
//
//     inline constexpr auto dynGetLibPath = DYN_WRAPPER("SHELVO.DLL", shelvo, getLibPath, Hourglass::shown);
//     inline constexpr auto dynTypeOfImportFile = DYN_WRAPPER("TRANDEL.DLL", trandel, typeOfImportFile,
//     Hourglass::none, -1);
//
// When the library or the function is missing, the wrapper reports that and gives its failure value, which is false,
// 0 or empty unless one is named. The next call tries again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace torvane::inline dyn {

/// Whether the hourglass shows while the library is being loaded.
enum class Hourglass { none, shown };

/// The address of a library's function; null, after an error box, when there is none.
void* bindFunction(const char* library, const char* function, Hourglass hourglass);

/// A literal as a template's argument.
template <std::size_t size>
struct BoundName {
    char text[size];
    constexpr BoundName(const char (&literal)[size]) { std::copy_n(literal, size, text); }
};

template <class Signature>
struct Binding;

template <class Result, class... Arguments>
struct Binding<Result(Arguments...)> {
    template <BoundName library, BoundName function, Hourglass hourglass, auto... failure>
    static Result call(Arguments... arguments)
    {
        if (void* address = bindFunction(library.text, function.text, hourglass))
            return reinterpret_cast<Result (*)(Arguments...)>(address)(std::forward<Arguments>(arguments)...);
        return Result(failure...);
    }
};

template <BoundName library, BoundName function, class Signature, Hourglass hourglass, auto... failure>
inline constexpr Signature* wrapper = &Binding<Signature>::template call<library, function, hourglass, failure...>;

} // namespace torvane::inline dyn

/// The wrapper of `space::function`, whose declaration gives the signature; then come the hourglass and, optionally,
/// the failure value.
#define DYN_WRAPPER(library, space, function, ...)                                                                     \
    ::torvane::wrapper<library, #function, decltype(space::function), __VA_ARGS__>
