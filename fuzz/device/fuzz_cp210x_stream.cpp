/*
 * Hands each fuzz input unchanged to the cable stream harness.
 */
#include "fuzz/device/CP210xStreamHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FeedCP210xStream(data, size);
    return 0;
}
