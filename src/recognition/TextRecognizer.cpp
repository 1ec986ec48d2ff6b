#include "recognition/TextRecognizer.h"

#include "core/Error.h"
#include "recognition/RecognitionError.h"
#include "recognition/RecognitionLanguages.h"
#include "recognition/TextCleanup.h"

#include <QDir>
#include <QPainter>

#include <omp.h>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace tolvi {

namespace {

using Clock = std::chrono::steady_clock;

const QString dataSuffix = QStringLiteral(".traineddata");
// Tesseract reads text best when its lines are about this many pixels high.
constexpr double targetLineHeight = 32.0;
constexpr double maximumEnlargement = 4.0;
// What Tesseract assumes of a screen's pixels at the size they are shown.
constexpr int screenResolution = 96;
// Images up to about a screen's size are regions the user chose: one block of text,
// which the page layout analysis would cut into columns that are not there. Larger
// ones are pages.
constexpr qint64 largestBlock = 2'500'000;

// A grey image with dark text on a light background, at most `maximumPixels` large.
QImage greyForRecognition(const QImage &image, qint64 maximumPixels)
{
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        // Transparent parts read as the paper they would be shown on.
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QImage grey = opaque.convertToFormat(QImage::Format_Grayscale8);
    const qint64 pixels = qint64(grey.width()) * grey.height();
    if (pixels > maximumPixels) {
        const double factor = std::sqrt(double(maximumPixels) / double(pixels));
        grey = grey.scaled(std::max(1, int(grey.width() * factor)), std::max(1, int(grey.height() * factor)),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    quint64 sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            sum += line[x];
    }
    if (sum < quint64(grey.width()) * quint64(grey.height()) * 128)
        grey.invertPixels();
    return grey;
}

void setImage(tesseract::TessBaseAPI &api, const QImage &grey, double enlargement)
{
    api.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    api.SetSourceResolution(int(std::lround(screenResolution * enlargement)));
}

// The median height of the text lines the layout analysis finds; 0 without lines.
int medianLineHeight(tesseract::TessBaseAPI &api)
{
    std::unique_ptr<tesseract::PageIterator> lines(api.AnalyseLayout());
    QList<int> heights;
    if (lines) {
        do {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (lines->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                heights.append(bottom - top);
        } while (lines->Next(tesseract::RIL_TEXTLINE));
    }
    if (heights.isEmpty())
        return 0;
    std::sort(heights.begin(), heights.end());
    return heights[heights.size() / 2];
}

QString take(char *text)
{
    const QString value = QString::fromUtf8(text);
    delete[] text;
    return value;
}

// Paragraphs of lines, and the words' confidence weighted by their length.
RecognizedText readResults(tesseract::TessBaseAPI &api, const QStringList &dataNames)
{
    QList<QStringList> paragraphs;
    double weighted = 0;
    qsizetype characters = 0;
    std::unique_ptr<tesseract::ResultIterator> results(api.GetIterator());
    if (results && !results->Empty(tesseract::RIL_TEXTLINE)) {
        do {
            if (paragraphs.isEmpty() || results->IsAtBeginningOf(tesseract::RIL_PARA))
                paragraphs.append(QStringList());
            paragraphs.last().append(take(results->GetUTF8Text(tesseract::RIL_TEXTLINE)));
        } while (results->Next(tesseract::RIL_TEXTLINE));
    }
    results.reset(api.GetIterator());
    if (results && !results->Empty(tesseract::RIL_WORD)) {
        do {
            const qsizetype length = take(results->GetUTF8Text(tesseract::RIL_WORD)).trimmed().size();
            weighted += double(results->Confidence(tesseract::RIL_WORD)) * double(length);
            characters += length;
        } while (results->Next(tesseract::RIL_WORD));
    }
    RecognizedText recognized;
    recognized.text = TextCleanup::join(paragraphs);
    recognized.confidence = characters == 0 ? 0 : std::clamp(int(std::lround(weighted / double(characters))), 0, 100);
    recognized.dataNames = dataNames;
    return recognized;
}

} // namespace

// Tesseract's engine, used on the worker thread only.
struct TextRecognizer::Engine {
    tesseract::TessBaseAPI api;
    QString loaded; // "chi_sim+eng"; empty before the first load
    // Set when the recognizer goes: a running recognition stops.
    std::atomic<bool> closing{false};

    void load(const QString &directory, const QStringList &dataNames)
    {
        const QString languages = dataNames.join(QLatin1Char('+'));
        if (languages == loaded)
            return;
        for (const QString &data : dataNames) {
            if (!QFile::exists(QDir(directory).filePath(data + dataSuffix)))
                throw RecognitionError(RecognitionError::Code::missingLanguageData,
                                       RecognitionLanguages::debianPackage(data));
        }
        loaded.clear();
        api.End();
        if (api.Init(QFile::encodeName(directory).constData(), languages.toUtf8().constData(), tesseract::OEM_LSTM_ONLY)
            != 0)
            throw RecognitionError(RecognitionError::Code::engineFailed);
        // Its notes on what it estimated are no news to the user.
        api.SetVariable("debug_file", "/dev/null");
        loaded = languages;
    }

    struct Watch {
        const Engine *engine;
        CancellationToken token;
    };

    static bool cancelled(void *watch, int)
    {
        const auto *seen = static_cast<const Watch *>(watch);
        return seen->token.isCancelled() || seen->engine->closing.load();
    }

    RecognizedText recognize(const QString &directory, const QImage &image, const QStringList &dataNames,
                             const RecognitionLimits &limits, const CancellationToken &token)
    {
        const Clock::time_point deadline = Clock::now() + limits.timeout;
        const auto check = [&] {
            if (token.isCancelled() || closing.load())
                throw CancelledError();
            if (Clock::now() > deadline)
                throw RecognitionError(RecognitionError::Code::timedOut);
        };
        check();
        // Tesseract asks OpenMP for four threads in its line recogniser; on a machine of
        // two cores their waiting for each other made a recognition five times slower
        // than one thread alone. The setting holds for parallel regions begun on this
        // thread, which is the recognizer's own.
        omp_set_max_active_levels(0);
        load(directory, dataNames);
        check();
        QImage grey = greyForRecognition(image, limits.maximumPixels);
        const bool page = qint64(grey.width()) * grey.height() > largestBlock;
        api.SetPageSegMode(page ? tesseract::PSM_AUTO : tesseract::PSM_SINGLE_BLOCK);
        setImage(api, grey, 1.0);
        const int lineHeight = medianLineHeight(api);
        check();
        // Small text is read better enlarged, as far as the image stays within bounds.
        double enlargement = lineHeight > 0 ? std::clamp(targetLineHeight / lineHeight, 1.0, maximumEnlargement) : 1.0;
        const double room = std::sqrt(double(limits.maximumPixels) / (double(grey.width()) * grey.height()));
        enlargement = std::min(enlargement, std::max(room, 1.0));
        if (enlargement > 1.05) {
            grey = grey.scaled(int(grey.width() * enlargement), int(grey.height() * enlargement), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
            setImage(api, grey, enlargement);
        }

        Watch watch{this, token};
        tesseract::ETEXT_DESC monitor;
        monitor.cancel = &Engine::cancelled;
        monitor.cancel_this = &watch;
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        monitor.set_deadline_msecs(int32_t(std::max<qint64>(1, remaining.count())));
        const int status = api.Recognize(&monitor);
        check();
        if (monitor.deadline_exceeded())
            throw RecognitionError(RecognitionError::Code::timedOut);
        if (status != 0)
            throw RecognitionError(RecognitionError::Code::engineFailed);
        RecognizedText recognized = readResults(api, dataNames);
        api.Clear();
        return recognized;
    }
};

QString TextRecognizer::defaultDataDirectory()
{
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    return prefix.isEmpty() ? QStringLiteral("/usr/share/tesseract-ocr/5/tessdata") : prefix;
}

TextRecognizer::TextRecognizer(QString dataDirectory, RecognitionLimits limits)
    : dataDirectory_(std::move(dataDirectory))
    , limits_(limits)
    , engine_(std::make_shared<Engine>())
{}

TextRecognizer::~TextRecognizer()
{
    engine_->closing.store(true);
}

QStringList TextRecognizer::installedData() const
{
    QStringList names;
    for (const QString &file : QDir(dataDirectory_).entryList({QLatin1Char('*') + dataSuffix}, QDir::Files | QDir::Readable)) {
        const QString name = file.chopped(dataSuffix.size());
        // Orientation and equation data read no language.
        if (name != QLatin1String("osd") && name != QLatin1String("equ"))
            names.append(name);
    }
    names.sort();
    return names;
}

void TextRecognizer::prepare(QStringList dataNames)
{
    worker_.run([engine = engine_, directory = dataDirectory_, dataNames] {
        try {
            engine->load(directory, dataNames);
        } catch (const RecognitionError &) {
            // The recognition itself will say so.
        }
    });
}

QCoro::Task<RecognizedText> TextRecognizer::recognize(QImage image, QStringList dataNames, CancellationToken token)
{
    if (image.isNull())
        return worker_.run([]() -> RecognizedText { throw RecognitionError(RecognitionError::Code::unreadableImage); });
    return worker_.run([engine = engine_, directory = dataDirectory_, image = std::move(image),
                        dataNames = std::move(dataNames), limits = limits_, token = std::move(token)] {
        return engine->recognize(directory, image, dataNames, limits, token);
    });
}

} // namespace tolvi
