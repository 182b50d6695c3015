#pragma once
// Errors of the project file, the controller image and the files they live in.

#include "model/Errors.h"

#include <string>
#include <utility>

// A file that cannot be read or written, or whose content is not a project or an
// image (not well-formed, a missing attribute, a value out of range...). The
// message names the file and, where known, the line and element.
class EFileError : public Exception {
public:
    using Exception::Exception;
    // Detail: the XML parser's own (English) words on the fault; the message
    // stays in Russian for the user, the detail goes where English is welcome.
    EFileError(const TText &Message, std::string Detail)
        : Exception(Message), FDetail(std::move(Detail))
    {
    }
    const std::string &Detail() const { return FDetail; }

private:
    std::string FDetail;
};

// The file itself could not be opened, read or written, for the reason the system
// gives (or its size), as against content that is not a project or an image.
class EFileAccessError : public EFileError {
public:
    using EFileError::EFileError;
};

// Where in a project file a reader error happened.
struct TFilePlace {
    std::string FileName;
    long Line = 0;           // 0 when unknown
    std::string Element;     // empty when unknown
};

// " (файл «a.ypp», строка 12, элемент Phase)": appended to reader messages so that
// the exact text of the error stays intact at the front.
TText DescribePlace(const TFilePlace &Place);

// A model error (EConvertError, EListError...) raised while reading a file, with
// the place appended to its message. It is still caught as the original class.
template <class E>
class EInFile : public E {
public:
    EInFile(const E &Original, const TFilePlace &Place)
        : E(Original), FPlace(Place)
    {
        this->SetMessage(Original.Message() + DescribePlace(Place));
        FMessage = this->Message().Russian();
    }
    const char *what() const noexcept override { return FMessage.c_str(); }
    // The error's own text, without the place.
    const char *Reason() const noexcept { return E::what(); }
    const TFilePlace &Place() const { return FPlace; }

private:
    TFilePlace FPlace;
    std::string FMessage;
};

// «name» as the messages quote file names.
std::string Quoted(const std::string &FileName);
