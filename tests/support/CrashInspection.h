#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Reading crash diagnostics the way a developer does: binutils' readelf and addr2line
// on the binaries, the call-stack tree's JSON walked by hand.
namespace tolvi::test {

inline QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The file's GNU build-id as `readelf -n` shows it, cut to 16 bytes and written as a
// UUID; empty when it has none.
inline QString buildUuidByReadelf(const QString &file)
{
    const QRegularExpression buildId(QStringLiteral("Build ID: ([0-9a-f]{32})"));
    const QString hex = buildId.match(toolOutput(QStringLiteral("readelf"), {QStringLiteral("-n"), file})).captured(1);
    if (hex.isEmpty())
        return {};
    return hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) + QLatin1Char('-')
        + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12);
}

// The function `addr2line` finds at an address of the file, demangled.
inline QString functionAt(const QString &file, qint64 address)
{
    return toolOutput(QStringLiteral("addr2line"),
                      {QStringLiteral("-f"), QStringLiteral("-C"), QStringLiteral("-e"), file,
                       QStringLiteral("0x") + QString::number(address, 16)})
        .section(QLatin1Char('\n'), 0, 0);
}

// The frames of a call-stack tree that holds one thread-attributed call stack of one
// chain of frames, the root first; fails the test where the tree has another shape.
inline QList<QJsonObject> frameChain(const QByteArray &callStackTree)
{
    const QJsonObject tree =
        QJsonDocument::fromJson(callStackTree).object().value(QStringLiteral("callStackTree")).toObject();
    const QJsonArray callStacks = tree.value(QStringLiteral("callStacks")).toArray();
    EXPECT_EQ(callStacks.size(), 1) << callStackTree.toStdString();
    const QJsonObject callStack = callStacks.first().toObject();
    EXPECT_EQ(callStack.value(QStringLiteral("threadAttributed")), QJsonValue(true));
    QList<QJsonObject> frames;
    QJsonArray level = callStack.value(QStringLiteral("callStackRootFrames")).toArray();
    while (!level.isEmpty()) {
        EXPECT_EQ(level.size(), 1) << "each frame has one caller";
        frames.append(level.first().toObject());
        level = frames.last().value(QStringLiteral("subFrames")).toArray();
    }
    return frames;
}

} // namespace tolvi::test
