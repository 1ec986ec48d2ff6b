#pragma once

#include "crashreporting/CrashReport.h"
#include "crashreporting/CrashReporter.h"
#include "platform/crash/CrashDiagnosticsSource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoro/QCoroTask>

namespace tolvi::test {

// Crash diagnostics as the test hands them out: each collection takes what `payloads` holds.
class ScriptedCrashDiagnostics final : public CrashDiagnosticsSource {
public:
    QCoro::Task<QList<CrashPayload>> collect() override
    {
        ++collections;
        co_return std::exchange(payloads, {});
    }
    QCoro::Task<void> discard() override
    {
        ++discards;
        payloads.clear();
        co_return;
    }
    QList<CrashPayload> payloads;
    int collections = 0;
    int discards = 0;
};

// A reporter that keeps its reports in this file and sends them nowhere.
inline CrashReporterConfiguration keptIn(const QString &storageFile)
{
    CrashReporterConfiguration configuration;
    configuration.storageFile = storageFile;
    return configuration;
}

inline const QString crashingBuild = QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");

// The report of a crash at this offset of Tolvi, its only frame.
inline CrashReport crashAt(qint64 offset)
{
    CrashReport report;
    report.appVersion = QStringLiteral("1.4.2");
    report.build = QStringLiteral("57");
    report.osVersion = QStringLiteral("6.1.0");
    report.architecture = QStringLiteral("x86_64");
    report.exceptionType = 1;
    report.signal = 11;
    report.frames = {{crashingBuild, offset, QStringLiteral("app")}};
    return report;
}

// A diagnostic as the crash handler's records become, from which crashAt(offset) is extracted.
inline CrashPayload::Diagnostic diagnosticAt(qint64 offset)
{
    const QJsonObject frame{{QStringLiteral("binaryName"), QStringLiteral("Tolvi")},
                            {QStringLiteral("binaryUUID"), crashingBuild},
                            {QStringLiteral("offsetIntoBinaryTextSegment"), offset}};
    const QJsonObject stack{{QStringLiteral("threadAttributed"), true},
                            {QStringLiteral("callStackRootFrames"), QJsonArray{frame}}};
    const QJsonObject tree{{QStringLiteral("callStacks"), QJsonArray{stack}}};
    return {QStringLiteral("1.4.2"), QStringLiteral("57"), QStringLiteral("6.1.0"), QStringLiteral("x86_64"), 1, 11,
            QJsonDocument(tree).toJson(QJsonDocument::Compact)};
}

// A payload that began at `start` with one diagnostic per offset.
inline CrashPayload payloadOf(const QDateTime &start, std::initializer_list<qint64> offsets)
{
    CrashPayload payload{start, {}};
    for (const qint64 offset : offsets)
        payload.crashDiagnostics.append(diagnosticAt(offset));
    return payload;
}

} // namespace tolvi::test
