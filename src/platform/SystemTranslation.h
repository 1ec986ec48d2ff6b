#pragma once

#include "core/Cancellation.h"

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace tolvi {

// One translation session of the system's translation service, for a source (absent:
// detected from each text) and a target language. Used on the main thread.
class SystemTranslationSession {
public:
    virtual ~SystemTranslationSession() = default;
    virtual std::optional<QString> sourceLanguage() const = 0;
    // Makes the pair ready; fails with the service's own description.
    virtual QCoro::Task<void> prepareTranslation(CancellationToken token) = 0;
    virtual QCoro::Task<QString> translate(QString text, CancellationToken token) = 0;
};

// The system's offline translation service, in catalogue language codes.
class SystemTranslationService {
public:
    enum class Availability { installed, supported, unsupported };

    virtual ~SystemTranslationService() = default;
    // Catalogue codes that some pair of the service joins with another catalogue language.
    virtual QStringList supportedLanguages() const = 0;
    virtual Availability availability(const QString &source, const QString &target) const = 0;
    // The availability for a text whose source language is detected.
    virtual Availability availabilityForText(const QString &text, const QString &target) const = 0;
    virtual std::unique_ptr<SystemTranslationSession> session(std::optional<QString> source, QString target) = 0;
};

} // namespace tolvi
