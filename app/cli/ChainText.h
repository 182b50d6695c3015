#pragma once
// Russian text of a resolution chain (year entry, week day, switch point, cycle),
// shared by the companion's `at` and `verify`.

#include "model/PlanText.h"

#include <string>
#include <vector>

// The chain as lines, each link marked where it was carried over. Objects
// without a name (an image's) are shown by their position, "#3".
std::vector<std::string> ChainLines(const TResolver &Resolver, const TResolution &Resolution);

// Why the moment is not defined by the programme; empty when it is defined.
std::string UndefinedText(const TResolver &Resolver, const TResolution &Resolution);
