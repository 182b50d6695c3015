#pragma once
// The project file (".ypp"): XML in windows-1251 with the four plan lists;
// references between layers are list positions.

#include "files/ReadChanges.h"
#include "model/SemObjs.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Writes the project as a whole (temporary file, then rename), then sets its file
// name and clears Modified. On failure throws EFileError and changes nothing: the
// old file stays byte for byte, the project keeps its file name and Modified.
void SaveProject(TSemaphoreObject &Project, const std::string &FileName);
// As above, with the banner dated Now instead of the time of saving.
void SaveProject(TSemaphoreObject &Project, const std::string &FileName, std::time_t Now);
// As above; Written sees every piece of the file as it is written, so that the
// caller can tell later whether the file still holds what it wrote.
void SaveProject(TSemaphoreObject &Project, const std::string &FileName, std::time_t Now,
                 const std::function<void(std::string_view)> &Written);

// Reads a file into a new project whose file name is FileName and Modified clear.
// Throws EFileError for an unreadable or malformed file, EConvertError/EListError
// (with the place appended to the message) for bad values.
std::unique_ptr<TSemaphoreObject> ReadProject(const std::string &FileName);

// A project as read, with the values the reading changed.
struct TProjectRead {
    std::unique_ptr<TSemaphoreObject> Project;
    TReadChanges Changes;
    // The kind of copied objects the root names (empty: a whole project).
    std::string Fragment;
};

// As ReadProject, keeping what the reading changed.
TProjectRead ReadProjectFile(const std::string &FileName);

// As ReadProject, on bytes already in memory; FileName names them in messages and
// becomes the project's file name.
std::unique_ptr<TSemaphoreObject> ReadProjectFromMemory(std::string_view Data,
                                                        const std::string &FileName);
TProjectRead ReadProjectFileFromMemory(std::string_view Data, const std::string &FileName);

// The bytes SaveProject writes, with the banner dated Now (local time).
std::string ProjectToXml(const TSemaphoreObject &Project, std::time_t Now);
// The same document for copied objects: the root marked with their kind
// (attribute Fragment), without the banner, which a clipboard has no use for.
std::string FragmentProjectToXml(const TSemaphoreObject &Project, const std::string &Kind);

// Largest project file the reader accepts.
constexpr size_t MaxProjectFileSize = 256u << 20;
