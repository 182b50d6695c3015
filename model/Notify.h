#pragma once
// Change notification shared by every model object.

#include <functional>

// Root of the model objects, so that a change callback can name its sender.
class TObject {
public:
    virtual ~TObject() = default;
};

// The change callback: receives the object that changed. Empty until the owner
// installs one.
using TNotifyEvent = std::function<void(TObject *Sender)>;

inline void Fire(const TNotifyEvent &Event, TObject *Sender)
{
    if (Event)
        Event(Sender);
}
