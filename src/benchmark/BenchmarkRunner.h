#pragma once

#include "benchmark/BenchmarkReport.h"
#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/TranslationEngine.h"

#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace tolvi {

class BenchmarkError final : public Error {
public:
    enum class Code { invalidInput, emptyTranslation };
    explicit BenchmarkError(Code code);
    Code code() const noexcept { return code_; }

private:
    Code code_;
};

// Drives one engine through a measurement plan: prepare once, translate the first
// text ("session-first"), then every text in each warm round ("warm-<round>"),
// timing each call and reading the process's resident memory after it.
namespace BenchmarkRunner {

using MemoryProbe = std::function<std::optional<quint64>()>;

// The built-in samples: the English pair for "en", the Chinese pair for any other code.
const QStringList &sampleTexts(const QString &language);

// `engine` must outlive the run. Cancellation is looked at before every translation.
QCoro::Task<BenchmarkReport> run(TranslationEngine &engine, QString sourceLanguage, QString targetLanguage,
                                 QStringList texts, int warmRounds, std::function<void()> onPrepared,
                                 CancellationToken token, MemoryProbe residentMemory = {});

} // namespace BenchmarkRunner

} // namespace tolvi
