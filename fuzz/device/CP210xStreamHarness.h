#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input through the cable link's receive path and every decoder: the first byte picks
// the owner's answer, the chunk sizes and where the line goes quiet, the rest is the meter's
// byte stream; the stream is also decoded as NFC items. Clear errors (EDmsError) are expected;
// anything else is a finding, and so is a receive buffer that breaks its promises (it aborts).
// Returns the number of readings the link kept.
int FeedCP210xStream(const uint8_t* data, size_t size);
