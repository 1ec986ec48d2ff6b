#pragma once

#include <atspi/atspi.h>

#include <memory>

// Ownership of AT-SPI's objects and calls that discard their errors. Used on the
// AT-SPI connection's thread only.
namespace tolvi::atspi {

struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template<typename T>
using GObjectPointer = std::unique_ptr<T, GObjectDeleter>;
using Accessible = GObjectPointer<AtspiAccessible>;

struct GErrorDeleter {
    void operator()(GError *error) const { g_error_free(error); }
};

// Runs an AT-SPI call with an error slot; the error, if any, is discarded.
template<typename Call>
auto attempt(Call call)
{
    GError *error = nullptr;
    auto result = call(&error);
    std::unique_ptr<GError, GErrorDeleter> discarded(error);
    return result;
}

// The same, telling through `failed` when the call failed: the application did not answer
// in time, or the object is gone.
template<typename Call>
auto attempt(Call call, bool &failed)
{
    GError *error = nullptr;
    auto result = call(&error);
    std::unique_ptr<GError, GErrorDeleter> discarded(error);
    failed = failed || error != nullptr;
    return result;
}

// The element's child, the number of its children and the process behind it; each also
// with `failed`, which it sets when its call failed.
inline Accessible child(AtspiAccessible *parent, int index, bool &failed)
{
    return Accessible(
        attempt([&](GError **error) { return atspi_accessible_get_child_at_index(parent, index, error); }, failed));
}

inline Accessible child(AtspiAccessible *parent, int index)
{
    bool failed = false;
    return child(parent, index, failed);
}

inline int childCount(AtspiAccessible *accessible, bool &failed)
{
    return attempt([&](GError **error) { return atspi_accessible_get_child_count(accessible, error); }, failed);
}

inline int childCount(AtspiAccessible *accessible)
{
    bool failed = false;
    return childCount(accessible, failed);
}

inline qint64 processIdOf(AtspiAccessible *accessible, bool &failed)
{
    return attempt([&](GError **error) { return atspi_accessible_get_process_id(accessible, error); }, failed);
}

inline qint64 processIdOf(AtspiAccessible *accessible)
{
    bool failed = false;
    return processIdOf(accessible, failed);
}

inline AtspiRole roleOf(AtspiAccessible *accessible)
{
    return attempt([&](GError **error) { return atspi_accessible_get_role(accessible, error); });
}

} // namespace tolvi::atspi
