/*
 * Keeps one AT-SPI connection per process. acquire returns the living connection or builds a new
 * one. While the bus is reachable, AT-SPI dispatches on the connection's thread context until the
 * last holder releases it.
 */
#include "platform/atspi/AtspiConnection.h"

#include <atspi/atspi.h>

#include <mutex>

namespace tolvi {

std::shared_ptr<AtspiConnection> AtspiConnection::acquire()
{
    static std::mutex mutex;
    static std::weak_ptr<AtspiConnection> shared;
    std::lock_guard lock(mutex);
    std::shared_ptr<AtspiConnection> connection = shared.lock();
    if (!connection) {
        // The constructor is private, so std::make_shared cannot build the connection here.
        connection.reset(new AtspiConnection);
        shared = connection;
    }
    return connection;
}

AtspiConnection::AtspiConnection()
    : thread_(std::make_unique<GLibThread>())
    , available_(atspi_init() != 2 && atspi_get_a11y_bus())
{
    if (available_)
        atspi_set_main_context(thread_->context());
}

AtspiConnection::~AtspiConnection()
{
    thread_.reset();
    if (available_)
        atspi_set_main_context(g_main_context_default());
}

} // namespace tolvi
