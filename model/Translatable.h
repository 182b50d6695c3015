#pragma once
// The core speaks Russian and has no Qt. A message is a Russian template with
// %1..%9 and its arguments; the window and the companion put it into their
// language where they show it, and the core's own text (what()) stays the
// Russian one. LUMIVAR_TEXT(Context, Text) marks a template for lupdate (read
// as QT_TRANSLATE_NOOP) and keeps its context beside it.

#include <functional>
#include <string>
#include <vector>

struct TTemplate {
    const char *Context;
    const char *Text;
    constexpr operator const char *() const
    {
        return Text;
    }
};

#define LUMIVAR_TEXT(Context, Text) (TTemplate{Context, Text})

// A text to show: plain (a name, a number, a file name: never translated) or a
// template filled with texts.
class TText
{
  public:
    // Turns a template into the language shown (Russian: the template itself).
    using TTranslate = std::function<std::string(const TTemplate &Template)>;

    TText() = default;
    TText(std::string Plain) : FPlain(std::move(Plain))
    {
    }
    TText(const char *Plain) : FPlain(Plain)
    {
    }
    TText(TTemplate Template, std::vector<TText> Args = {})
        : FTemplate(Template), FArgs(std::move(Args))
    {
    }

    // The Russian text.
    std::string Russian() const;
    std::string Render(const TTranslate &Translate) const;
    bool Empty() const
    {
        return !FTemplate.Text && FPlain.empty();
    }

    // One text after the other, as the messages append a place to a reason.
    friend TText operator+(TText First, TText Second);

  private:
    TTemplate FTemplate{nullptr, nullptr};
    std::string FPlain;
    std::vector<TText> FArgs;
};

// Template with %1..%9 replaced by Args; other % stay as they are.
std::string FillTemplate(const std::string &Template, const std::vector<std::string> &Args);
