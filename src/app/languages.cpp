#include "app/languages.h"

namespace tw::app {

std::optional<Language> languageAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kLanguages.size()))
        return std::nullopt;
    return kLanguages[static_cast<size_t>(index)];
}

} // namespace tw::app
