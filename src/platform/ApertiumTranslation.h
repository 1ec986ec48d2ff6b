#pragma once

#include "platform/LanguageDetector.h"
#include "platform/SystemTranslation.h"

#include <QHash>
#include <QObject>
#include <QProcess>

#include <map>
#include <memory>

namespace tolvi {

// Apertium's stream format: special characters escaped with a backslash, line breaks
// and tabs as superblanks, so the text passes through untouched.
namespace ApertiumStream {
QString escape(const QString &text);
QString unescape(const QString &stream);
} // namespace ApertiumStream

// A language pair that Debian packages for Apertium.
struct ApertiumPair {
    QString source;  // catalogue codes
    QString target;
    QString mode;    // the mode's name, e.g. "eng-spa"
    QString package; // the Debian package that installs it
};

// One Apertium pipeline kept running in null-flush mode: each text goes in followed by
// "\n\0" and its translation comes back up to the next "\0", so only the first
// translation pays the start of the pipeline's processes.
class ApertiumPipeline final : public QObject {
    Q_OBJECT
public:
    explicit ApertiumPipeline(QString modeFile);
    ~ApertiumPipeline() override;

    QCoro::Task<void> start(CancellationToken token);
    QCoro::Task<QString> translate(QString text, CancellationToken token);
    bool isRunning() const;

Q_SIGNALS:
    void segmentsArrived();

private:
    void readSegments();

    QString modeFile_;
    QProcess process_;
    QByteArray buffer_;
    quint64 sent_ = 0;
    quint64 received_ = 0;
    QHash<quint64, QString> results_;
};

// The system translation service over Apertium. Pipelines are kept per pair for the
// life of the service; with `keepPipelines` false every translation runs the
// `apertium` command once instead.
class ApertiumTranslationService final : public SystemTranslationService {
public:
    explicit ApertiumTranslationService(QString modesDirectory = QStringLiteral("/usr/share/apertium/modes"),
                                        const LanguageDetector &detector = Cld2LanguageDetector::shared(),
                                        bool keepPipelines = true);
    ~ApertiumTranslationService() override;

    static const QList<ApertiumPair> &knownPairs();

    QStringList supportedLanguages() const override;
    Availability availability(const QString &source, const QString &target) const override;
    Availability availabilityForText(const QString &text, const QString &target) const override;
    std::unique_ptr<SystemTranslationSession> session(std::optional<QString> source, QString target) override;

    // The pair for a direction, or the error that explains why there is none.
    const ApertiumPair &pair(const QString &source, const QString &target) const;
    std::optional<QString> detectSource(const QString &text) const;
    QCoro::Task<void> preparePair(ApertiumPair pair, CancellationToken token);
    QCoro::Task<QString> translate(ApertiumPair pair, QString text, CancellationToken token);

private:
    QString modeFile(const ApertiumPair &pair) const;
    ApertiumPipeline &pipeline(const ApertiumPair &pair);
    QCoro::Task<QString> translateOnce(ApertiumPair pair, QString text, CancellationToken token);

    QString modesDirectory_;
    const LanguageDetector &detector_;
    bool keepPipelines_;
    std::map<QString, std::unique_ptr<ApertiumPipeline>> pipelines_;
};

} // namespace tolvi
