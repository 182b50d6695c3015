#pragma once
// The schedule a decoded controller image holds, for the resolver: the same
// rules then answer for the image as for the project it was exported from.

#include "files/ImageDecoder.h"
#include "model/Schedule.h"

// Cycles get their offset from the first phase's start and each duration from
// the distance to the next start within the stored length (the last phase takes
// what remains), which inverts the writer exactly for every cycle of 1 to 255 s
// whose phases last at least 1 s. Objects have no names in an image.
TSchedule ScheduleOf(const TDecodedImage &Image);
