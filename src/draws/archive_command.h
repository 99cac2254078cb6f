#pragma once

#include "core/command_line.h"
#include "core/http_client.h"

#include <QStringList>

namespace tw::draws {

// tippwerk-cli import-archive FILE|URL [--file DRAWS] [--store QUOTEN]
//                             [--settings STORE]
// Imports the official archive export from a file or an http(s) address
// (through the proxy of the settings) into the draw file and the payout
// store, then prints the summary "N neu, M ergänzt, K Abweichungen", one
// line per disagreement and what became of the payouts. Returns the exit
// code: 0 done, 1 nothing imported or the payouts not stored, 2 bad usage.
int runImportArchiveCommand(const QStringList& args, const CommandContext& context,
                            const HttpFetch& fetch = HttpClient::fetcher());

} // namespace tw::draws
