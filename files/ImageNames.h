#pragma once
// Names for a project read back from an image, taken from an older project: an
// object that runs the same as one of the older project's takes its name.

#include "model/SemObjs.h"

// Renames the cycles, day plans and week plans of Project after the first object
// of From with the same content: a cycle by its offset and phases, neighbouring
// phases of one number taken together; a day plan by its switch points and what
// their cycles run, a switch point that keeps the previous cycle left out; a week
// plan by the day plan each day runs. Names play no part in the comparison, as in
// the export's reduction, so what the export merged finds its first original.
void TakeNamesByContent(TSemaphoreObject &Project, const TSemaphoreObject &From);
