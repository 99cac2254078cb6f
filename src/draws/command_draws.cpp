#include "draws/command_draws.h"

namespace tw::draws {

Result<DrawSnapshot> readCommandDraws(const CommandLine& line, const CommandContext& context, QString* path)
{
    const auto file = commandDrawFile(line, context);
    if (!file)
        return file.error();
    if (path)
        *path = *file;
    return readDrawFile(*file);
}

} // namespace tw::draws
