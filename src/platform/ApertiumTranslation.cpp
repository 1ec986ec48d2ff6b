#include "platform/ApertiumTranslation.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>

namespace tolvi {

namespace ApertiumStream {

namespace {
const QString specialCharacters = QStringLiteral("\\^$[]/<>@{}");
}

QString escape(const QString &text)
{
    QString stream;
    stream.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (c == QChar::Null)
            continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            stream += QLatin1Char('[') + c + QLatin1Char(']');
        else if (specialCharacters.contains(c))
            stream += QLatin1Char('\\') + c;
        else
            stream += c;
    }
    return stream;
}

QString unescape(const QString &stream)
{
    QString text;
    text.reserve(stream.size());
    bool inSuperblank = false;
    for (qsizetype i = 0; i < stream.size(); ++i) {
        const QChar c = stream[i];
        if (c == QLatin1Char('\\') && i + 1 < stream.size())
            text += stream[++i];
        else if (!inSuperblank && c == QLatin1Char('['))
            inSuperblank = true;
        else if (inSuperblank && c == QLatin1Char(']'))
            inSuperblank = false;
        else
            text += c;
    }
    return text;
}

} // namespace ApertiumStream

namespace {

const QByteArray segmentEnd("\n\0", 2);

QString englishName(const QString &code)
{
    return QLocale::languageToString(QLocale(code).language());
}

QString withoutFinalLineFeed(QString text)
{
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A session of the service for one source (or detection) and one target.
class ApertiumSession final : public SystemTranslationSession {
public:
    ApertiumSession(ApertiumTranslationService &service, std::optional<QString> source, QString target)
        : service_(service)
        , source_(std::move(source))
        , target_(std::move(target))
    {
    }

    std::optional<QString> sourceLanguage() const override { return source_; }

    QCoro::Task<void> prepareTranslation(CancellationToken token) override
    {
        const ApertiumPair pair = service_.pair(source_.value_or(QString()), target_);
        co_await service_.preparePair(pair, token);
    }

    QCoro::Task<QString> translate(QString text, CancellationToken token) override
    {
        const std::optional<QString> source = source_ ? source_ : service_.detectSource(text);
        if (!source)
            throw PlatformError(QStringLiteral("Apertium could not tell which language the text is in."));
        const ApertiumPair pair = service_.pair(*source, target_);
        co_return co_await service_.translate(pair, text, token);
    }

private:
    ApertiumTranslationService &service_;
    std::optional<QString> source_;
    QString target_;
};

} // namespace

ApertiumPipeline::ApertiumPipeline(QString modeFile)
    : modeFile_(std::move(modeFile))
{
    connect(&process_, &QProcess::readyReadStandardOutput, this, &ApertiumPipeline::readSegments);
    // A pipeline that ends wakes every waiting translation.
    connect(&process_, &QProcess::finished, this, &ApertiumPipeline::segmentsArrived);
}

ApertiumPipeline::~ApertiumPipeline()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.closeWriteChannel();
        process_.kill();
        process_.waitForFinished();
    }
}

bool ApertiumPipeline::isRunning() const
{
    return process_.state() == QProcess::Running;
}

