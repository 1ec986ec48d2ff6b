#include "FuzzTarget.h"

#include "models/ModelLibrary.h"

using namespace tolvi;

// Model import reads the first 8 bytes of a file (fewer for a short file) and checks
// them before copying anything.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray header = fuzz::bytesOf(data, size);
    if (ModelLibrary::isSupportedHeader(header)) {
        fuzz::require(header.size() == 8 && header.startsWith("GGUF") && (header[4] == 2 || header[4] == 3),
                      "only the 8-byte headers of versions 2 and 3 are supported");
    }
    return 0;
}
