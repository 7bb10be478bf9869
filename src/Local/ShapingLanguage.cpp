#include "Local/ShapingLanguage.h"

#include <dlfcn.h>

namespace {

/// HarfBuzz's own functions, from the library that Qt is linked with, whose headers the build does not need.
template <typename Function>
Function* harfBuzz(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

using Language = const void*;

} // namespace

void shapeInNoLanguage()
{
    // Until the application object exists the process has the C locale, and HarfBuzz keeps what it reads first.
    if (auto* const defaultLanguage = harfBuzz<Language()>("hb_language_get_default"))
        defaultLanguage();
}

const char* shapingLanguage()
{
    auto* const defaultLanguage = harfBuzz<Language()>("hb_language_get_default");
    auto* const name = harfBuzz<const char*(Language)>("hb_language_to_string");
    return defaultLanguage && name ? name(defaultLanguage()) : "";
}
