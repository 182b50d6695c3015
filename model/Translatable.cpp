/*
 * Builds shown text from TText trees: Render fills each argument first, translates only templates
 * that carry a non-empty context, and then FillTemplate puts the arguments into the template;
 * Russian renders with each template's own text in place of a translation.
 */
#include "model/Translatable.h"

std::string FillTemplate(const std::string &Template, const std::vector<std::string> &Args)
{
    std::string Result;
    Result.reserve(Template.size());
    // Example: "%1 and %2" with Args {"a"} gives "a and %2", since %2 has no argument; "%0" and a
    // trailing "%" also stay as written.
    for (size_t I = 0; I < Template.size(); ++I) {
        const char Next = I + 1 < Template.size() ? Template[I + 1] : '\0';
        const size_t Arg = static_cast<size_t>(Next - '1');
        if (Template[I] == '%' && Next >= '1' && Next <= '9' && Arg < Args.size()) {
            Result += Args[Arg];
            ++I;
        } else {
            Result += Template[I];
        }
    }
    return Result;
}

std::string TText::Russian() const
{
    return Render([](const TTemplate &Template) { return std::string(Template.Text); });
}

std::string TText::Render(const TTranslate &Translate) const
{
    if (!FTemplate.Text)
        return FPlain;
    std::vector<std::string> Args;
    Args.reserve(FArgs.size());
    for (const TText &Arg : FArgs)
        Args.push_back(Arg.Render(Translate));
    // A join has no words of its own.
    const bool Words = FTemplate.Context && *FTemplate.Context;
    return FillTemplate(Words ? Translate(FTemplate) : FTemplate.Text, Args);
}

TText operator+(TText First, TText Second)
{
    return TText(TTemplate{"", "%1%2"}, {std::move(First), std::move(Second)});
}
