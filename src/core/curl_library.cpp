#include "core/curl_library.h"

#include <curl/curl.h>

namespace tw {

bool startCurlLibrary()
{
    // A function-local static starts once even when threads meet here (the
    // update and the mail send run on workers); the library is never shut
    // down, since a transfer of another thread may still be under way at
    // exit.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

} // namespace tw
