/*
 * Runs poppler's pdftotext and pdfinfo through a shell pipe and reduces their output to strings
 * the report tests compare; each text reader turns every run of white space into one space.
 */
#include "PdfText.h"

#include <cstdio>
#include <regex>

std::string Output(const std::string &Command)
{
    std::string Text;
    // If the pipe cannot open, the result is empty, which PageCount turns into -1.
    if (FILE *Pipe = popen(Command.c_str(), "r")) {
        char Buffer[4096];
        for (size_t Read; (Read = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;)
            Text.append(Buffer, Read);
        pclose(Pipe);
    }
    return Text;
}

std::string SheetText(const std::string &Pdf)
{
    const std::string Raw = Output("pdftotext -enc UTF-8 '" + Pdf + "' -");
    return std::regex_replace(Raw, std::regex("\\s+"), " ");
}

std::string SheetTextAsPainted(const std::string &Pdf)
{
    const std::string Raw = Output("pdftotext -raw -enc UTF-8 '" + Pdf + "' -");
    return std::regex_replace(Raw, std::regex("\\s+"), " ");
}

std::string PageText(const std::string &Pdf, int Page)
{
    const std::string N = std::to_string(Page);
    return std::regex_replace(
        Output("pdftotext -enc UTF-8 -f " + N + " -l " + N + " '" + Pdf + "' -"),
        std::regex("\\s+"), " ");
}

int PageCount(const std::string &Pdf)
{
    std::smatch Match;
    const std::string Info = Output("pdfinfo '" + Pdf + "'");
    // Gives -1 when pdfinfo printed no "Pages:" line.
    return std::regex_search(Info, Match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(Match[1])
                                                                          : -1;
}

std::string Section(const std::string &Text, const std::string &From, const std::string &To)
{
    const size_t Begin = Text.find(From);
    const size_t End = Text.find(To, Begin);
    // A missing From gives ""; a missing To leaves End at npos, so the rest of the text is
    // returned, as "\x01" is used for.
    return Begin == std::string::npos ? "" : Text.substr(Begin, End - Begin);
}
