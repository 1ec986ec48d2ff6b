// Text recognition on the rendered test set (the recognition tests' sentences in Latin,
// Chinese and Japanese script at 13, 16 and 24 pixels, at 1× and 2×), per script:
//   tolvi/<script>      Tolvi's recogniser, in process, its data loaded: time per image
//                       and the character error rate
//   tesseract/<script>  `tesseract IMAGE - -l LANG` on the same images (saved as PNG for
//                       it): time per image, the process's start included, and its rate
// The rates are printed side by side at the end. Runs without a display:
//   build/bin/tolvi_recognition_benchmark
#include "recognition/RecognitionLanguages.h"
#include "recognition/TextRecognizer.h"

#include "support/TestEnvironment.h"
#include "support/TextImages.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

using namespace tolvi;
using test::TextImages::Sample;

QString scriptOf(const Sample &sample)
{
    return sample.name.section(QLatin1Char('-'), 0, 0);
}

QList<Sample> samplesOf(const QString &script)
{
    QList<Sample> chosen;
    for (const Sample &sample : test::TextImages::standardSamples()) {
        if (scriptOf(sample) == script)
            chosen.append(sample);
    }
    return chosen;
}

QString dataOf(const Sample &sample)
{
    return *RecognitionLanguages::dataName(sample.language);
}

std::map<std::string, double> errorRates;

void tolviRecognizer(benchmark::State &state, const QString &script)
{
    static TextRecognizer recognizer;
    const QList<Sample> samples = samplesOf(script);
    QList<QImage> images;
    for (const Sample &sample : samples)
        images.append(test::TextImages::render(sample));
    // The data loaded, as in a running Tolvi.
    test::await(recognizer.recognize(images.first(), {dataOf(samples.first())}));
    double errors = 0;
    qsizetype index = 0;
    for (auto _ : state) {
        const qsizetype i = index++ % samples.size();
        const RecognizedText recognized = test::await(recognizer.recognize(images[i], {dataOf(samples[i])}));
        state.PauseTiming();
        errors += test::TextImages::characterErrorRate(recognized.text, samples[i].text);
        state.ResumeTiming();
    }
    errorRates["tolvi/" + script.toStdString()] = errors / double(index);
    state.counters["CER"] = errors / double(index);
}

void tesseractCommand(benchmark::State &state, const QString &script)
{
    const QList<Sample> samples = samplesOf(script);
    QTemporaryDir folder;
    QStringList files;
    for (const Sample &sample : samples) {
        files.append(folder.filePath(sample.name + QStringLiteral(".png")));
        test::TextImages::render(sample).save(files.last());
    }
    double errors = 0;
    qsizetype index = 0;
    for (auto _ : state) {
        const qsizetype i = index++ % samples.size();
        QProcess tesseract;
        tesseract.start(QStringLiteral("tesseract"), {files[i], QStringLiteral("-"), QStringLiteral("-l"), dataOf(samples[i])});
        tesseract.waitForFinished(60'000);
        const QString recognized = QString::fromUtf8(tesseract.readAllStandardOutput());
        state.PauseTiming();
        errors += test::TextImages::characterErrorRate(recognized, samples[i].text);
        state.ResumeTiming();
    }
    errorRates["tesseract/" + script.toStdString()] = errors / double(index);
    state.counters["CER"] = errors / double(index);
}

} // namespace

int main(int argc, char **argv)
{
    // Painting the images needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QStringList scripts{QStringLiteral("latin"), QStringLiteral("chinese"), QStringLiteral("japanese")};
    for (const QString &script : scripts) {
        const int images = int(samplesOf(script).size());
        benchmark::RegisterBenchmark((QStringLiteral("tolvi/") + script).toStdString().c_str(), tolviRecognizer, script)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(images * 2);
        benchmark::RegisterBenchmark((QStringLiteral("tesseract/") + script).toStdString().c_str(), tesseractCommand, script)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(images * 2);
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("character error rate per script, Tolvi beside `tesseract IMAGE - -l LANG`, %d cores:\n",
                QThread::idealThreadCount());
    for (const QString &script : scripts) {
        const std::string name = script.toStdString();
        std::printf("  %-9s Tolvi %.4f   tesseract %.4f\n", name.c_str(), errorRates["tolvi/" + name],
                    errorRates["tesseract/" + name]);
    }
    benchmark::Shutdown();
    return 0;
}
