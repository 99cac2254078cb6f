#include "shell/languages.h"

namespace tw::shell {

std::optional<Language> languageAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kLanguages.size()))
        return std::nullopt;
    return kLanguages[static_cast<size_t>(index)];
}

} // namespace tw::shell
