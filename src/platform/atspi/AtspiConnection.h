#pragma once

#include "platform/GLibThread.h"

#include <memory>

namespace tolvi {

// The process's connection to the accessibility bus. AT-SPI is not thread-safe and can be
// set up only once per process, so every user of it shares this one connection and calls
// AT-SPI only on its thread, where AT-SPI's incoming messages and events are dispatched
// too. It lives while someone holds it.
class AtspiConnection {
public:
    // The connection, made on first use; must first be called on the main thread, before
    // anything can dispatch AT-SPI's messages.
    static std::shared_ptr<AtspiConnection> acquire();
    ~AtspiConnection();
    AtspiConnection(const AtspiConnection &) = delete;
    AtspiConnection &operator=(const AtspiConnection &) = delete;

    // False without a session bus, which also means no accessibility bus.
    bool isAvailable() const { return available_; }
    GLibThread &thread() { return *thread_; }

private:
    AtspiConnection();

    std::unique_ptr<GLibThread> thread_;
    bool available_;
};

} // namespace tolvi
