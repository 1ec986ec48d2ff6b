#pragma once

// The running instance of Tolvi on the session bus, reached without Qt: a second start
// hands its request over before it loads any of the application's libraries.
namespace tolvi::RunningInstance {

inline constexpr const char *serviceName = "org.tolvi.Tolvi";
inline constexpr const char *objectPath = "/org/tolvi/Tolvi";

// The instance's methods a start can ask for.
inline constexpr const char *translateSelection = "TranslateSelection";
inline constexpr const char *translateScreenRegion = "TranslateScreenRegion";
inline constexpr const char *showMainWindow = "ShowMainWindow";

// Calls the method on the running instance; false when none answers (or there is no
// session bus).
bool call(const char *method);

// The method that the command line asks of a running instance when it asks for nothing
// else: no options, or one of the options that act on the running instance. Null for any
// other command line, which the application reads itself.
const char *requestOf(int argc, const char *const argv[]);

} // namespace tolvi::RunningInstance
