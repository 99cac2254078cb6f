#pragma once

#include "core/command_line.h"
#include "draws/draw_file.h"

namespace tw::draws {

// The draw file of a command (--file, else Home's, made ready as a first
// start makes it), read whole; `path` gets its name when given.
Result<DrawSnapshot> readCommandDraws(const CommandLine& line, const CommandContext& context,
                                      QString* path = nullptr);

} // namespace tw::draws
