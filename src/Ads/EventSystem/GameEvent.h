// The base of everything raised on the event bus. Listeners are keyed by an event's exact run-time type.
#pragma once

class GameEvent {
public:
    virtual ~GameEvent() = default;
};
