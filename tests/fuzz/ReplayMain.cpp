#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Without libFuzzer (g++ builds): runs the target once on each given file and on each
// file of each given folder, so that CI replays the seed corpus and the regressions.
int main(int argc, char **argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo argument(QString::fromLocal8Bit(argv[i]));
        const QFileInfoList files = argument.isDir()
            ? QDir(argument.filePath()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)
            : QFileInfoList{argument};
        for (const QFileInfo &info : files) {
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Cannot read %s\n", qPrintable(info.filePath()));
                return 1;
            }
            const QByteArray input = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "No inputs to replay\n");
        return 1;
    }
    std::printf("%d inputs replayed\n", replayed);
    return 0;
}
