#pragma once

#include "core/Cancellation.h"
#include "core/Worker.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace tolvi {

// How much work one recognition may take.
struct RecognitionLimits {
    // Longer, and the recognition ends with RecognitionError::timedOut.
    std::chrono::milliseconds timeout{20'000};
    // Larger images are scaled down to this many pixels first.
    qint64 maximumPixels = 24'000'000;
};

// The text recognised in an image, cleaned up for translation.
struct RecognizedText {
    QString text;
    // How sure the engine is of the words, 0 to 100, weighted by their length; 0 without words.
    int confidence = 0;
    // The language data it was recognised with.
    QStringList dataNames;

    friend bool operator==(const RecognizedText &, const RecognizedText &) = default;
};

// Recognises the text of images offline with Tesseract, one image at a time, on a thread
// of its own: the image never leaves the process's memory. The engine stays loaded with
// the data of the last recognition, so the next one with the same data starts at once.
// Small text is enlarged first, light text on a dark background inverted; an image up to
// about a screen's size is read as one block of text, a larger one as a page.
class TextRecognizer {
public:
    // Text recognised less surely than this is shown for checking, not translated at once.
    static constexpr int lowConfidence = 60;

    // Where Debian installs the language data (or $TESSDATA_PREFIX).
    static QString defaultDataDirectory();

    explicit TextRecognizer(QString dataDirectory = defaultDataDirectory(), RecognitionLimits limits = {});
    ~TextRecognizer();
    TextRecognizer(const TextRecognizer &) = delete;
    TextRecognizer &operator=(const TextRecognizer &) = delete;

    // The data names installed ("eng", "chi_sim", ...), sorted.
    QStringList installedData() const;

    // Loads the data ahead of a recognition that is about to come.
    void prepare(QStringList dataNames);
    // Fails with RecognitionError, or CancelledError once `token` is cancelled.
    QCoro::Task<RecognizedText> recognize(QImage image, QStringList dataNames, CancellationToken token = {});

private:
    struct Engine;

    QString dataDirectory_;
    RecognitionLimits limits_;
    std::shared_ptr<Engine> engine_;
    SerialWorker worker_; // last: finishes its work before the rest goes
};

} // namespace tolvi
