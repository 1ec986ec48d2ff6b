#pragma once

#include "core/Cancellation.h"

#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace tolvi {

// Facts about the runtime that produced a translation (written into benchmark reports).
using Provenance = QMap<QString, QString>;

// What every translation engine offers. An engine is configured with its languages at
// construction; `prepare` runs before the first `translate` and may run again at any
// time. Both operations run on the main thread, suspend while the engine works, and end
// with CancelledError (never an engine error) when their token is cancelled.
class TranslationEngine {
public:
    virtual ~TranslationEngine() = default;

    virtual QString name() const = 0;
    virtual std::optional<Provenance> provenance() const = 0;

    virtual QCoro::Task<void> prepare(CancellationToken token) = 0;
    virtual QCoro::Task<QString> translate(QString text, CancellationToken token) = 0;
};

} // namespace tolvi
