#pragma once

namespace tw::exchange {

// The draw days and games a hand-over plays, as the print dialog's boxes
// hold them when it closes. A hand-over knows no grey state: grey is not
// played.
struct HandOverPlay
{
    bool samstag = false;
    bool mittwoch = false;
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;
};

} // namespace tw::exchange
