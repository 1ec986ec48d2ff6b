#include "FuzzTarget.h"

#include "core/Error.h"
#include "localmodel/InferenceProtocol.h"

using namespace tolvi;

// The local server's answers go through these decoders: whatever the body, each
// returns a record or throws DecodingError, and nothing else.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body = fuzz::bytesOf(data, size);
    try {
        InferenceProtocol::decodeHealth(body);
    } catch (const DecodingError &) {
    }
    try {
        InferenceProtocol::decodeModels(body);
    } catch (const DecodingError &) {
    }
    try {
        InferenceProtocol::decodeCompletion(body);
    } catch (const DecodingError &) {
    }
    return 0;
}
