#pragma once
// What a project says about itself beyond the programme: the intersection it is
// for, the controller, who made it and which revision it is. Every field is
// optional text (UTF-8, as names are); none of it reaches the controller.

#include <string>

struct TProjectIdentity {
    std::string Intersection;     // name or address
    std::string ControllerNumber;
    std::string ControllerType;
    std::string Organisation;
    std::string Author;
    std::string Revision;
    std::string Notes;            // may span lines

    bool Empty() const { return *this == TProjectIdentity(); }
    bool operator==(const TProjectIdentity &) const = default;
};

#include "model/Translatable.h"

// The fields in the order the file writes them, the dialog asks for them and the
// sheet and the companion show them: the file's attribute, the companion's JSON
// key and the caption.
struct TIdentityField {
    const char *Attribute;
    const char *JsonKey;
    TTemplate Caption;
    std::string TProjectIdentity::*Value;
};

inline const TIdentityField IdentityFields[] = {
    {"Intersection", "intersection", LUMIVAR_TEXT("ProjectIdentity", "Перекрёсток"),
     &TProjectIdentity::Intersection},
    {"ControllerNumber", "controller_number",
     LUMIVAR_TEXT("ProjectIdentity", "Номер контроллера"), &TProjectIdentity::ControllerNumber},
    {"ControllerType", "controller_type", LUMIVAR_TEXT("ProjectIdentity", "Тип контроллера"),
     &TProjectIdentity::ControllerType},
    {"Organisation", "organisation", LUMIVAR_TEXT("ProjectIdentity", "Организация"),
     &TProjectIdentity::Organisation},
    {"Author", "author", LUMIVAR_TEXT("ProjectIdentity", "Автор"), &TProjectIdentity::Author},
    {"Revision", "revision", LUMIVAR_TEXT("ProjectIdentity", "Редакция"),
     &TProjectIdentity::Revision},
    {"Notes", "notes", LUMIVAR_TEXT("ProjectIdentity", "Примечания"), &TProjectIdentity::Notes},
};
