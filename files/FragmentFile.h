#pragma once
// Copied objects as the clipboard carries them: the project file's own XML (in
// windows-1251), its root marked with what was copied, read back with all the
// project reader's checks.

#include "model/Fragment.h"

#include <string>
#include <string_view>

// Largest clipboard content taken as copied objects: a week plan with all
// below it is a few kilobytes; anything near this is no copy of ours.
constexpr size_t MaxFragmentSize = 4u << 20;

std::string FragmentToXml(const TFragment &Fragment);

// Refuses (EFragmentError, the reason in its message) anything but copied
// objects whose references all resolve and whose values the file can hold.
TFragment FragmentFromXml(std::string_view Xml);
