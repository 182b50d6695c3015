#pragma once
// Small projects and file helpers shared by the file tests.

#include "model/SemObjs.h"

#include <memory>
#include <string>

// The short example: one cycle (Ф1 20 s, Ф2 15 s), one day plan (00:00 ЖМ,
// 06:30 the cycle), one week plan (Monday), one year entry (1 January).
std::unique_ptr<TSemaphoreObject> ShortExample();

// The image example: one cycle with offset 10 (Ф1 20 s, Ф2 30 s), a day plan with
// 06:30, a week plan with Monday only, a year entry on 1 January.
std::unique_ptr<TSemaphoreObject> ImageExample();

// A fresh empty folder for one test, removed with its content at destruction.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir &) = delete;
    TTempDir &operator=(const TTempDir &) = delete;
    std::string Path(const std::string &Name) const { return FPath + "/" + Name; }
    // Names of the entries in the folder, sorted.
    std::string Listing() const;

private:
    std::string FPath;
};

std::string ReadBytes(const std::string &FileName);
void WriteBytes(const std::string &FileName, const std::string &Data);

// Copies the file From to To with the first Old in it replaced by New, as by
// hand; the line of the edit, 0 when From holds no Old (and nothing is written).
int CopyEdited(const std::string &From, const std::string &To, const std::string &Old,
               const std::string &New);

// Everything after the banner comment: the part of a project file that does not
// depend on the time of saving.
std::string AfterBanner(const std::string &Xml);

// Canonical text of everything a project holds (names, numbers, references as
// positions); equal texts mean equal projects.
std::string Describe(const TSemaphoreObject &Project);