QCoro::Task<void> ApertiumPipeline::start(CancellationToken token)
{
    token.throwIfCancelled();
    QProcess mode;
    mode.start(QStringLiteral("apertium-wblank-mode"), {QStringLiteral("-z"), modeFile_});
    co_await qCoro(mode).waitForFinished(std::chrono::milliseconds(30'000));
    if (mode.exitStatus() != QProcess::NormalExit || mode.exitCode() != 0)
        throw PlatformError(QStringLiteral("Apertium could not prepare %1: %2")
                                .arg(modeFile_, QString::fromLocal8Bit(mode.readAllStandardError()).trimmed()));
    token.throwIfCancelled();

    // The mode's script takes the generator option ("-n": no marks on unknown words)
    // and the tagger option (none), as the apertium command passes them.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QString::fromLocal8Bit(mode.readAllStandardOutput()),
                                                 QStringLiteral("apertium"), QStringLiteral("-n"), QString()});
    const bool started = co_await qCoro(process_).waitForStarted(std::chrono::milliseconds(30'000));
    if (!started)
        throw PlatformError(QStringLiteral("Cannot start Apertium: %1").arg(process_.errorString()));
    buffer_.clear();
    results_.clear();
    sent_ = received_ = 0;
}

QCoro::Task<QString> ApertiumPipeline::translate(QString text, CancellationToken token)
{
    token.throwIfCancelled();
    const quint64 id = sent_++;
    process_.write(ApertiumStream::escape(text).toUtf8() + segmentEnd);
    token.onCancel(this, [this] { Q_EMIT segmentsArrived(); });
    while (!results_.contains(id)) {
        token.throwIfCancelled();
        if (!isRunning())
            throw PlatformError(QStringLiteral("Apertium stopped while translating."));
        co_await qCoro(this, &ApertiumPipeline::segmentsArrived);
    }
    co_return results_.take(id);
}

void ApertiumPipeline::readSegments()
{
    buffer_ += process_.readAllStandardOutput();
    bool arrived = false;
    for (qsizetype end = buffer_.indexOf('\0'); end >= 0; end = buffer_.indexOf('\0')) {
        results_.insert(received_++, withoutFinalLineFeed(ApertiumStream::unescape(QString::fromUtf8(buffer_.left(end)))));
        buffer_.remove(0, end + 1);
        arrived = true;
    }
    // Results of translations whose callers gave up are never taken: keep the map small.
    while (results_.size() > 64)
        results_.erase(results_.begin());
    if (arrived)
        Q_EMIT segmentsArrived();
}

ApertiumTranslationService::ApertiumTranslationService(QString modesDirectory, const LanguageDetector &detector,
                                                       bool keepPipelines)
    : modesDirectory_(std::move(modesDirectory))
    , detector_(detector)
    , keepPipelines_(keepPipelines)
{
}

ApertiumTranslationService::~ApertiumTranslationService() = default;

const QList<ApertiumPair> &ApertiumTranslationService::knownPairs()
{
    static const QList<ApertiumPair> pairs{
        {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("eng-spa"), QStringLiteral("apertium-eng-spa")},
        {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("spa-eng"), QStringLiteral("apertium-eng-spa")},
        {QStringLiteral("es"), QStringLiteral("pt"), QStringLiteral("es-pt"), QStringLiteral("apertium-es-pt")},
        {QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("pt-es"), QStringLiteral("apertium-es-pt")},
        {QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("fr-es"), QStringLiteral("apertium-fr-es")},
        {QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("es-fr"), QStringLiteral("apertium-fr-es")},
        {QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("spa-ita"), QStringLiteral("apertium-spa-ita")},
        {QStringLiteral("it"), QStringLiteral("es"), QStringLiteral("ita-spa"), QStringLiteral("apertium-spa-ita")},
        {QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("rus-ukr"), QStringLiteral("apertium-rus-ukr")},
        {QStringLiteral("uk"), QStringLiteral("ru"), QStringLiteral("ukr-rus"), QStringLiteral("apertium-rus-ukr")},
        {QStringLiteral("ur"), QStringLiteral("hi"), QStringLiteral("urd-hin"), QStringLiteral("apertium-urd-hin")},
        {QStringLiteral("hi"), QStringLiteral("ur"), QStringLiteral("hin-urd"), QStringLiteral("apertium-urd-hin")},
        {QStringLiteral("id"), QStringLiteral("ms"), QStringLiteral("ind-zlm"), QStringLiteral("apertium-ind-zlm")},
        {QStringLiteral("ms"), QStringLiteral("id"), QStringLiteral("zlm-ind"), QStringLiteral("apertium-ind-zlm")},
    };
    return pairs;
}

QStringList ApertiumTranslationService::supportedLanguages() const
{
    QStringList languages;
    for (const ApertiumPair &pair : knownPairs()) {
        if (!languages.contains(pair.source))
            languages.append(pair.source);
    }
    return languages;
}

QString ApertiumTranslationService::modeFile(const ApertiumPair &pair) const
{
    return QDir(modesDirectory_).filePath(pair.mode + QStringLiteral(".mode"));
}

const ApertiumPair &ApertiumTranslationService::pair(const QString &source, const QString &target) const
{
    for (const ApertiumPair &pair : knownPairs()) {
        if (pair.source == source && pair.target == target) {
            if (!QFile::exists(modeFile(pair)))
                throw PlatformError(QStringLiteral("The Apertium language pair %1 → %2 is not installed. Install the "
                                                   "Debian package %3.")
                                        .arg(englishName(source), englishName(target), pair.package));
            return pair;
        }
    }
    throw PlatformError(QStringLiteral("Apertium cannot translate from %1 to %2: no language pair joins them.")
                            .arg(source.isEmpty() ? QStringLiteral("an undetected language") : englishName(source),
                                 englishName(target)));
}

SystemTranslationService::Availability ApertiumTranslationService::availability(const QString &source,
                                                                                const QString &target) const
{
    for (const ApertiumPair &pair : knownPairs()) {
        if (pair.source == source && pair.target == target)
            return QFile::exists(modeFile(pair)) ? Availability::installed : Availability::supported;
    }
    return Availability::unsupported;
}

SystemTranslationService::Availability ApertiumTranslationService::availabilityForText(const QString &text,
                                                                                       const QString &target) const
{
    const auto source = detectSource(text);
    return source ? availability(*source, target) : Availability::unsupported;
}

std::optional<QString> ApertiumTranslationService::detectSource(const QString &text) const
{
    return detector_.dominantLanguage(text);
}

std::unique_ptr<SystemTranslationSession> ApertiumTranslationService::session(std::optional<QString> source,
                                                                              QString target)
{
    return std::make_unique<ApertiumSession>(*this, std::move(source), std::move(target));
}

ApertiumPipeline &ApertiumTranslationService::pipeline(const ApertiumPair &pair)
{
    auto &slot = pipelines_[pair.mode];
    if (!slot || !slot->isRunning())
        slot = std::make_unique<ApertiumPipeline>(modeFile(pair));
    return *slot;
}

QCoro::Task<void> ApertiumTranslationService::preparePair(ApertiumPair pair, CancellationToken token)
{
    if (!keepPipelines_)
        co_return;
    ApertiumPipeline &kept = pipeline(pair);
    if (!kept.isRunning())
        co_await kept.start(token);
}

QCoro::Task<QString> ApertiumTranslationService::translate(ApertiumPair pair, QString text, CancellationToken token)
{
    if (!keepPipelines_)
        co_return co_await translateOnce(pair, text, token);
    co_await preparePair(pair, token);
    co_return co_await pipeline(pair).translate(text, token);
}

QCoro::Task<QString> ApertiumTranslationService::translateOnce(ApertiumPair pair, QString text, CancellationToken token)
{
    token.throwIfCancelled();
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("apertium"), {QStringLiteral("-d"), QDir(modesDirectory_).filePath(QStringLiteral("..")),
                                               QStringLiteral("-u"), pair.mode});
    process.write(text.toUtf8());
    process.closeWriteChannel();
    token.onCancel(&process, [&process] { process.kill(); });
    co_await qCoro(process).waitForFinished(std::chrono::milliseconds(-1));
    token.throwIfCancelled();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw PlatformError(QStringLiteral("Apertium failed to translate with %1.").arg(pair.mode));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    co_return text.endsWith(QLatin1Char('\n')) ? output : withoutFinalLineFeed(output);
}

} // namespace tolvi
