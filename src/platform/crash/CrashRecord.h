#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tolvi {

// One crash as the crash handler recorded it (CrashRecordFormat.h).
struct CrashRecord {
    QString applicationVersion;
    QString buildVersion;
    QString kernelRelease;
    QString machine;
    int signal = 0;
    QDateTime time; // UTC
    QByteArray executable; // the file of Tolvi's code: the executable or the application library
    QList<quint64> frames; // the executing instruction, then return addresses
    QByteArray memoryMap; // /proc/self/maps

    friend bool operator==(const CrashRecord &, const CrashRecord &) = default;
};

// The record a spool file holds; nothing unless it is a whole record of version 1 within
// the format's limits.
std::optional<CrashRecord> parseCrashRecord(QByteArrayView file);

} // namespace tolvi
