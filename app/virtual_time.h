#pragma once
// Offscreen runs live on the virtual clock, so the 48-bit generator that games
// seed "from the time" must read that clock too, or a scripted session would
// shuffle differently on every run.

namespace lumakin {

// Points the time-seeded random source at the director's virtual clock (whole
// seconds since the run began).
void seedTimeFromVirtualClock();

} // namespace lumakin
