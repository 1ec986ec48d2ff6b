#pragma once

#include "core/TranslationEngine.h"
#include "platform/SystemTranslation.h"

#include <memory>

namespace tolvi {

// The system's offline translation service behind the engine contract: a thin adapter
// around one session, with no state, texts or errors of its own.
class SystemTranslationEngine final : public TranslationEngine {
public:
    explicit SystemTranslationEngine(std::unique_ptr<SystemTranslationSession> session);

    QString name() const override { return QStringLiteral("Apertium"); }
    std::optional<Provenance> provenance() const override { return std::nullopt; }

    // Nothing to prepare when the session detects the source from each text.
    QCoro::Task<void> prepare(CancellationToken token) override;
    QCoro::Task<QString> translate(QString text, CancellationToken token) override;

private:
    std::unique_ptr<SystemTranslationSession> session_;
};

} // namespace tolvi
