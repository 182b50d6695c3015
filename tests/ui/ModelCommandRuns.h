#pragma once
// Runs of document commands for the page models' tests: Check runs after each
// step and stops the run once the test has failed.

#include "../document/CommandCases.h"

#include <QTest>

#include <functional>

namespace ModelCommandRuns {

// The rows of a _data function: one per command, in a column "Command".
inline void AddCommandRows()
{
    QTest::addColumn<QString>("Command");
    for (const TCommandCase &Case : CommandCases::All())
        QTest::newRow(Case.Name) << QString::fromLatin1(Case.Name);
}

// The command Name on a few random projects, then its undo and its redo;
// Reset sees each new project.
inline void EveryStepOf(TProjectDocument &Document, const QString &Name,
                        const std::function<void()> &Reset, const std::function<void()> &Check)
{
    const TCommandCase &Case = CommandCases::Named(Name);
    const auto Step = [&](const std::function<void()> &Do) {
        Do();
        Check();
        return !QTest::currentTestFailed();
    };
    for (uint64_t Seed = 1; Seed <= 6; ++Seed) {
        RandomProjectMaker Maker(Seed);
        if (!Step([&] {
                Document.Reset(Maker.Make());
                Reset();
            }))
            return;
        bool Applied = false;
        if (!Step([&] { Applied = Case.Apply(Document, Maker); }))
            return;
        if (Applied && !(Step([&] { Document.Undo(); }) && Step([&] { Document.Redo(); })))
            return;
    }
}

// Random commands, undos and redos on three random projects from FirstSeed on.
inline void RandomEdits(TProjectDocument &Document, uint64_t FirstSeed,
                        const std::function<void()> &Check)
{
    const std::vector<TCommandCase> &Cases = CommandCases::All();
    for (uint64_t Seed = FirstSeed; Seed < FirstSeed + 3; ++Seed) {
        RandomProjectMaker Maker(Seed);
        Document.Reset(Maker.Make());
        for (int Step = 0; Step < 150; ++Step) {
            const int Roll = Maker.Below(100);
            if (Roll < 15)
                Document.Undo();
            else if (Roll < 22)
                Document.Redo();
            else
                Cases[size_t(Maker.Below(int(Cases.size())))].Apply(Document, Maker);
            Check();
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace ModelCommandRuns
