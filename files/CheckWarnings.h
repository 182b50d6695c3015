#pragma once
// The checker's warnings, apart from its errors: what is legal but probably wrong.

#include "files/ProjectCheck.h"

// Appends the warnings about Project in the order of the pages. Changed: what
// reading its file changed. Findings holds the errors already found, which some
// warnings would only repeat.
void AddWarnings(const TSemaphoreObject &Project, const std::vector<TChangedValue> &Changed,
                 std::vector<TFinding> &Findings);
