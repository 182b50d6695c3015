// verify: proves an image equivalent to its project by resolving both with the
// same rules at every minute of every day and weekday of a leap year.
#include "Command.h"

#include "model/ChainText.h"
#include "files/ImageProof.h"
#include "files/ImageSchedule.h"
#include "files/ProjectFile.h"

#include <iostream>

namespace {

// Prints Title, then each chain line indented. An undefined resolution adds one more line, naming
// through UndefinedWords what is left undefined.
void PrintChain(TTemplate Title, const TResolver &Resolver, const TResolution &R)
{
    std::cout << Say(Title) << ":\n";
    for (const TText &Line : ChainLineWords(Resolver, R))
        std::cout << "  " << Say(Line) << "\n";
    if (!R.Defined())
        std::cout << "  "
                  << Say(LUMIVAR_TEXT("lumivar-cli", "не определено программой: %1"),
                         {UndefinedWords(Resolver, R)})
                  << "\n";
}

// Which image was proven, whether it matches or not: the fingerprint to find it
// again with sha256sum. After the verdict, which stays the first line.
void PrintProof(const std::string &FileName, const TImageProof &Proof)
{
    std::cout << FileName << ": " << Say(ImageProofWords(Proof)) << "\n";
}

// Only image errors are caught here. An exception from ReadProject goes up to Dispatch, which
// reports it and also returns ExitRefused.
int Verify(const TCliCall &Args)
{
    auto Project = ReadProject(Args[0]);
    TDecodedImage Image;
    TImageProof Proof;
    try {
        const std::vector<uint8_t> Bytes = ReadFlashImageFile(Args[1]);
        Image = DecodeFlashImage(Bytes);
        // The proof comes from the same bytes that were decoded, so the printed fingerprint names
        // the image that was compared.
        Proof = ProofOf(Bytes);
    } catch (const EImageError &E) {
        ReportError(Args[1] + ": " + Say(E.Message()));
        return ExitRefused;
    }
    const TSchedule ProjectSchedule = ScheduleOf(*Project);
    const TSchedule ImageSchedule = ScheduleOf(Image);
    // Each side becomes a TSchedule, read by its own resolver of one type, so both go through the
    // same rules.
    const TResolver FromProject(ProjectSchedule), FromImage(ImageSchedule);
    // C.A belongs with FromProject and C.B with FromImage. On a difference, C also holds the date
    // and the time where the two part.
    const TComparison C = CompareSchedules(FromProject, FromImage);
    if (C.Identical) {
        std::cout << Say(LUMIVAR_TEXT("lumivar-cli",
                                      "совпадают: %1 суток (366 дат високосного года и 1 марта "
                                      "обычного года, каждая с каждым днём недели), %2 минут"),
                         {std::to_string(C.Days), std::to_string(C.Minutes)})
                  << "\n";
        PrintProof(Args[1], Proof);
        return ExitOk;
    }
    // A date outside a leap year is marked as of a common year. By the success message, that date
    // is 1 March.
    std::cout << Say(C.Date.Leap ? LUMIVAR_TEXT("lumivar-cli", "расхождение: %1, %2")
                                 : LUMIVAR_TEXT("lumivar-cli", "расхождение: %1 (обычного года), %2"),
                     {DayWords(C.Date), C.Time.ToString()})
              << "\n";
    PrintChain(LUMIVAR_TEXT("lumivar-cli", "проект"), FromProject, C.A);
    PrintChain(LUMIVAR_TEXT("lumivar-cli", "прошивка"), FromImage, C.B);
    PrintProof(Args[1], Proof);
    // stdout is flushed before the refusal goes to stderr, so on one terminal the verdict, the
    // chains and the proof come first.
    std::cout.flush();
    ReportError(Say(LUMIVAR_TEXT("lumivar-cli", "%1: прошивка не соответствует проекту %2"),
                    {Args[1], Args[0]}));
    return ExitRefused;
}

// Order 50 sets the command's place in --help. 2 is the exact argument count that SplitCall
// requires.
const TRegisterCommand
    Registration({"verify", LUMIVAR_TEXT("lumivar-cli", "ПРОЕКТ.ypp ПРОШИВКА.yp1"),
                  LUMIVAR_TEXT("lumivar-cli", "доказать, что прошивка выполняет то же, что проект"),
                  50, 2, Verify});

} // namespace
