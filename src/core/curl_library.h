#pragma once

namespace tw {

// libcurl's process-wide start-up (curl_global_init), run once for every
// user of the library, HTTP and SMTP alike, on the first call from any
// thread. False when the library could not start; every later call gives
// the same answer.
bool startCurlLibrary();

} // namespace tw
